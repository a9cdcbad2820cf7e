#include "split_amount.h"

#include <cmath>

namespace roriravedev {

const double kPowersOfTen[MaxPlaces + 1] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
};

SplitParts SplitAmount(double value, std::uint32_t places) {
  // A NaN is unordered with its floor; it counts as whole here.
  if (std::floor(value) == value || std::isnan(value)) return SplitParts{value, 0.0};
  const double scale = kPowersOfTen[places];
  const double rounded = std::floor(value * scale + 0.5);
  return SplitParts{std::floor(rounded / scale), std::fmod(rounded, scale)};
}

}  // namespace roriravedev
