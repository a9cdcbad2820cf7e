#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "fraction_phrase.h"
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
  for (const auto &c : cases) {
    const SplitParts parts = SplitAmount(c.value, c.places);
    EXPECT_EQ(parts.wholePart, c.whole) << c.value << " places " << c.places;
    EXPECT_EQ(parts.fractionValue, c.fraction) << c.value << " places " << c.places;
  }
}

TEST(SplitAmount, NaNAndInfinityAreNotRounded) {
  const SplitParts nan = SplitAmount(std::nan(""), 2);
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
  double fraction = 75;
  for (std::uint32_t p = 2; p <= MaxPlaces; ++p, fraction *= 10) {
    const SplitParts parts = SplitAmount(7.75, p);
    EXPECT_EQ(parts.wholePart, 7) << "places " << p;
    EXPECT_EQ(parts.fractionValue, fraction) << "places " << p;
  }
}

// The phrase as written into storage with room to spare, of which it may
// fill no more than its length and one word slot.
std::string Phrase(double fraction, std::uint32_t places) {
  char16_t storage[kLongestPhraseUnits + kWordUnits + 8];
  for (char16_t &unit : storage) unit = u'#';
  const std::size_t length = BuildFractionPhrase(fraction, places, storage);
  EXPECT_LE(length, kLongestPhraseUnits);
  if (length > kLongestPhraseUnits) return "<too long>";
  for (std::size_t i = length + kWordUnits; i < sizeof storage / sizeof storage[0]; ++i)
    EXPECT_EQ(storage[i], u'#') << "unit " << i << " past the phrase";
  return std::string(storage, storage + length);
}

TEST(BuildFractionPhrase, DigitsPlaceholdersAndDenominator) {
  EXPECT_EQ(Phrase(45, 2), " and 45 / 100");
  EXPECT_EQ(Phrase(5, 2), " and 05 / 100");
  EXPECT_EQ(Phrase(0, 2), " and xx / 100");
  EXPECT_EQ(Phrase(3, 1), " and 3 / 10");
  EXPECT_EQ(Phrase(0, 10), " and xxxxxxxxxx / 10000000000");
  EXPECT_EQ(Phrase(9999999999, 10), " and 9999999999 / 10000000000");
  EXPECT_EQ(Phrase(1, 10), " and 0000000001 / 10000000000");
  EXPECT_EQ(Phrase(0, MaxPlaces).size(), kLongestPhraseUnits);
}

// The digits are those of a fixed-point conversion of the whole double.
TEST(BuildFractionPhrase, DigitsMatchFixedPointConversion) {
  std::uint64_t state = 88172645463325252u;
  for (int i = 0; i < 20000; ++i) {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    const std::uint32_t places = 1 + state % MaxPlaces;
    const double fraction = static_cast<double>((state >> 8) % 10000000000u) ;
    const double value = std::fmod(fraction, std::stod("1e" + std::to_string(places)));
    if (value == 0) continue;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%0*.0f", static_cast<int>(places), value);
    std::string expected = std::string(" and ") + digits + " / 1" + std::string(places, '0');
    ASSERT_EQ(Phrase(value, places), expected);
  }
}

}  // namespace
}  // namespace roriravedev
