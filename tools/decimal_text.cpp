/*
 * Checks an amount in one pass, counting the digits that matter, and stops at the first character
 * that does not fit.
 */
#include "decimal_text.h"

#include "sign.h"

namespace spell {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

DecimalText ReadDecimalText(std::string_view text) {
  DecimalText read;
  TakeSign(text);
  std::size_t i = 0, digits = 0;
  for (bool leading = true; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
    leading = leading && text[i] == '0';
    if (!leading) ++read.wholeDigits;
  }
  if (i < text.size() && text[i] == '.') {
    // The position counts from 1, and a 0 does not move decimals: "1.050" gives 2.
    for (std::size_t position = 1; ++i < text.size() && IsDigit(text[i]); ++position, ++digits) {
      if (text[i] != '0') read.decimals = position;
    }
  }
  read.amount = i == text.size() && digits > 0;
  return read;
}

}  // namespace spell
