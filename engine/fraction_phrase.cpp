#include "fraction_phrase.h"

#include <cstring>

#include "append_word.h"
#include "whole_double_shortcuts.h"

namespace roriravedev {
namespace {

// " / 1" followed by 0 to MaxPlaces zeros, each a word of its own, built
// at compile time; one too long for its slot does not compile.
struct DenominatorRuns {
  Word forPlaces[MaxPlaces + 1];
};

constexpr DenominatorRuns MakeDenominators() {
  DenominatorRuns denominators{};
  for (std::uint32_t places = 0; places <= MaxPlaces; ++places) {
    Word &word = denominators.forPlaces[places];
    word = SlashOne;
    for (std::uint32_t i = 0; i < places; ++i) word.text[word.length++] = DenominatorZero;
    word.text[word.length] = 0;  // a terminator still fits the slot
  }
  return denominators;
}

constexpr DenominatorRuns Denominators = MakeDenominators();

static_assert(And.length + MaxPlaces + Denominators.forPlaces[MaxPlaces].length <=
                  LongestPhraseUnits,
              "LongestPhraseUnits bounds every phrase");

}  // namespace

// MaxPlaces placeholders, for a zero fraction.
constexpr char16_t Placeholders[MaxPlaces] = {
    PlaceholderDigit, PlaceholderDigit, PlaceholderDigit, PlaceholderDigit, PlaceholderDigit,
    PlaceholderDigit, PlaceholderDigit, PlaceholderDigit, PlaceholderDigit, PlaceholderDigit,
};

std::size_t WriteFractionPhrase(const char16_t *digits, std::uint32_t places, char16_t *out) {
  char16_t *const start = AppendWord(out, And);
  // One fixed-size move of MaxPlaces units, like a word's; the denominator's
  // move overwrites what lies past the places.
  std::memcpy(start, digits != nullptr ? digits : Placeholders, sizeof Placeholders);
  char16_t *end = AppendWord(start + places, Denominators.forPlaces[places]);
  return static_cast<std::size_t>(end - out);
}

void FractionDigits(double fractionValue, std::uint32_t places, char16_t *digits) {
  // A whole double below 10^10 is an exact integer, so its integer digits
  // are the digits of its fixed-point form: the low five, then the rest.
  const std::uint32_t high = SmallWholeQuotient(fractionValue, 1e5);
  std::uint32_t rest = SmallWhole(fractionValue - static_cast<double>(high) * 1e5);
  for (std::uint32_t k = 0; k < places; ++k) {
    if (k == 5) rest = high;
    digits[places - 1 - k] = static_cast<char16_t>(u'0' + rest % 10);
    rest /= 10;
  }
}

}  // namespace roriravedev
