#ifndef RORIRAVEDEV_ENGINE_FRACTION_PHRASE_H
#define RORIRAVEDEV_ENGINE_FRACTION_PHRASE_H

#include <cstddef>
#include <cstdint>

#include "split_amount.h"
#include "word_table.h"

namespace roriravedev {

// The phrase for MaxPlaces: " and ", the digits, " / 1", the zeros.
constexpr std::size_t LongestPhraseUnits = And.length + MaxPlaces + SlashOne.length + MaxPlaces;

// Writes " and 45 / 100" at `out` and returns its length: " and ", the
// `places` fraction digits (1 to MaxPlaces), or `places` times "x" when
// `digits` is null (a zero fraction), then " / 1" and `places` zeros.
// `digits` holds MaxPlaces units, of which the first `places` are the
// fraction's: all of them are moved at once. `out` must have room for the
// phrase plus WordUnits units (see AppendWord).
std::size_t WriteFractionPhrase(const char16_t *digits, std::uint32_t places, char16_t *out);

// The digits of a whole double below 10 to the power `places` (1 to
// MaxPlaces), right-aligned in `places` characters and padded with "0", as
// a fixed-point conversion writes it.
void FractionDigits(double fractionValue, std::uint32_t places, char16_t *digits);

}  // namespace roriravedev

#endif
