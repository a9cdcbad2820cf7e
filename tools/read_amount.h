// Reading the amount from text.
#ifndef RORIRAVEDEV_TOOLS_READ_AMOUNT_H
#define RORIRAVEDEV_TOOLS_READ_AMOUNT_H

#include <string_view>

namespace spell {

// The amount in the grammar of strtod in the C locale, which must take the
// whole text: an optional sign, then a decimal number with an optional
// exponent, a hexadecimal one ("0x", hexadecimal digits with an optional
// point, an optional binary exponent "p"), "inf", "infinity", "nan" or
// "nan(...)" with letters, digits and "_" between the parentheses, in any
// case. The value is the double nearest to the number (ties to even), as
// strtod gives it; a number too large is infinity (1e999), one too small
// zero. The same on both builds, in time linear in the text's length.
// False for anything else, the empty text included.
bool ReadAmount(std::string_view text, double &amount);

}  // namespace spell

#endif
