/*
 * Decides by string operations alone whether an amount text must be refused, and hands the digits
 * of an accepted one to the plain speller; a refusal leaves the sentence untouched.
 */
#include "expected_decimal_sentence.h"

#include <algorithm>

#include "plain_speller.h"

namespace roriravedev::test {
namespace {

constexpr std::uint32_t MostPlaces = 10;

bool AllDigits(const std::u16string &piece) {
  return std::all_of(piece.begin(), piece.end(), [](char16_t u) { return u >= u'0' && u <= u'9'; });
}

// An empty or all-zero string counts whole, so "000" leaves no significant digits.
std::size_t LeadingZeros(const std::u16string &digits) {
  const std::size_t first = digits.find_first_not_of(u'0');
  return first == std::u16string::npos ? digits.size() : first;
}

// Digits only, so each unit is its ASCII character.
std::string Ascii(const std::u16string &digits) { return std::string(digits.begin(), digits.end()); }

}  // namespace

bool ExpectedDecimalSentence(const std::u16string &text, std::uint32_t places,
                             std::uint32_t reserved, std::string &sentence) {
  if (places > MostPlaces || reserved != 0) return false;
  const bool hasSign = !text.empty() && (text[0] == u'+' || text[0] == u'-');
  const bool negative = hasSign && text[0] == u'-';
  const std::u16string number = text.substr(hasSign ? 1 : 0);
  // A second point lands in the fraction, which then is not all digits.
  const std::size_t point = number.find(u'.');
  const std::u16string whole = number.substr(0, point);
  const std::u16string fraction =
      point == std::u16string::npos ? std::u16string() : number.substr(point + 1);
  // An empty piece passes AllDigits, so "5." and ".5" are accepted; the size sum refuses "-" and
  // ".".
  if (!AllDigits(whole) || !AllDigits(fraction) || whole.size() + fraction.size() == 0)
    return false;
  if (whole.size() - LeadingZeros(whole) > PlainMaxWholeDigits) return false;
  // With places 2, "1.500" keeps "50" and drops a zero, while "1.505" is refused; "1.5" keeps one
  // digit, and the search from its end finds nothing.
  const std::size_t kept = std::min<std::size_t>(places, fraction.size());
  if (fraction.find_first_not_of(u'0', kept) != std::u16string::npos) return false;
  sentence = PlainDigitSentence(Ascii(whole), Ascii(fraction.substr(0, kept)), places, negative);
  return true;
}

}  // namespace roriravedev::test
