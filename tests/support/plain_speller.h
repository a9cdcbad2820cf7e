// A plain speller of whole numbers over 64-bit integers, written for the
// checks apart from the library: its own words, its own digit loop. It knows
// nothing of doubles; what it spells is the exact decimal reading of an
// integer.
#ifndef RORIRAVEDEV_TESTS_PLAIN_SPELLER_H
#define RORIRAVEDEV_TESTS_PLAIN_SPELLER_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace roriravedev::test {

// Scale words from the units (index 0, no word) to " zillion" (index 12).
constexpr unsigned PlainScaleCount = 13;

// The words of 0 to 999: "" for 0, "seven hundred seventy-seven", ...
const std::string &PlainGroupWords(unsigned n);

// "" for index 0, then " thousand", " million", ... " zillion"; each word
// but the first starts with its space.
const std::string &PlainScaleWord(unsigned index);

// The words of a whole number, "zero" for 0.
std::string PlainWholeWords(std::uint64_t n);

// The sentence for k / 10^places read exactly (places at most 10): the
// whole part k div 10^places in words; for places above 0, " and ", the
// places digits of k mod 10^places (or places times "x" when they are 0),
// " / 1" and places zeros. With `negated`, the sentence for the amount -k:
// "negative " before it, unless k is 0 (a negative zero has no sign).
std::string PlainDecimalSentence(std::uint64_t k, unsigned places, bool negated);

}  // namespace roriravedev::test

#endif
