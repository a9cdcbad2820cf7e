/*
 * Spells an amount straight from double operations, so that the rounding and the edge cases are
 * those of the doubles themselves. ReferenceSentence takes the sign off, caps the places and
 * splits the amount; the whole part then goes through ReferenceGroups into words, the fraction
 * through ReferenceDigits, and the pieces are joined behind the sign.
 */
#include "double_arithmetic.h"

#include <cmath>
#include <cstdio>

#include "plain_speller.h"

namespace roriravedev::test {

ReferenceParts ReferenceSplit(double value, std::uint32_t places) {
  if (std::floor(value) == value || std::isnan(value)) return ReferenceParts{value, 0.0};
  const double scale = std::pow(10.0, static_cast<double>(places));
  // Rounds half up, and a carry reaches the whole part: 2.999 at 2 places gives 300, so 3 and a
  // fraction of 0.
  const double rounded = std::floor(value * scale + 0.5);
  return ReferenceParts{std::floor(rounded / scale), std::fmod(rounded, scale)};
}

std::vector<std::uint32_t> ReferenceGroups(double wholePart) {
  std::vector<std::uint32_t> groups;
  double w = wholePart;
  while (groups.size() < ReferenceMaxGroups) {
    const double r = std::fmod(w, 1000.0);
    w = std::floor((w - r) * 0.001);
    // fmod of an infinity is NaN, so an infinity yields a single group of 0 and the loop ends, as
    // NaN > 0 is false: no words at all.
    groups.push_back(std::isnan(r) ? 0u
                                   : static_cast<std::uint32_t>(static_cast<std::int64_t>(r)));
    if (!(w > 0)) break;
  }
  return groups;
}

std::string ReferenceDigits(double fractionValue, std::uint32_t places) {
  if (fractionValue == 0) return std::string(places, 'x');
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.0f", fractionValue);
  const std::string text = digits;
  return text.size() >= places ? text : std::string(places - text.size(), '0') + text;
}

std::string ReferenceSentence(double value, std::uint32_t places) {
  // Negated so that NaN counts as negative, while -0.0 does not.
  const bool negative = !(value >= 0);
  if (negative) value = -value;
  if (places > ReferenceMaxPlaces) places = ReferenceMaxPlaces;
  const ReferenceParts parts = ReferenceSplit(value, places);
  const std::string phrase =
      places == 0 ? ""
                  : " and " + ReferenceDigits(parts.fractionValue, places) + " / 1" +
                        std::string(places, '0');
  if (parts.wholePart == 0 || std::isnan(parts.wholePart))
    return (negative && places > 0 ? "negative " : "") + std::string("zero") + phrase;
  const std::vector<std::uint32_t> groups = ReferenceGroups(parts.wholePart);
  std::string words;
  for (std::size_t g = groups.size(); g-- > 0;) {
    const std::string &group = PlainGroupWords(groups[g]);
    if (group.empty()) continue;
    if (!words.empty()) words += ' ';
    words += group;
    words += PlainScaleWord(static_cast<unsigned>(g));
  }
  return (negative ? "negative " : "") + words + phrase;
}

}  // namespace roriravedev::test
