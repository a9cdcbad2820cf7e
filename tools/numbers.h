// Reading the amount and the count of places from text.
#ifndef RORIRAVEDEV_TOOLS_NUMBERS_H
#define RORIRAVEDEV_TOOLS_NUMBERS_H

#include <string_view>

#include "windows_types.h"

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

// The count of places: an optional sign and decimal digits only, with a
// value from -2147483648 to 4294967295, given as its unsigned 32-bit
// pattern (so -1 becomes 4294967295). False for anything else.
bool ReadPlaces(std::string_view text, UINT &places);

// The range of a places argument that spell takes: every signed and every
// unsigned 32-bit value (the library itself uses at most 10 places).
constexpr long long MinPlacesArgument = -2147483648LL;
constexpr long long MaxPlacesArgument = 4294967295LL;

}  // namespace spell

#endif
