// A plain speller of amounts, written for the checks apart from the
// library: its own words, its own digit loop. It knows nothing of doubles:
// it spells the exact decimal reading of a string of digits (whole parts of
// up to 39 digits, all 13 groups) or of a 64-bit integer.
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

// The most digits of a whole part, leading zeros not counted: three for
// each scale word.
constexpr std::size_t PlainMaxWholeDigits = 3 * PlainScaleCount;

// The words of a whole number written as its decimal digits, the most
// significant first ("1234"): leading zeros are allowed, and "zero" is the
// words of no digit or of zeros only. At most PlainMaxWholeDigits digits
// once the leading zeros are dropped.
std::string PlainDigitWords(const std::string &digits);

// The words of a whole number, "zero" for 0.
std::string PlainWholeWords(std::uint64_t n);

// The sentence of an amount read exactly from its digits: the whole part
// `whole` in words (as PlainDigitWords reads it); for places above 0,
// " and ", the digits of `fraction` (at most places of them, the first
// after the point first) padded with "0" on the right to places digits, or
// places times "x" when they are all 0, then " / 1" and places zeros. With
// `negative`, "negative " before it, unless the amount is zero.
std::string PlainDigitSentence(const std::string &whole, const std::string &fraction,
                               unsigned places, bool negative);

// The sentence for k / 10^places read exactly (places at most 10): the
// whole part k div 10^places in words; for places above 0, " and ", the
// places digits of k mod 10^places (or places times "x" when they are 0),
// " / 1" and places zeros. With `negated`, the sentence for the amount -k:
// "negative " before it, unless k is 0 (a negative zero has no sign).
std::string PlainDecimalSentence(std::uint64_t k, unsigned places, bool negated);

}  // namespace roriravedev::test

#endif
