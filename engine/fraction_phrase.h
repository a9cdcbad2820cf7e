#ifndef RORIRAVEDEV_ENGINE_FRACTION_PHRASE_H
#define RORIRAVEDEV_ENGINE_FRACTION_PHRASE_H

#include <cstddef>
#include <cstdint>

#include "split_amount.h"
#include "word_table.h"

namespace roriravedev {

// The phrase for MaxPlaces: " and ", the digits, " / 1", the zeros.
constexpr std::size_t LongestPhraseUnits = And.length + MaxPlaces + SlashOne.length + MaxPlaces;

// Writes " and 45 / 100" at `out` and returns its length: the fraction
// digits right-aligned in `places` characters and padded with "0", or
// `places` times "x" for a zero fraction, over 1 followed by `places` zeros.
// `fractionValue` is whole and below 10 to the power `places` (1 to
// MaxPlaces). `out` must have room for the phrase plus WordUnits units
// (see AppendWord).
std::size_t BuildFractionPhrase(double fractionValue, std::uint32_t places, char16_t *out);

}  // namespace roriravedev

#endif
