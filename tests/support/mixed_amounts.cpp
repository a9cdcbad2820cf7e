/*
 * Builds a list of test calls from one seeded generator, cycling through five kinds of amount so
 * that they get even shares, then drawing a sign and a count of places for each.
 */
#include "mixed_amounts.h"

#include <cmath>
#include <random>
#include <string>

#include "double_bits.h"

namespace roriravedev::test {
namespace {

double AnyBitPattern(std::mt19937_64 &random) { return FromBits(random()); }

// The double nearest 10 to the power n, the same on every build (the C
// runtimes' pow differ in the last place for some of these).
double PowerOfTen(int n) { return std::stod("1e" + std::to_string(n)); }

double AnyMagnitude(std::mt19937_64 &random) {
  const int exponent = std::uniform_int_distribution<int>(-12, 40)(random);
  const double mantissa = std::uniform_real_distribution<double>(1, 10)(random);
  return mantissa * PowerOfTen(exponent);
}

}  // namespace

std::vector<AmountCall> MixedAmounts(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<std::uint32_t> places(0, 12);
  std::vector<AmountCall> calls;
  calls.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    double value = 0;
    switch (i % 5) {
      case 0: value = AnyBitPattern(random); break;
      case 1: value = AnyMagnitude(random); break;
      case 2: value = std::floor(AnyMagnitude(random)); break;
      // Two decimals plus 0.005 lands on or next to a rounding tie at 2 places, such as 12.34 +
      // 0.005 = 12.345.
      case 3: value = std::floor(AnyMagnitude(random) * 100) / 100 + 0.005; break;
      // The random shift varies the bit length; unshifted, most values would lie close to 2^64.
      case 4: value = static_cast<double>(random() >> (random() % 64)); break;
    }
    if (random() % 3 == 0) value = -value;
    std::uint32_t p = places(random);
    // A draw of 12 becomes -1, -2 or -3, which as unsigned is 4294967295, 4294967294 or
    // 4294967293.
    if (p == 12) p = static_cast<std::uint32_t>(-static_cast<std::int32_t>(random() % 3 + 1));
    calls.push_back({value, p});
  }
  return calls;
}

}  // namespace roriravedev::test
