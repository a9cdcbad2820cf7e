/*
 * Classifies an amount's text in one pass, without computing its value. The checks run left to
 * right, so the first fault met decides the verdict.
 */
#include "decimal_text.h"

#include "sign.h"

namespace spell {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

DecimalText Found(DecimalVerdict verdict, std::size_t refusedDecimal = 0) {
  DecimalText read;
  read.verdict = verdict;
  read.refusedDecimal = refusedDecimal;
  return read;
}

}  // namespace

DecimalText ReadDecimalText(std::string_view text, std::size_t places) {
  TakeSign(text);
  std::size_t i = 0, digits = 0, significant = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
    // Zeros count once a nonzero digit has come: "0012" has four digits, two significant.
    if (significant > 0 || text[i] != '0') ++significant;
    if (significant > MaxWholeDigits) return Found(DecimalVerdict::TooManyDigits);
  }
  if (i < text.size() && text[i] == '.') {
    // The condition's ++i first steps over the point. For 2 places, "1.250" passes and "1.255" is
    // refused at position 3.
    for (std::size_t position = 1; ++i < text.size() && IsDigit(text[i]); ++position, ++digits) {
      if (position > places && text[i] != '0')
        return Found(DecimalVerdict::DigitPastPlaces, position);
    }
  }
  return i == text.size() && digits > 0 ? Found(DecimalVerdict::Amount)
                                        : Found(DecimalVerdict::NotAnAmount);
}

}  // namespace spell
