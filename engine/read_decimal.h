// The decimal text's reading of an amount: its own digits, with no floating
// point anywhere, so that the words are those of the figures a host prints.
#ifndef RORIRAVEDEV_ENGINE_READ_DECIMAL_H
#define RORIRAVEDEV_ENGINE_READ_DECIMAL_H

#include <cstddef>
#include <cstdint>

#include "amount_limits.h"
#include "sentence_parts.h"

namespace roriravedev {

// A whole part of MaxWholeDigits digits fills every group, one group of
// three per scale word.
static_assert(MaxWholeDigits == 3 * MaxGroups, "the header's digits are the groups' digits");

// Why a text is refused: the faults in the order that reading meets them.
enum class DecimalFault : std::uint8_t {
  None,
  NotAnAmount,      // a unit that cannot belong, or no digit at all
  TooManyDigits,    // a digit past MaxWholeDigits before the point
  DigitPastPlaces,  // a digit other than 0 past the places
};

struct DecimalRefusal {
  DecimalFault fault;
  // DigitPastPlaces: that digit's place after the point, from 1.
  std::size_t decimal;
};

// Reads a null-terminated amount text of narrow (8-bit) or wide (UTF-16)
// units for `places` (0 to MaxPlaces) into `parts`, in the grammar that the
// public header states for the decimal exports ("Words that match the
// figures"): the fraction digits padded with "0" on the right, "negative"
// for a negative amount that is not zero. False, with `parts` unspecified,
// for a text that the grammar refuses. Reading stops at the unit where the
// text becomes refused, as the header says, and never goes past the
// terminator.
bool ReadDecimalAmount(const char *text, std::uint32_t places, SentenceParts &parts);
bool ReadDecimalAmount(const char16_t *text, std::uint32_t places, SentenceParts &parts);

// The same reading, with why a refused text is refused.
bool ReadDecimalAmount(const char *text, std::uint32_t places, SentenceParts &parts,
                       DecimalRefusal &refusal);
bool ReadDecimalAmount(const char16_t *text, std::uint32_t places, SentenceParts &parts,
                       DecimalRefusal &refusal);

// Why a text is refused as an amount for places that the decimal exports do
// not take (above MaxPlaces): read with every decimal taken, so that only
// the text's own faults show. None for a text that is an amount.
DecimalFault TextFaultForAnyPlaces(const char *text);
DecimalFault TextFaultForAnyPlaces(const char16_t *text);

}  // namespace roriravedev

#endif
