// Exact shortcuts for the double operations of the split and the group loop
// on a non-negative whole or rounded amount, free of libm calls.
#ifndef RORIRAVEDEV_ENGINE_WHOLE_DOUBLE_H
#define RORIRAVEDEV_ENGINE_WHOLE_DOUBLE_H

#include <cstdint>

namespace roriravedev {

// From 2^52 up every double is a whole number; from 2^53 up not every whole
// number is a double.
constexpr double kTwoTo52 = 4503599627370496.0;
constexpr double kTwoTo53 = 9007199254740992.0;

// floor(x) for x of zero or more, or a NaN (which it returns): below 2^52
// truncation toward zero is the floor, and from there x is whole. (-0.0
// gives +0.0, which compares equal.)
inline double FloorOfNonNegative(double x) {
  return x < kTwoTo52 ? static_cast<double>(static_cast<std::int64_t>(x)) : x;
}

// floor(x) == x for x of zero or more, with a NaN counted as whole.
inline bool IsWholeOrNaN(double x) {
  return !(x < kTwoTo52) || static_cast<double>(static_cast<std::int64_t>(x)) == x;
}

}  // namespace roriravedev

#endif
