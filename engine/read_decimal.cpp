#include "read_decimal.h"

namespace roriravedev {
namespace {

template <typename Unit>
bool IsDigit(Unit unit) {
  // One comparison: a unit below '0' wraps round to a large difference.
  return static_cast<std::uint32_t>(unit) - std::uint32_t{'0'} <= 9;
}

template <typename Unit>
std::uint32_t DigitOf(Unit unit) {
  return static_cast<std::uint32_t>(unit - Unit('0'));
}

// How many digits there are from `p` on, counting no further than `limit`:
// it reads each unit only once the one before it was a digit, so never
// past the first unit that is not one, and never past the limit. Four
// units a round, the limit tested once a round.
template <typename Unit>
std::uint32_t CountDigits(const Unit *p, std::uint32_t limit) {
  std::uint32_t n = 0;
  for (; n + 4 <= limit; n += 4) {
    if (!IsDigit(p[n])) return n;
    if (!IsDigit(p[n + 1])) return n + 1;
    if (!IsDigit(p[n + 2])) return n + 2;
    if (!IsDigit(p[n + 3])) return n + 3;
  }
  for (; n < limit; ++n)
    if (!IsDigit(p[n])) return n;
  return n;
}

// The groups of the whole digits from `first` to `last` (1 to
// MaxWholeDigits of them, the first not 0), the least significant first.
template <typename Unit>
void CutDigitsIntoGroups(const Unit *first, const Unit *last, SentenceParts &parts) {
  const auto count = static_cast<std::uint32_t>(last - first);
  const std::uint32_t groups = (count + 2) / 3;
  // The most significant group holds the 1 to 3 digits left over.
  const std::uint32_t lead = count - 3 * (groups - 1);
  std::uint32_t group = DigitOf(first[0]);
  if (lead >= 2) group = group * 10 + DigitOf(first[1]);
  if (lead == 3) group = group * 10 + DigitOf(first[2]);
  parts.groups[groups - 1] = group;
  first += lead;
  for (std::uint32_t g = groups - 1; g-- > 0; first += 3)
    parts.groups[g] = DigitOf(first[0]) * 100 + DigitOf(first[1]) * 10 + DigitOf(first[2]);
  parts.groupCount = groups;
}

// Reads no unit past the one that decides a refusal: the 40th significant
// whole digit, the first digit other than 0 past the places, or the first
// unit that cannot belong. So a host's unterminated text is read only as
// far as it is an amount, and no count grows with the text's length.
template <typename Unit>
bool Read(const Unit *text, std::uint32_t places, SentenceParts &parts, DecimalRefusal &refusal) {
  const Unit *p = text;
  const bool minus = *p == Unit('-');
  if (minus || *p == Unit('+')) ++p;
  bool anyDigit = false;
  while (*p == Unit('0')) ++p, anyDigit = true;
  const Unit *const wholeFirst = p;
  // One digit more than the most is the refused one, and read no further.
  p += CountDigits(p, MaxWholeDigits + 1);
  if (p - wholeFirst > static_cast<std::ptrdiff_t>(MaxWholeDigits)) {
    refusal.fault = DecimalFault::TooManyDigits;
    return false;
  }
  const Unit *const wholeLast = p;
  anyDigit |= wholeLast != wholeFirst;

  parts.places = places;
  parts.zeroFraction = true;
  for (char16_t &digit : parts.fractionDigits) digit = u'0';
  if (*p == Unit('.')) {
    const Unit *const firstDecimal = ++p;
    for (std::uint32_t k = 0; k < places && IsDigit(*p); ++k, ++p) {
      anyDigit = true;
      parts.fractionDigits[k] = static_cast<char16_t>(u'0' + DigitOf(*p));
      parts.zeroFraction &= *p == Unit('0');
    }
    // Past the places only zeros; any other digit is refused where it
    // stands: the library chooses no rounding.
    while (*p == Unit('0')) ++p, anyDigit = true;
    if (IsDigit(*p)) {
      refusal.fault = DecimalFault::DigitPastPlaces;
      refusal.decimal = static_cast<std::size_t>(p - firstDecimal) + 1;
      return false;
    }
  }
  if (*p != Unit(0) || !anyDigit) {
    refusal.fault = DecimalFault::NotAnAmount;
    return false;
  }

  parts.zeroWhole = wholeLast == wholeFirst;
  if (!parts.zeroWhole) CutDigitsIntoGroups(wholeFirst, wholeLast, parts);
  // "-0.00" and "-0" are zero, which has no sign.
  parts.negative = minus && !(parts.zeroWhole && parts.zeroFraction);
  refusal.fault = DecimalFault::None;
  return true;
}

// Every decimal taken: read for MaxPlaces, then past a refusal of a digit
// beyond them only digits may follow.
template <typename Unit>
DecimalFault FaultForAnyPlaces(const Unit *text) {
  SentenceParts parts;
  DecimalRefusal refusal;
  if (Read(text, MaxPlaces, parts, refusal) || refusal.fault != DecimalFault::DigitPastPlaces)
    return refusal.fault;
  const Unit *p = text;
  while (*p != Unit('.')) ++p;
  for (++p; IsDigit(*p);) ++p;
  return *p == Unit(0) ? DecimalFault::None : DecimalFault::NotAnAmount;
}

}  // namespace

bool ReadDecimalAmount(const char *text, std::uint32_t places, SentenceParts &parts) {
  DecimalRefusal refusal;
  return Read(text, places, parts, refusal);
}

bool ReadDecimalAmount(const char16_t *text, std::uint32_t places, SentenceParts &parts) {
  DecimalRefusal refusal;
  return Read(text, places, parts, refusal);
}

bool ReadDecimalAmount(const char *text, std::uint32_t places, SentenceParts &parts,
                       DecimalRefusal &refusal) {
  return Read(text, places, parts, refusal);
}

bool ReadDecimalAmount(const char16_t *text, std::uint32_t places, SentenceParts &parts,
                       DecimalRefusal &refusal) {
  return Read(text, places, parts, refusal);
}

DecimalFault TextFaultForAnyPlaces(const char *text) { return FaultForAnyPlaces(text); }

DecimalFault TextFaultForAnyPlaces(const char16_t *text) { return FaultForAnyPlaces(text); }

}  // namespace roriravedev
