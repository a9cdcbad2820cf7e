#ifndef RORIRAVEDEV_ENGINE_SPELL_GROUP_H
#define RORIRAVEDEV_ENGINE_SPELL_GROUP_H

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "word_table.h"

namespace roriravedev {

constexpr std::size_t LongestUnitsWord = LongestOf(&WordTable[UnitsBase + 1], 9);
constexpr std::size_t LongestTeen = LongestOf(&WordTable[TeensBase], 10);
constexpr std::size_t LongestTensWord = LongestOf(&WordTable[TensBase + 2], 8);

// The longest words of 1 to 99: a tens word, "-" and a units word, or a
// teen ("seventy-seven" and the like: 13 units).
constexpr std::size_t LongestBelowHundredUnits =
    std::max(LongestTensWord + Hyphen.length + LongestUnitsWord, LongestTeen);

// The longest group text: a units word, " hundred", a space, then the
// words of its rest ("seven hundred seventy-seven" and the like: 27 units).
constexpr std::size_t LongestGroupUnits =
    LongestUnitsWord + Hundred.length + Space.length + LongestBelowHundredUnits;

// The same with British "and": " and " in place of that space ("seven
// hundred and seventy-seven": 31 units).
constexpr std::size_t LongestBritishGroupUnits = LongestGroupUnits - Space.length + And.length;

// Writes n (0 to 999) in words at `out` ("three hundred five", "twenty-one";
// the group 0 writes nothing) and returns the text's length. Each word goes
// in as a move of its whole slot (AppendWord), so `out` must have room for
// that length plus WordUnits units, which whatever follows overwrites.
std::size_t SpellGroup(std::uint32_t n, char16_t *out);

// The same with British "and" after "hundred" before a non-zero rest
// ("three hundred and five"; "twenty-one" and "three hundred" as above).
std::size_t SpellBritishGroup(std::uint32_t n, char16_t *out);

}  // namespace roriravedev

#endif
