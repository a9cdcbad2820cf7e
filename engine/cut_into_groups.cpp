#include "cut_into_groups.h"

#include <cmath>

#include "whole_double.h"

namespace roriravedev {
namespace {

// The remainder of a whole double by 1000 as a group number: truncated to a
// 64-bit integer whose low 32 bits are kept. A NaN (the remainder of an
// infinity) gives 0, the empty group.
std::uint32_t GroupNumber(double remainder) {
  if (std::isnan(remainder)) return 0;
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(remainder));
}

}  // namespace

std::uint32_t CutIntoGroups(double wholePart, std::uint32_t groups[MaxGroups]) {
  std::uint32_t count = 0;
  if (wholePart < kTwoTo53) {
    // Every step of the double loop is exact here: fmod always is, w - r is
    // a whole number below 2^53, and (w - r) * 0.001 lands within far less
    // than half a unit of the last place of the quotient, so it rounds to
    // it. The loop then gives the integer digits.
    // 32-bit steps as soon as the rest fits: on 32-bit x86 a 64-bit
    // division is a library call.
    std::uint64_t wide = static_cast<std::uint64_t>(wholePart);
    for (; wide > UINT32_MAX; wide /= 1000) groups[count++] = static_cast<std::uint32_t>(wide % 1000);
    std::uint32_t w = static_cast<std::uint32_t>(wide);
    do {
      groups[count++] = w % 1000;
      w /= 1000;
    } while (w != 0);
    return count;
  }
  double w = wholePart;
  while (count < MaxGroups) {
    const double r = std::fmod(w, 1000.0);
    w = FloorOfNonNegative((w - r) * 0.001);
    groups[count++] = GroupNumber(r);
    if (!(w > 0)) break;
  }
  return count;
}

}  // namespace roriravedev
