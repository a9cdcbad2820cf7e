#include "cut_into_groups.h"

#include <cmath>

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
  double w = wholePart;
  std::uint32_t count = 0;
  while (count < MaxGroups) {
    const double r = std::fmod(w, 1000.0);
    w = std::floor((w - r) * 0.001);
    groups[count++] = GroupNumber(r);
    if (!(w > 0)) break;
  }
  return count;
}

}  // namespace roriravedev
