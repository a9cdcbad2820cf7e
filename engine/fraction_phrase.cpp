#include "fraction_phrase.h"

#include "copy_units.h"
#include "whole_double_shortcuts.h"

namespace roriravedev {

std::size_t BuildFractionPhrase(double fractionValue, std::uint32_t places, char16_t *out) {
  char16_t *digits = AppendWord(out, kAnd);
  if (fractionValue == 0) {
    for (std::uint32_t i = 0; i < places; ++i) digits[i] = kPlaceholderDigit;
  } else {
    // A whole double below 10^10 is an exact integer, so its integer digits
    // are the digits of its fixed-point form: the low five, then the rest.
    const double high = WholeQuotient(fractionValue, 1e5);
    std::uint32_t rest = SmallWhole(fractionValue - high * 1e5);
    for (std::uint32_t k = 0; k < places; ++k) {
      if (k == 5) rest = SmallWhole(high);
      digits[places - 1 - k] = static_cast<char16_t>(u'0' + rest % 10);
      rest /= 10;
    }
  }
  char16_t *end = AppendWord(digits + places, kOver);
  for (std::uint32_t i = 0; i < places; ++i) *end++ = kDenominatorZero;
  return static_cast<std::size_t>(end - out);
}

}  // namespace roriravedev
