// Reading the amount and the count of places from text.
#ifndef RORIRAVEDEV_TOOLS_NUMBERS_H
#define RORIRAVEDEV_TOOLS_NUMBERS_H

#include <string_view>

#include "windows_types.h"

namespace spell {

// The amount as strtod reads it in the C locale (decimal, exponent,
// hexadecimal floating point, nan, inf, a sign), which must take the whole
// text. Overflow and underflow keep strtod's value (1e999 is infinity).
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
