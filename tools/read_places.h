// Reading the count of places from text.
#ifndef RORIRAVEDEV_TOOLS_READ_PLACES_H
#define RORIRAVEDEV_TOOLS_READ_PLACES_H

#include <string_view>

#include "roriravedev.h"

namespace spell {

// The range of a places argument that spell takes: every signed and every
// unsigned 32-bit value (the library itself uses at most 10 places).
constexpr long long MinPlacesArgument = -2147483648LL;
constexpr long long MaxPlacesArgument = 4294967295LL;

// The count of places: an optional sign and decimal digits only, with a
// value from MinPlacesArgument to MaxPlacesArgument, given as its unsigned
// 32-bit pattern (so -1 becomes 4294967295). False for anything else.
bool ReadPlaces(std::string_view text, roriravedev_uint &places);

}  // namespace spell

#endif
