#include "fraction_phrase.h"

#include "word_table.h"

namespace roriravedev {

WideText BuildFractionPhrase(double fractionValue, std::uint32_t places, std::size_t *length) {
  const std::size_t units = FractionPhraseLength(places);
  WideText text = AllocateText(units + 1);
  if (text == nullptr) return nullptr;

  char16_t *digits = AppendWord(text, kAnd);
  if (fractionValue == 0) {
    for (std::uint32_t i = 0; i < places; ++i) digits[i] = kPlaceholderDigit;
  } else {
    // A whole double below 10^10 is an exact integer, so its integer digits
    // are the digits of its fixed-point form.
    std::uint64_t rest = static_cast<std::uint64_t>(fractionValue);
    for (std::uint32_t i = places; i-- > 0;) {
      digits[i] = static_cast<char16_t>(u'0' + rest % 10);
      rest /= 10;
    }
  }
  char16_t *end = AppendWord(digits + places, kOver);
  for (std::uint32_t i = 0; i < places; ++i) *end++ = kFillDigit;
  *end = 0;
  *length = units;
  return text;
}

}  // namespace roriravedev
