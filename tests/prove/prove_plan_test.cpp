// The quick slice reaches what the plan claims, counted over its amounts:
// every digit in every place of the fraction for each count of places,
// every value of every group with every count of places, every amount with
// one non-zero group, and the amounts of p decimals with more places than
// p; and each stays inside the range where its expected sentence holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

#include "band_amounts.h"
#include "prove_plan.h"

namespace roriravedev::prove {
namespace {

constexpr std::uint32_t MostPlaces = 10;
constexpr std::uint64_t TwoTo51 = std::uint64_t{1} << 51;
constexpr std::uint64_t TwoTo53 = std::uint64_t{1} << 53;
constexpr std::uint64_t TwoTo62 = std::uint64_t{1} << 62;

const Plan &Quick() {
  static const Plan plan = QuickPlan(1, 20261222);
  return plan;
}

std::vector<const Band *> BandsOf(BandKind kind, std::uint64_t limit = 0) {
  std::vector<const Band *> bands;
  for (const Band &band : Quick().bands)
    if (band.kind == kind && (limit == 0 || band.limit == limit)) bands.push_back(&band);
  return bands;
}

// The amount is the double of its whole part exactly.
bool IsItsDouble(const ExactAmount &a) {
  return a.value == static_cast<double>(a.whole) && static_cast<std::uint64_t>(a.value) == a.whole;
}

TEST(QuickPlanReach, EveryDigitInEveryPlaceOfTheFraction) {
  // (places, place counted from the last, digit)
  std::set<std::tuple<std::uint32_t, std::uint32_t, std::uint64_t>> seen;
  for (const Band *band : BandsOf(BandKind::Fractions))
    for (std::uint64_t item = 0; item < band->count; ++item) {
      const ExactAmount a = BandAmount(*band, item);
      const std::uint64_t scale = PowerOfTen(a.places);
      ASSERT_LT(a.fraction, scale);
      ASSERT_LT(a.whole, TwoTo51 / scale) << "k = whole * 10^places + fraction below 2^51";
      std::uint64_t rest = a.fraction;
      for (std::uint32_t place = 0; place < a.places; ++place, rest /= 10)
        seen.emplace(a.places, place, rest % 10);
    }
  for (std::uint32_t places = 1; places <= MostPlaces; ++places)
    for (std::uint32_t place = 0; place < places; ++place)
      for (std::uint64_t digit = 0; digit < 10; ++digit)
        EXPECT_TRUE(seen.count({places, place, digit}))
            << "digit " << digit << " at place " << place << " of " << places << " places";
}

// Every value of every group from the thousands to `last`, as far as the
// limit reaches, with every count of places.
void ExpectEveryGroupValue(std::uint64_t limit, std::uint32_t last) {
  // (group, value, places)
  std::set<std::tuple<std::uint32_t, std::uint64_t, std::uint32_t>> seen;
  for (const Band *band : BandsOf(BandKind::Groups, limit))
    for (std::uint64_t item = 0; item < band->count; ++item) {
      const ExactAmount a = BandAmount(*band, item);
      ASSERT_LT(a.whole, limit);
      ASSERT_TRUE(IsItsDouble(a)) << a.whole;
      ASSERT_EQ(a.fraction, 0u);
      seen.emplace(band->group, a.whole / PowerOfThousand(band->group) % 1000, a.places);
    }
  for (std::uint32_t group = 1; group <= last; ++group)
    for (std::uint64_t value = 0; value < 1000 && value * PowerOfThousand(group) < limit; ++value)
      for (std::uint32_t places = 0; places <= MostPlaces; ++places)
        EXPECT_TRUE(seen.count({group, value, places}))
            << value << " in group " << group << " with " << places << " places, below " << limit;
}

TEST(QuickPlanReach, EveryGroupValueInEveryGroupBelow2To53) {
  ExpectEveryGroupValue(TwoTo53, 5);
}

TEST(QuickPlanReach, EveryGroupValueInEveryGroupOfTheWholeDoublesBelow2To62) {
  ExpectEveryGroupValue(TwoTo62, 6);
}

TEST(QuickPlanReach, EveryAmountWithOneNonZeroGroup) {
  std::set<std::pair<std::uint64_t, std::uint32_t>> seen;
  for (const Band *band : BandsOf(BandKind::SingleGroups))
    for (std::uint64_t item = 0; item < band->count; ++item) {
      const ExactAmount a = BandAmount(*band, item);
      ASSERT_TRUE(IsItsDouble(a)) << a.whole;
      seen.emplace(a.whole, a.places);
    }
  std::size_t expected = 0;
  // The quintillions are the last group below 2^62.
  for (std::uint32_t group = 0; group <= 6; ++group)
    for (std::uint64_t value = 1, unit = PowerOfThousand(group);
         value < 1000 && value * unit < TwoTo62; ++value)
      for (std::uint32_t places = 0; places <= MostPlaces; ++places, ++expected)
        EXPECT_TRUE(seen.count({value * unit, places})) << value * unit << ", " << places;
  EXPECT_EQ(seen.size(), expected);
}

TEST(QuickPlanReach, EveryCountOfDecimalsWithEveryCountOfMorePlacesInsideTheBound) {
  // (decimals, places, drawn)
  std::set<std::tuple<std::uint32_t, std::uint32_t, bool>> seen;
  for (BandKind kind : {BandKind::Decimal, BandKind::RandomDecimal})
    for (const Band *band : BandsOf(kind)) {
      if (band->decimals == band->places) continue;
      ASSERT_LT(band->decimals, band->places);
      const std::uint64_t scale = PowerOfTen(band->places - band->decimals);
      for (std::uint64_t item = 0; item < band->count; ++item)
        ASSERT_LE(DecimalK(*band, item), (TwoTo51 - 1) / scale)
            << band->name << ": k times 10^(places - decimals) below 2^51";
      seen.emplace(band->decimals, band->places, kind == BandKind::RandomDecimal);
    }
  for (std::uint32_t decimals = 0; decimals < MostPlaces; ++decimals)
    for (std::uint32_t places = decimals + 1; places <= MostPlaces; ++places)
      for (bool drawn : {false, true})
        EXPECT_TRUE(seen.count({decimals, places, drawn}))
            << decimals << " decimals with " << places << " places, drawn " << drawn;
}

}  // namespace
}  // namespace roriravedev::prove
