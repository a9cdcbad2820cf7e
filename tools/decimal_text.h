// spell's reason finder for the decimal exports (TranslateDecimalToWords
// and TranslateDecimalToWordsUnicode): when they refuse an amount, the
// library says only that it is invalid, and this reading tells why. It
// states the library's rules itself and shares no code with the library's
// reader; comparing the two is the proof's and the fuzzer's job.
#ifndef RORIRAVEDEV_TOOLS_DECIMAL_TEXT_H
#define RORIRAVEDEV_TOOLS_DECIMAL_TEXT_H

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "roriravedev.h"

namespace spell {

// The most digits of a whole part that the decimal exports spell, leading
// zeros not counted (thirteen groups of three), and the most places.
constexpr std::size_t MaxWholeDigits = 39;
constexpr roriravedev_uint MaxDecimalPlaces = 10;

// Places that take every decimal: for reading an amount whose places are
// not known, or not ones that the library takes.
constexpr std::size_t AnyPlaces = SIZE_MAX;

// What a text is, as the decimal exports read it for some places: from its
// start, up to the character where it becomes refused, as the library
// stops there too.
enum class DecimalVerdict {
  Amount,           // an optional "+" or "-", then the ASCII digits "0" to
                    // "9" with at most one ".", at least one digit in all,
                    // and nothing else
  NotAnAmount,      // a character that cannot belong, or no digit at all
  TooManyDigits,    // a 40th digit before the point, leading zeros not counted
  DigitPastPlaces,  // a digit other than 0 past the places
};

struct DecimalText {
  DecimalVerdict verdict = DecimalVerdict::NotAnAmount;
  // Of DigitPastPlaces: that digit's position after the point.
  std::size_t refusedDecimal = 0;
};

DecimalText ReadDecimalText(std::string_view text, std::size_t places);

}  // namespace spell

#endif
