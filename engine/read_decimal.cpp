#include "read_decimal.h"

namespace roriravedev {
namespace {

template <typename Unit>
bool IsDigit(Unit unit) {
  return unit >= Unit('0') && unit <= Unit('9');
}

template <typename Unit>
std::uint32_t DigitOf(Unit unit) {
  return static_cast<std::uint32_t>(unit - Unit('0'));
}

// The groups of the whole digits from `first` to `last` (1 to
// MaxWholeDigits of them, the first not 0), the least significant first.
template <typename Unit>
void CutDigitsIntoGroups(const Unit *first, const Unit *last, SentenceParts &parts) {
  std::uint32_t count = 0;
  while (last != first) {
    std::uint32_t group = 0, scale = 1;
    for (int d = 0; d < 3 && last != first; ++d, scale *= 10) group += DigitOf(*--last) * scale;
    parts.groups[count++] = group;
  }
  parts.groupCount = count;
}

template <typename Unit>
bool Read(const Unit *text, std::uint32_t places, SentenceParts &parts) {
  const Unit *p = text;
  const bool minus = *p == Unit('-');
  if (minus || *p == Unit('+')) ++p;
  bool anyDigit = false;
  while (*p == Unit('0')) ++p, anyDigit = true;
  const Unit *const wholeFirst = p;
  while (IsDigit(*p)) {
    if (static_cast<std::uint32_t>(p - wholeFirst) == MaxWholeDigits) return false;
    ++p;
  }
  const Unit *const wholeLast = p;
  anyDigit |= wholeLast != wholeFirst;

  parts.places = places;
  parts.zeroFraction = true;
  for (char16_t &digit : parts.fractionDigits) digit = u'0';
  if (*p == Unit('.')) {
    for (std::uint32_t k = 0; IsDigit(*++p); ++k) {
      anyDigit = true;
      if (k < places) {
        parts.fractionDigits[k] = static_cast<char16_t>(u'0' + DigitOf(*p));
        parts.zeroFraction &= *p == Unit('0');
      } else if (*p != Unit('0')) {
        return false;  // a digit past the places: the library chooses no rounding
      }
    }
  }
  if (*p != Unit(0) || !anyDigit) return false;

  parts.zeroWhole = wholeLast == wholeFirst;
  if (!parts.zeroWhole) CutDigitsIntoGroups(wholeFirst, wholeLast, parts);
  // "-0.00" and "-0" are zero, which has no sign.
  parts.negative = minus && !(parts.zeroWhole && parts.zeroFraction);
  return true;
}

}  // namespace

bool ReadDecimalAmount(const char *text, std::uint32_t places, SentenceParts &parts) {
  return Read(text, places, parts);
}

bool ReadDecimalAmount(const char16_t *text, std::uint32_t places, SentenceParts &parts) {
  return Read(text, places, parts);
}

}  // namespace roriravedev
