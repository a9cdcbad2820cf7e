// The decimal text's reading of an amount: its own digits, with no floating
// point anywhere, so that the words are those of the figures a host prints.
#ifndef RORIRAVEDEV_ENGINE_READ_DECIMAL_H
#define RORIRAVEDEV_ENGINE_READ_DECIMAL_H

#include <cstdint>

#include "amount_limits.h"
#include "sentence_parts.h"

namespace roriravedev {

// A whole part of MaxWholeDigits digits fills every group, one group of
// three per scale word.
static_assert(MaxWholeDigits == 3 * MaxGroups, "the header's digits are the groups' digits");

// Reads a null-terminated amount text of narrow (8-bit) or wide (UTF-16)
// units for `places` (0 to MaxPlaces) into `parts`: an optional "+" or "-",
// then the digits "0" to "9" with at most one ".", at least one digit in
// all, at most MaxWholeDigits before the point once leading zeros are
// dropped, and any number after it, of which those past `places` must all
// be "0". The fraction digits are padded with "0" on the right; a negative
// amount that is not zero is "negative". False, with `parts` unspecified,
// for anything else. Reading stops at the unit where the text becomes
// refused (the first that cannot belong to an amount, the 40th significant
// digit before the point, the first digit other than 0 past `places`) and
// never goes past the terminator.
bool ReadDecimalAmount(const char *text, std::uint32_t places, SentenceParts &parts);
bool ReadDecimalAmount(const char16_t *text, std::uint32_t places, SentenceParts &parts);

}  // namespace roriravedev

#endif
