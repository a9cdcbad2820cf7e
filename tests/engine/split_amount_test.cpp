/*
 * Pins down how an amount is split into a whole part and a fraction counted in units of the last
 * place, using literal cases, values that are not finite, and one amount at each count of places.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "split_amount.h"

namespace roriravedev {
namespace {

TEST(SplitAmount, RoundsHalfUpAndCarries) {
  const struct {
    double value;
    std::uint32_t places;
    double whole, fraction;
  } cases[] = {
      {12.0, 2, 12, 0},         // whole: no rounding
      {2.5, 0, 3, 0},           // half up
      {0.4, 0, 0, 0},
      {1.999, 2, 2, 0},         // carries into the whole part
      {123.45, 2, 123, 45},
      {0.05, 2, 0, 5},
      {1.005, 2, 1, 0},         // 1.005 * 100 is just below 100.5
      {2.675, 2, 2, 68},        // 2.675 * 100 is exactly 267.5
      {636926179.125, 9, 636926179, 124999936},
      {-0.0, 2, -0.0, 0},
  };
  // The 9-place case scales to 636926179125000000, midway between two doubles 128 apart, so its
  // fraction comes out 64 below 125000000.
  for (const auto &c : cases) {
    const SplitParts parts = SplitAmount(c.value, c.places);
    EXPECT_EQ(parts.wholePart, c.whole) << c.value << " places " << c.places;
    EXPECT_EQ(parts.fractionValue, c.fraction) << c.value << " places " << c.places;
  }
}

TEST(SplitAmount, NaNAndInfinityAreNotRounded) {
  const SplitParts nan = SplitAmount(std::nan(""), 2);
  // A NaN equals nothing, itself included, hence isnan; the fraction is still a plain zero.
  EXPECT_TRUE(std::isnan(nan.wholePart));
  EXPECT_EQ(nan.fractionValue, 0);
  const SplitParts inf = SplitAmount(std::numeric_limits<double>::infinity(), 2);
  EXPECT_EQ(inf.wholePart, std::numeric_limits<double>::infinity());
  EXPECT_EQ(inf.fractionValue, 0);
}

// 10 to the power places, exactly: 7.75 at every count of places.
TEST(SplitAmount, ScalesByExactPowersOfTen) {
  EXPECT_EQ(SplitAmount(7.75, 0).wholePart, 8);
  EXPECT_EQ(SplitAmount(7.75, 1).fractionValue, 8);
  // From two places on 7.75 scales without rounding: 775 leaves 75, and each further place
  // multiplies that by ten.
  double fraction = 75;
  for (std::uint32_t p = 2; p <= MaxPlaces; ++p, fraction *= 10) {
    const SplitParts parts = SplitAmount(7.75, p);
    EXPECT_EQ(parts.wholePart, 7) << "places " << p;
    EXPECT_EQ(parts.fractionValue, fraction) << "places " << p;
  }
}

}  // namespace
}  // namespace roriravedev
