// An oracle that nobody here wrote: ICU's en-US spellout
// (icu::RuleBasedNumberFormat with URBNF_SPELLOUT) of the same integer.
// ICU writes whole numbers exactly as this library does: no "and" inside the
// number, a hyphen between tens and units, no commas, the same scale words up
// to quadrillion (which is all that lies below 2^53). The differences are
// intended and each is stated where it applies:
// - a negative amount opens with "negative ", where ICU says "minus ";
// - a negative amount whose whole part rounds to zero keeps its sign when a
//   fraction phrase follows ("negative zero and 40 / 100"); ICU has no
//   negative zero;
// - ICU spells no fraction phrase: for amounts with places only the words
//   before " and " are compared, with ICU's spelling of the whole part that
//   this library's rounding produced.
#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "block_text.h"
#include "double_bits.h"
#include "windows_types.h"
#include "split_amount.h"
#include "test_size.h"

namespace roriravedev {
namespace {

// 2^53 as an integer.
constexpr auto TwoTo53 = static_cast<std::int64_t>(test::TwoTo53);

class IcuSpellout {
 public:
  IcuSpellout() : format_(icu::URBNF_SPELLOUT, icu::Locale("en", "US"), status_) {}
  bool Ready() const { return U_SUCCESS(status_); }
  const char *Status() const { return u_errorName(status_); }

  std::string Spell(std::int64_t n) {
    icu::UnicodeString spelled;
    format_.format(static_cast<int64_t>(n), spelled);
    std::string text;
    spelled.toUTF8String(text);
    return text;
  }

 private:
  UErrorCode status_ = U_ZERO_ERROR;
  icu::RuleBasedNumberFormat format_;
};

// ICU says "minus " where this library says "negative ".
std::string AsOurSign(std::string icu) {
  const std::string minus = "minus ";
  if (icu.compare(0, minus.size(), minus) == 0) icu.replace(0, minus.size(), "negative ");
  return icu;
}

class IcuOracle : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(icu_.Ready()) << "ICU spellout: " << icu_.Status(); }

  // Both exports give ICU's words for the whole amount n, places 0.
  void ExpectWholeAmount(std::int64_t n) {
    const std::string expected = AsOurSign(icu_.Spell(n));
    const double value = static_cast<double>(n);
    ASSERT_EQ(test::TakeWideBlockText(TranslateNumberToWordsUnicode(value, 0, 0)), expected) << n;
    ASSERT_EQ(test::TakeNarrowBlockText(TranslateNumberToWords(value, 0, 0)), expected) << n;
  }

  IcuSpellout icu_;
};

TEST_F(IcuOracle, EveryGroup) {
  for (std::int64_t n = 0; n <= 999; ++n) ExpectWholeAmount(n);
}

// Every power of ten and its neighbours, the largest of each count of bits,
// and the ends of the range.
TEST_F(IcuOracle, BoundariesOfEveryMagnitude) {
  for (std::int64_t p = 1; p <= TwoTo53; p *= 10) {
    for (std::int64_t n : {p - 1, p, p + 1, 2 * p - 1, 9 * p}) {
      if (n < TwoTo53) ExpectWholeAmount(n);
    }
  }
  for (int bits = 1; bits <= 53; ++bits) {
    ExpectWholeAmount((std::int64_t{1} << bits) - 1);
    ExpectWholeAmount(std::int64_t{1} << (bits - 1));
  }
  ExpectWholeAmount(TwoTo53 - 1);
  // Negative whole amounts: "negative " where ICU says "minus ".
  ExpectWholeAmount(-1);
  ExpectWholeAmount(-(TwoTo53 - 1));
}

// A million random integers below 2^53: the count of decimal digits is drawn
// first, so that every magnitude gets its share; one in eight is negative.
TEST_F(IcuOracle, RandomIntegersOfEveryMagnitude) {
  std::mt19937_64 random(53);
  std::uniform_int_distribution<int> digits(1, 16);
  const std::size_t count = test::Scaled(1000000);
  for (std::size_t i = 0; i < count; ++i) {
    const int d = digits(random);
    const std::int64_t low = d == 1 ? 0 : static_cast<std::int64_t>(std::pow(10.0, d - 1));
    const std::int64_t high =
        d == 16 ? TwoTo53 - 1 : static_cast<std::int64_t>(std::pow(10.0, d)) - 1;
    std::int64_t n = std::uniform_int_distribution<std::int64_t>(low, high)(random);
    if (random() % 8 == 0) n = -n;
    ExpectWholeAmount(n);
  }
}

// Amounts with 1 to 10 places: the words before the fraction phrase are
// ICU's spelling of the whole part that the rounding produced, which is the
// amount's own whole part or, when the fraction carries, the next one.
TEST_F(IcuOracle, WholePartOfAmountsWithPlaces) {
  std::mt19937_64 random(10);
  std::uniform_int_distribution<int> digits(1, 16);
  std::uniform_int_distribution<std::uint32_t> placesDraw(1, MaxPlaces);
  std::uniform_real_distribution<double> fraction(0, 1);
  const std::size_t count = test::Scaled(200000);
  for (std::size_t i = 0; i < count; ++i) {
    const int d = digits(random);
    const std::int64_t high =
        d == 16 ? TwoTo53 - 1 : static_cast<std::int64_t>(std::pow(10.0, d)) - 1;
    const std::int64_t whole = std::uniform_int_distribution<std::int64_t>(0, high)(random);
    const std::uint32_t places = placesDraw(random);
    // Every fourth amount lies just below a whole unit, where the rounding
    // carries.
    const double part = i % 4 == 0 ? 1 - fraction(random) * 1e-9 : fraction(random);
    double value = static_cast<double>(whole) + part;
    if (!(value < static_cast<double>(TwoTo53))) continue;
    const bool negative = random() % 8 == 0;

    const SplitParts parts = SplitAmount(value, places);
    const double floorValue = std::floor(value);
    ASSERT_TRUE(parts.wholePart == floorValue || parts.wholePart == floorValue + 1)
        << value << " places " << places << " whole part " << parts.wholePart;
    const auto rounded = static_cast<std::int64_t>(parts.wholePart);

    std::string expected = icu_.Spell(rounded);
    // "negative " where ICU says "minus "; and a negative amount that rounds
    // to zero keeps its sign before its fraction phrase, where ICU has none.
    if (negative) expected = "negative " + expected;
    if (negative) value = -value;

    const std::string sentence =
        test::TakeWideBlockText(TranslateNumberToWordsUnicode(value, places, 0));
    const std::size_t phrase = sentence.find(" and ");
    ASSERT_NE(phrase, std::string::npos) << sentence;
    ASSERT_EQ(sentence.substr(0, phrase), expected) << value << " places " << places;
    // The phrase that follows holds exactly `places` digits over 1 and
    // `places` zeros.
    ASSERT_EQ(sentence.size() - phrase, 5 + places + 4 + places) << sentence;
  }
}

}  // namespace
}  // namespace roriravedev
