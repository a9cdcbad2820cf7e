// The fraction phrase: its digits or placeholders, its denominator, and the
// storage it may fill.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine_text.h"
#include "fraction_phrase.h"

namespace roriravedev {
namespace {

// The phrase of a double fraction as the engine makes it: the digits that
// FractionDigits gives, or the "x"s (no digits) for a zero fraction, written
// by WriteFractionPhrase into storage of which it may fill no more than its
// length and one word slot.
std::string Phrase(double fraction, std::uint32_t places) {
  SCOPED_TRACE(testing::Message() << fraction << " places " << places);
  char16_t digits[MaxPlaces];
  if (fraction != 0) FractionDigits(fraction, places, digits);
  const char16_t *const written = fraction != 0 ? digits : nullptr;
  return test::WrittenText(
      [&](char16_t *storage) { return WriteFractionPhrase(written, places, storage); },
      LongestPhraseUnits, WordUnits);
}

TEST(FractionPhrase, DigitsPlaceholdersAndDenominator) {
  EXPECT_EQ(Phrase(45, 2), " and 45 / 100");
  EXPECT_EQ(Phrase(5, 2), " and 05 / 100");
  EXPECT_EQ(Phrase(0, 2), " and xx / 100");
  EXPECT_EQ(Phrase(3, 1), " and 3 / 10");
  EXPECT_EQ(Phrase(0, 10), " and xxxxxxxxxx / 10000000000");
  EXPECT_EQ(Phrase(9999999999, 10), " and 9999999999 / 10000000000");
  EXPECT_EQ(Phrase(1, 10), " and 0000000001 / 10000000000");
  EXPECT_EQ(Phrase(0, MaxPlaces).size(), LongestPhraseUnits);
}

// The digits are those of a fixed-point conversion of the whole double.
TEST(FractionPhrase, DigitsMatchFixedPointConversion) {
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
