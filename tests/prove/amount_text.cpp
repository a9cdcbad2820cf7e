/*
 * Builds decimal amounts as text in an AmountText, in bytes and in UTF-16 units, and steps them
 * upward without formatting them again. The Start functions write the digits from index 1 on, and
 * Finish puts a minus sign at index 0, so one buffer serves both signs. AdvanceAmountText needs a
 * text that one of them has started.
 */
#include "amount_text.h"

#include <cstring>

#include "band_amounts.h"

namespace roriravedev::prove {
namespace {

// The digits of n, `width` of them with leading zeros, or as many as it
// has when width is 0; returns the end.
char *WriteNumber(char *at, std::uint64_t n, unsigned width) {
  // 20 digits hold the largest 64-bit value; width must not exceed 20 either.
  char digits[20];
  unsigned count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0 || count < width);
  while (count > 0) *at++ = digits[--count];
  return at;
}

// The sign, then the text up to `end`, and the UTF-16 copy of it all.
void Finish(AmountText &t, char *end) {
  t.text[0] = '-';
  *end = 0;
  // The length leaves out the sign, so the loop below copies length + 2 units: sign, text and
  // terminator.
  t.length = static_cast<std::size_t>(end - t.text) - 1;
  for (std::size_t i = 0; i <= t.length + 1; ++i)
    t.units[i] = static_cast<unsigned char>(t.text[i]);
}

}  // namespace

void StartAmountText(AmountText &t, std::uint64_t whole, std::uint64_t fraction,
                     unsigned decimals) {
  char *end = WriteNumber(t.text + 1, whole, 0);
  if (decimals > 0) {
    *end++ = '.';
    end = WriteNumber(end, fraction, decimals);
  }
  Finish(t, end);
}

// With two decimals, k = 1205 splits into 12 and 5, and the padding makes it "12.05".
void StartKText(AmountText &t, std::uint64_t k, unsigned decimals) {
  const std::uint64_t scale = PowerOfTen(decimals);
  StartAmountText(t, k / scale, k % scale, decimals);
}

void StartDigitText(AmountText &t, const std::string &whole, const std::string &fraction) {
  char *end = t.text + 1;
  if (whole.empty()) *end++ = '0';
  std::memcpy(end, whole.data(), whole.size());
  end += whole.size();
  if (!fraction.empty()) {
    *end++ = '.';
    std::memcpy(end, fraction.data(), fraction.size());
    end += fraction.size();
  }
  Finish(t, end);
}

// Adds one to the last digit, carrying leftwards past the point: "1.99" becomes "2.00". Only the
// units from the changed digit on are rewritten.
void AdvanceAmountText(AmountText &t) {
  char *const first = t.text + 1;
  char *at = first + t.length;
  while (at-- != first) {
    if (*at == '.') continue;
    if (*at != '9') {
      ++*at;
      for (; at <= first + t.length; ++at) t.units[at - t.text] = static_cast<unsigned char>(*at);
      return;
    }
    *at = '0';
  }
  // Every digit was a 9: the whole part gains a leading 1.
  std::memmove(first + 1, first, t.length);
  *first = '1';
  // "9.99" has become "0.00" and then "10.00"; Finish restores the terminator, length and units.
  Finish(t, first + t.length + 1);
}

std::string BandText(const Band &band, std::uint64_t item) {
  AmountText text;
  switch (band.kind) {
    case BandKind::Decimal:
    case BandKind::RandomDecimal: StartKText(text, DecimalK(band, item), band.decimals); break;
    case BandKind::Fractions:
    case BandKind::Groups:
    case BandKind::SingleGroups: {
      const ExactAmount amount = BandAmount(band, item);
      StartAmountText(text, amount.whole, amount.fraction, amount.decimals);
      break;
    }
    case BandKind::Doubles: return "";
    default: {
      const DigitAmount amount = LongAmount(band, item);
      StartDigitText(text, amount.whole, amount.fraction);
      break;
    }
  }
  return TextOf(text);
}

}  // namespace roriravedev::prove
