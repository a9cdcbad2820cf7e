// spell's own reading of an amount for the decimal exports
// (TranslateDecimalToWords and TranslateDecimalToWordsUnicode), made before
// it calls them, so that a refused amount comes with its reason: the library
// says only that it is invalid. It states the library's rules itself and
// shares no code with the library's reader; spell holds the two to
// agreeing (spell_run.h).
#ifndef RORIRAVEDEV_TOOLS_DECIMAL_TEXT_H
#define RORIRAVEDEV_TOOLS_DECIMAL_TEXT_H

#include <cstddef>
#include <string_view>

#include "roriravedev.h"

namespace spell {

// The most digits of a whole part that the decimal exports spell, leading
// zeros not counted (thirteen groups of three), and the most places.
constexpr std::size_t MaxWholeDigits = 39;
constexpr roriravedev_uint MaxDecimalPlaces = 10;

// What a text holds, as the decimal exports read it.
struct DecimalText {
  // The text is an amount: an optional "+" or "-", then the ASCII digits
  // "0" to "9" with at most one ".", at least one digit in all, and
  // nothing else.
  bool amount = false;
  // Of an amount: the digits before the point, leading zeros not counted,
  // and the position after the point of the last digit that is not 0 (0
  // when there is none), which places must reach.
  std::size_t wholeDigits = 0;
  std::size_t decimals = 0;
};

DecimalText ReadDecimalText(std::string_view text);

}  // namespace spell

#endif
