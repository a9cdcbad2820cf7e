#ifndef RORIRAVEDEV_ENGINE_SPELL_GROUP_H
#define RORIRAVEDEV_ENGINE_SPELL_GROUP_H

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "word_table.h"

namespace roriravedev {

// SpellGroup moves its words into place as fixed blocks of their slots,
// whatever their length: the units and tens words and " hundred" as
// kShortMove units, the teens as kLongMove.
constexpr std::size_t kShortMove = 8;
constexpr std::size_t kLongMove = 16;

constexpr std::size_t kLongestUnitsWord = LongestWord(kUnitsBase + 1, kUnitsBase + 9);
constexpr std::size_t kLongestTeen = LongestWord(kTeensBase, kTeensBase + 9);
constexpr std::size_t kLongestTensWord = LongestWord(kTensBase + 2, kTensBase + 9);

// The longest group text: a units word, " hundred", a space, then a tens
// word, "-" and a units word, or a teen ("seven hundred seventy-seven" and
// the like: 27 units).
constexpr std::size_t kLongestGroupUnits =
    kLongestUnitsWord + kHundred.length + kSpace.length +
    std::max(kLongestTensWord + kHyphen.length + kLongestUnitsWord, kLongestTeen);

// How far a move may write past the end of its word, and so past the end of
// the group: its size less the shortest word it moves (" hundred" and the
// tens words are no shorter than the shortest units word).
constexpr std::size_t kGroupOvershootUnits =
    std::max(kShortMove - ShortestWord(kUnitsBase + 1, kUnitsBase + 9),
             kLongMove - ShortestWord(kTeensBase, kTeensBase + 9));

// Writes n (0 to 999) in words at `out` ("three hundred five", "twenty-one";
// the group 0 writes nothing) and returns the text's length. `out` must
// have room for that length plus kGroupOvershootUnits; the units past the
// text are left for whatever follows to overwrite.
std::size_t SpellGroup(std::uint32_t n, char16_t *out);

}  // namespace roriravedev

#endif
