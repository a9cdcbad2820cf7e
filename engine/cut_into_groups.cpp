#include "cut_into_groups.h"

#include <cmath>

#include "whole_double_shortcuts.h"

namespace roriravedev {
namespace {

// The remainder of a whole double by 1000, a whole number from 0 to 999, as
// a group number. A NaN (the remainder of an infinity) gives 0, the empty
// group.
std::uint32_t GroupNumber(double remainder) {
  if (std::isnan(remainder)) return 0;
  return SmallWhole(remainder);
}

// Writes the three groups of n (below 10^9) from groups[at] on, the top
// ones 0 where n is shorter, and returns the count of groups up to its
// most significant non-zero one, counted from `at` (1 for n below 1000).
// No loop: the same few steps whatever n is.
std::uint32_t CutBelowBillion(std::uint32_t n, std::uint32_t *groups) {
  const std::uint32_t thousands = n / 1000;
  const std::uint32_t millions = n / 1'000'000;
  groups[0] = n - thousands * 1000;
  groups[1] = thousands - millions * 1000;
  groups[2] = millions;
  return 1 + static_cast<std::uint32_t>(n >= 1000) + static_cast<std::uint32_t>(n >= 1'000'000);
}

// The double loop itself, from 2^53 up: rare, and out of line, so that the
// exports that flatten the common path into themselves do not each carry
// a copy of it.
[[gnu::cold, gnu::noinline]] std::uint32_t CutByTheDoubleLoop(double wholePart,
                                                              std::uint32_t groups[MaxGroups]) {
  std::uint32_t count = 0;
  double w = wholePart;
  while (count < MaxGroups) {
    const double r = std::fmod(w, 1000.0);
    w = FloorOfNonNegative((w - r) * 0.001);
    groups[count++] = GroupNumber(r);
    if (!(w > 0)) break;
  }
  return count;
}

}  // namespace

std::uint32_t CutIntoIndianLevels(const std::uint32_t *groups, std::uint32_t count,
                                  IndianLevel levels[MaxIndianLevels]) {
  if (count <= 3) {
    // Below 10^9 the number itself fits 32 bits: its last seven digits and
    // the crores above them.
    std::uint32_t n = 0;
    for (std::uint32_t g = count; g-- > 0;) n = n * 1000 + groups[g];
    const std::uint32_t low = n % 10'000'000;
    levels[0] = IndianLevel{low % 1000, low / 1000 % 100, low / 100'000};
    if (count < 3) return 1;
    levels[1] = IndianLevel{n / 10'000'000, 0, 0};
    return 2;
  }
  // The groups' digits, the least significant first; a digit past them is
  // 0 where it is read (a loop storing the zeros would become a call of
  // memset, which the DLL does not have).
  std::uint32_t digits[3 * MaxGroups];
  for (std::uint32_t g = 0; g < count; ++g) {
    const std::uint32_t group = groups[g], tens = group / 10;
    digits[3 * g] = group - 10 * tens;
    digits[3 * g + 1] = tens % 10;
    digits[3 * g + 2] = tens / 10;
  }
  const std::uint32_t digitCount = 3 * count;
  const auto digit = [&](std::uint32_t d) { return d < digitCount ? digits[d] : 0; };
  const std::uint32_t levelCount = (digitCount + IndianLevelDigits - 1) / IndianLevelDigits;
  for (std::uint32_t k = 0; k < levelCount; ++k) {
    const std::uint32_t at = IndianLevelDigits * k;
    levels[k] = IndianLevel{digit(at) + 10 * digit(at + 1) + 100 * digit(at + 2),
                            digit(at + 3) + 10 * digit(at + 4), digit(at + 5) + 10 * digit(at + 6)};
  }
  return levelCount;
}

std::uint32_t CutIntoGroups(double wholePart, std::uint32_t groups[MaxGroups]) {
  if (wholePart < TwoTo53) {
    // Every step of the double loop is exact here: fmod always is, w - r is
    // a whole number below 2^53, and (w - r) * 0.001 lands within far less
    // than half a unit of the last place of the quotient, so it rounds to
    // it. The loop then gives the integer digits, which come here from the
    // low nine digits and the rest (below 2^53 / 10^9, a few million), each
    // small enough for 32 bits.
    const std::uint32_t high = SmallWholeQuotient(wholePart, 1e9);
    const std::uint32_t low = SmallWhole(wholePart - static_cast<double>(high) * 1e9);
    const std::uint32_t lowCount = CutBelowBillion(low, groups);
    if (high == 0) return lowCount;
    return 3 + CutBelowBillion(high, groups + 3);
  }
  return CutByTheDoubleLoop(wholePart, groups);
}

}  // namespace roriravedev
