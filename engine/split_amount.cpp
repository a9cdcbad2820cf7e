#include "split_amount.h"

#include <cmath>

#include "whole_double_shortcuts.h"

namespace roriravedev {
namespace {

// 10 to the power 0 .. MaxPlaces, each exact as a double.
constexpr double PowersOfTen[MaxPlaces + 1] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
};

}  // namespace

SplitParts SplitAmount(double value, std::uint32_t places) {
  // A NaN is unordered with its floor; it counts as whole here.
  if (IsWholeOrNaN(value)) return SplitParts{value, 0.0};
  const double scale = PowersOfTen[places];
  const double rounded = FloorOfNonNegative(value * scale + 0.5);
  // Below 2^53, the floor of the quotient is the integer quotient, so the
  // remainder is the exact difference, as fmod gives it.
  if (rounded < TwoTo53) {
    const double wholePart = WholeQuotient(rounded, scale);
    return SplitParts{wholePart, rounded - wholePart * scale};
  }
  return SplitParts{FloorOfNonNegative(rounded / scale), std::fmod(rounded, scale)};
}

}  // namespace roriravedev
