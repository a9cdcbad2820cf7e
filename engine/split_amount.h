#ifndef RORIRAVEDEV_ENGINE_SPLIT_AMOUNT_H
#define RORIRAVEDEV_ENGINE_SPLIT_AMOUNT_H

#include <cstdint>

#include "amount_limits.h"

namespace roriravedev {

struct SplitParts {
  double wholePart;
  double fractionValue;  // whole-valued, below 10 to the power places
};

// Splits a non-negative amount (or a NaN) into its whole part and its
// fraction rounded half up to `places` (at most MaxPlaces) digits. A
// whole-valued amount, a NaN or an infinity is not rounded: its fraction is 0.
SplitParts SplitAmount(double value, std::uint32_t places);

}  // namespace roriravedev

#endif
