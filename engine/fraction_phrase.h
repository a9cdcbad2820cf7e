#ifndef RORIRAVEDEV_ENGINE_FRACTION_PHRASE_H
#define RORIRAVEDEV_ENGINE_FRACTION_PHRASE_H

#include <cstddef>
#include <cstdint>

#include "wide_text.h"

namespace roriravedev {

// " and 45 / 100": the fraction digits right-aligned in `places` characters
// and padded with "0", or `places` times "x" for a zero fraction, over 1
// followed by `places` zeros. `fractionValue` is whole and below 10 to the
// power `places` (1 to 10). Returns a new heap text and its length through
// `length`; nullptr when the storage cannot be had.
WideText BuildFractionPhrase(double fractionValue, std::uint32_t places, std::size_t *length);

// Length of that phrase for `places` (1 to 10).
constexpr std::size_t FractionPhraseLength(std::uint32_t places) { return 9 + 2 * places; }

}  // namespace roriravedev

#endif
