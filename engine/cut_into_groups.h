#ifndef RORIRAVEDEV_ENGINE_CUT_INTO_GROUPS_H
#define RORIRAVEDEV_ENGINE_CUT_INTO_GROUPS_H

#include <cstdint>

namespace roriravedev {

// One group of three digits per scale word, " thousand" to " zillion".
constexpr std::uint32_t MaxGroups = 13;

// Cuts a whole part (not zero, not a NaN) into group numbers of 0 to 999,
// index 0 holding the least significant, and returns how many it wrote (1
// to MaxGroups). The groups are those of the double loop: r = fmod(w, 1000),
// w = floor((w - r) * 0.001), until w is no longer above zero; so an
// infinity gives one group 0, and from 2^62 up the groups are that loop's
// digits, not the exact decimal ones. Anything above the thirteenth group is
// dropped.
std::uint32_t CutIntoGroups(double wholePart, std::uint32_t groups[MaxGroups]);

}  // namespace roriravedev

#endif
