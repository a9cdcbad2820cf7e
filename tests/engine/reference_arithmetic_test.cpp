// The engine's arithmetic against a plain transcription of the double
// arithmetic that defines the sentence (tests/support/double_arithmetic.h):
// the split with floor, pow and fmod, the group loop with fmod, floor and
// the constant 0.001, the fraction digits of a fixed-point conversion.
// Wherever the engine computes a piece another way (integer digits, say), it
// must give the same piece for every amount and every count of places;
// these amounts reach across the whole range of doubles and both sides of
// every threshold where a shortcut could stop holding.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "double_arithmetic.h"
#include "double_bits.h"
#include "engine_text.h"
#include "test_size.h"
#include "cut_into_groups.h"
#include "split_amount.h"
#include "read_double.h"

namespace roriravedev {
namespace {

// The reference: each operation a double operation, as written.
using test::ReferenceGroups;
using test::ReferenceSentence;
using test::ReferenceSplit;
using test::FromBits;
using test::TwoTo53;
static_assert(test::ReferenceMaxPlaces == MaxPlaces && test::ReferenceMaxGroups == MaxGroups,
              "the reference limits the places and the groups as the engine does");

// ---- The amounts. ----

std::string Describe(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%a (%.17g)", value, value);
  return text;
}

// Equal as the sentence sees them: the same bits, or both a NaN.
bool Same(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Seeded, so that a failure names an amount that fails again.
class Amounts {
 public:
  explicit Amounts(std::uint64_t seed) : random_(seed) {}

  // Any bit pattern: every exponent, the subnormals, the infinities, NaNs.
  double AnyDouble() { return FromBits(random_()); }

  // A random mantissa at a binary exponent from 2^-24 to 2^140: the range
  // where the split rounds and every group count occurs.
  double AnyMagnitude() {
    const int exponent = static_cast<int>(random_() % 165) - 24;
    const double mantissa = 1.0 + static_cast<double>(random_() >> 12) * 0x1p-52;
    return Sign() * std::ldexp(mantissa, exponent);
  }

  // A host's amount: up to 17 digits over 10 to the power 0 to 10, often a
  // tie at the next place or a few units of the last place away from it.
  double Decimal() {
    const std::uint32_t digits = 1 + static_cast<std::uint32_t>(random_() % 17);
    const std::uint32_t places = static_cast<std::uint32_t>(random_() % (MaxPlaces + 1));
    std::uint64_t limit = 1;
    for (std::uint32_t i = 0; i < digits; ++i) limit *= 10;
    const double whole = static_cast<double>(random_() % limit);
    double value = whole / Power(places);
    switch (random_() % 4) {
      case 0: break;
      case 1: value = (whole + 0.5) / Power(places); break;
      default: value = Nudge(value, static_cast<int>(random_() % 7) - 3);
    }
    return Sign() * value;
  }

  // Next to a threshold: 2^53 and its neighbours in the split (2^53 over a
  // power of ten), 2^62 to 2^64 and the powers of ten up to 10^40, give or
  // take a few units of the last place.
  double NearThreshold() {
    double base;
    switch (random_() % 3) {
      case 0: base = TwoTo53; break;
      case 1: base = TwoTo53 / Power(static_cast<std::uint32_t>(random_() % (MaxPlaces + 1))); break;
      default:
        base = random_() % 2 ? std::ldexp(1.0, 62 + static_cast<int>(random_() % 3))
                             : std::pow(10.0, static_cast<double>(random_() % 41));
    }
    return Sign() * Nudge(base, static_cast<int>(random_() % 41) - 20);
  }

 private:
  static double Power(std::uint32_t n) { return std::pow(10.0, static_cast<double>(n)); }

  double Sign() { return random_() % 2 ? -1.0 : 1.0; }

  static double Nudge(double value, int ulps) {
    const double toward = ulps < 0 ? 0.0 : std::numeric_limits<double>::infinity();
    for (int i = ulps < 0 ? -ulps : ulps; i > 0; --i) value = std::nextafter(value, toward);
    return value;
  }

  std::mt19937_64 random_;
};

using Generator = double (Amounts::*)();
const Generator Generators[] = {&Amounts::AnyDouble, &Amounts::AnyMagnitude, &Amounts::Decimal,
                                 &Amounts::NearThreshold};

std::vector<double> SampleAmounts(std::size_t perKind, std::uint64_t seed) {
  Amounts amounts(seed);
  std::vector<double> sample;
  for (Generator generator : Generators)
    for (std::size_t i = 0; i < perKind; ++i) sample.push_back((amounts.*generator)());
  return sample;
}

// ---- The comparisons. ----

TEST(ReferenceArithmetic, SplitMatchesForEveryCountOfPlaces) {
  long rounded = 0, roundedBeyond2To53 = 0;
  const std::vector<double> amounts = SampleAmounts(test::Scaled(50000), 1);
  for (double amount : amounts) {
    const double value = amount >= 0 ? amount : -amount;
    for (std::uint32_t places = 0; places <= MaxPlaces; ++places) {
      const test::ReferenceParts expected = ReferenceSplit(value, places);
      const SplitParts parts = SplitAmount(value, places);
      ASSERT_TRUE(Same(parts.wholePart, expected.wholePart) &&
                  Same(parts.fractionValue, expected.fractionValue))
          << Describe(value) << " places " << places << ": whole " << Describe(parts.wholePart)
          << " fraction " << Describe(parts.fractionValue) << ", expected "
          << Describe(expected.wholePart) << " and " << Describe(expected.fractionValue);
      if (std::floor(value) != value && !std::isnan(value)) {
        ++rounded;
        if (std::floor(value * std::pow(10.0, places) + 0.5) >= TwoTo53) ++roundedBeyond2To53;
      }
    }
  }
  // The sample reaches both sides of the split's own threshold.
  const long checks = static_cast<long>(amounts.size()) * (MaxPlaces + 1);
  EXPECT_GT(rounded - roundedBeyond2To53, checks / 5);
  EXPECT_GT(roundedBeyond2To53, checks / 20);
}

TEST(ReferenceArithmetic, GroupsMatchOverWholeParts) {
  long below2To53 = 0, beyond2To53 = 0;
  std::uint32_t groups[MaxGroups];
  auto check = [&](double wholePart) {
    if (wholePart == 0 || std::isnan(wholePart)) return testing::AssertionSuccess();
    const std::vector<std::uint32_t> expected = ReferenceGroups(wholePart);
    const std::uint32_t count = CutIntoGroups(wholePart, groups);
    (wholePart < TwoTo53 ? below2To53 : beyond2To53) += 1;
    if (std::vector<std::uint32_t>(groups, groups + count) == expected)
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << Describe(wholePart) << ": groups differ";
  };
  const std::vector<double> amounts = SampleAmounts(test::Scaled(50000), 2);
  for (double amount : amounts) {
    const double value = amount >= 0 ? amount : -amount;
    ASSERT_TRUE(check(std::floor(value)));
    if (std::floor(value) == value || std::isnan(value)) continue;
    // A rounded amount: the whole part after rounding to each count of places.
    for (std::uint32_t places = 0; places <= MaxPlaces; ++places)
      ASSERT_TRUE(check(ReferenceSplit(value, places).wholePart));
  }
  // Both sides of 2^53, from where a whole double is no longer every integer.
  EXPECT_GT(below2To53, 2 * static_cast<long>(amounts.size()));
  EXPECT_GT(beyond2To53, static_cast<long>(amounts.size()) / 5);
}

TEST(ReferenceArithmetic, SentenceMatchesForEveryCountOfPlaces) {
  for (double amount : SampleAmounts(test::Scaled(5000), 3)) {
    for (std::uint32_t places : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 0xFFFFFFFFu}) {
      char16_t sentence[SentenceBufferUnits];
      const std::size_t length = WriteDoubleSentence(amount, places, sentence);
      ASSERT_EQ(test::Ascii(sentence, length), ReferenceSentence(amount, places))
          << Describe(amount) << " places " << places;
    }
  }
}

}  // namespace
}  // namespace roriravedev
