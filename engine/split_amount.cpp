#include "split_amount.h"

#include <cmath>

#include "whole_double.h"

namespace roriravedev {

const double kPowersOfTen[MaxPlaces + 1] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
};

SplitParts SplitAmount(double value, std::uint32_t places) {
  // A NaN is unordered with its floor; it counts as whole here.
  if (IsWholeOrNaN(value)) return SplitParts{value, 0.0};
  const double scale = kPowersOfTen[places];
  const double rounded = FloorOfNonNegative(value * scale + 0.5);
  const double wholePart = FloorOfNonNegative(rounded / scale);
  // Below 2^53, rounded and scale are exact integers and the quotient's
  // floor is the integer quotient (the true quotient is at least 1 / scale
  // below the next integer, more than the division's rounding can cross),
  // so the remainder is the exact difference; fmod gives the same.
  const double fractionValue =
      rounded < kTwoTo53 ? rounded - wholePart * scale : std::fmod(rounded, scale);
  return SplitParts{wholePart, fractionValue};
}

}  // namespace roriravedev
