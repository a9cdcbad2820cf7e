// Exact shortcuts for the double operations of the split, the group loop and
// the fraction digits, on non-negative amounts: no libm call, and nothing
// but SSE2 arithmetic on 32-bit x86 too (a double becomes a 64-bit integer
// through the x87 unit there, and a 64-bit division is a library call).
// They rely on rounding to nearest, which every export sets.
#ifndef RORIRAVEDEV_ENGINE_WHOLE_DOUBLE_SHORTCUTS_H
#define RORIRAVEDEV_ENGINE_WHOLE_DOUBLE_SHORTCUTS_H

#include <cstdint>

namespace roriravedev {

// From 2^52 up every double is a whole number; from 2^53 up not every whole
// number is a double.
constexpr double TwoTo52 = 4503599627370496.0;
constexpr double TwoTo53 = 9007199254740992.0;

// floor(x) for x of zero or more, or a NaN (which it returns). From 2^52 x
// is whole. Below it, on 32-bit x86, adding 2^52 rounds x to a whole number
// (the doubles there are one apart) and taking it off again is exact; one
// less if that rounded up. (-0.0 gives +0.0, which compares equal.)
inline double FloorOfNonNegative(double x) {
  if (!(x < TwoTo52)) return x;
#ifdef __x86_64__
  // There, one SSE2 conversion each way: truncating is flooring here.
  return static_cast<double>(static_cast<std::int64_t>(x));
#else
  const double nearest = (x + TwoTo52) - TwoTo52;
  return nearest > x ? nearest - 1.0 : nearest;
#endif
}

// floor(x) == x for x of zero or more, with a NaN counted as whole (a NaN
// is unordered, so its floor, itself, is not below it).
inline bool IsWholeOrNaN(double x) { return !(FloorOfNonNegative(x) < x); }

// floor(whole / divisor) for whole numbers below 2^53, the divisor at least 1:
// the true quotient is either whole or at least 1 / divisor below the next
// whole number, more than the division's rounding (under half a unit of the
// last place of a quotient below 2^53 / divisor) can cross.
inline double WholeQuotient(double whole, double divisor) {
  return FloorOfNonNegative(whole / divisor);
}

// A whole double from 0 to 2^31 - 1 as an integer (one SSE2 conversion).
inline std::uint32_t SmallWhole(double whole) {
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(whole));
}

// WholeQuotient as an integer, for quotients below 2^31: the conversion
// truncates, which floors a quotient of zero or more, so no test of its
// size is needed.
inline std::uint32_t SmallWholeQuotient(double whole, double divisor) {
  return SmallWhole(whole / divisor);
}

}  // namespace roriravedev

#endif
