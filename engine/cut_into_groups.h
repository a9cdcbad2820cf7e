#ifndef RORIRAVEDEV_ENGINE_CUT_INTO_GROUPS_H
#define RORIRAVEDEV_ENGINE_CUT_INTO_GROUPS_H

#include <cstdint>

namespace roriravedev {

// One group of three digits per scale word, " thousand" to " zillion".
constexpr std::uint32_t MaxGroups = 13;

// Cuts a whole part (not zero, not a NaN) into group numbers of 0 to 999,
// index 0 holding the least significant, and returns how many there are (1
// to MaxGroups), up to the most significant one; past them it may write
// groups 0 (below 2^53 it writes groups by threes). The groups are those of the double loop: r = fmod(w, 1000),
// w = floor((w - r) * 0.001), until w is no longer above zero; so an
// infinity gives one group 0, and from 2^62 up the groups are that loop's
// digits, not the exact decimal ones. Anything above the thirteenth group is
// dropped.
std::uint32_t CutIntoGroups(double wholePart, std::uint32_t groups[MaxGroups]);

// Indian groups cut a number into levels of seven digits, each a count of
// crores of the one below: its last three digits (the hundreds group, 0 to
// 999), the next two (the thousands, 0 to 99) and the two above (the
// lakhs). MaxGroups groups of three fill six levels, the top one with four
// digits.
constexpr std::uint32_t IndianLevelDigits = 7;
constexpr std::uint32_t MaxIndianLevels = (3 * MaxGroups + IndianLevelDigits - 1) / IndianLevelDigits;

struct IndianLevel {
  std::uint32_t hundreds;
  std::uint32_t thousands;
  std::uint32_t lakhs;
};

// Cuts the number of `count` groups of three digits (1 to MaxGroups, index
// 0 the least significant) into levels, index 0 the least significant, and
// returns how many it wrote: enough for every digit of the groups, the top
// ones 0 where the number is shorter.
std::uint32_t CutIntoIndianLevels(const std::uint32_t *groups, std::uint32_t count,
                                  IndianLevel levels[MaxIndianLevels]);

}  // namespace roriravedev

#endif
