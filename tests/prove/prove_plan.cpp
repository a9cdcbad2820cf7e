#include "prove_plan.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "band_amounts.h"
#include "cheque_styles.h"
#include "double_bits.h"
#include "plain_speller.h"
#include "roriravedev.h"

namespace roriravedev::prove {

using test::Bits;

namespace {

constexpr std::uint32_t LibraryMaxPlaces = RORIRAVEDEV_MAX_PLACES;
constexpr std::uint32_t CentPlaces = 2;

// Below 2^51, times 10^places, the double arithmetic of the split gives the
// exact decimal reading; every whole amount below 2^53 is a double, and a
// whole double below 2^62 spells its exact digits.
constexpr std::uint64_t ExactBelow = std::uint64_t{1} << 51;
constexpr std::uint64_t WholeBelow = std::uint64_t{1} << 53;
constexpr std::uint64_t WholeDoublesBelow = std::uint64_t{1} << 62;

// The last group that every amount below 2^53 can reach: the quadrillions.
constexpr std::uint32_t LastGroupBelow53 = 5;
// The last group below 2^62: the quintillions.
constexpr std::uint32_t LastGroupBelow62 = 6;
// The first group that only whole parts of 16 digits or more reach, and the
// last, the zillions.
constexpr std::uint32_t FirstLongGroup = 5;
constexpr std::uint32_t LastGroup = 12;

// Chunk sizes: a few tens of milliseconds of work each.
std::uint64_t ChunkSize(const Band &band) {
  switch (band.kind) {
    case BandKind::Decimal: return band.decimals == band.places ? 1u << 18 : 1u << 16;
    case BandKind::Doubles: return 1u << 15;
    case BandKind::LongGroups:
    case BandKind::LongSingleGroups:
    case BandKind::LongDrawn: return 1u << 13;
    case BandKind::ChequeGroups: return 1u << 11;
    default: return 1u << 16;
  }
}

double PowerOfTenDouble(std::uint32_t n) {
  double power = 1;
  for (std::uint32_t i = 0; i < n; ++i) power *= 10;  // exact up to 10^22
  return power;
}

std::string Text(std::uint64_t n) { return std::to_string(n); }

// "1 place", "10 places"
std::string Places(std::uint32_t n) { return Text(n) + (n == 1 ? " place" : " places"); }

// How many numbers from `first` to `first + count - 1` are multiples of the stride.
std::uint64_t StrideCount(std::uint64_t first, std::uint64_t count) {
  return (first + count + Stride - 1) / Stride - (first + Stride - 1) / Stride;
}

// Each band's draws are its own: its seed is the run's mixed with its place
// in the plan.
std::uint64_t BandSeed(const Plan &plan, std::uint64_t seed) {
  return Draw(seed, plan.bands.size());
}

void AddBand(Plan &plan, Band band) {
  if (band.count == 0) return;
  const std::size_t index = plan.bands.size();
  const std::uint64_t size = ChunkSize(band);
  for (std::uint64_t from = 0; from < band.count; from += size) {
    const std::uint64_t to = band.count - from < size ? band.count : from + size;
    const std::uint64_t first = StrideNumber(band, from);
    const std::uint64_t amounts = (to - from) + StrideCount(first, to - from);
    plan.chunks.push_back(Chunk{index, from, to, amounts});
    plan.amounts += amounts;
  }
  plan.bands.push_back(std::move(band));
}

Band DecimalBand(BandKind kind, std::string name, std::uint32_t decimals, std::uint32_t places,
                 std::uint64_t count) {
  Band band{std::move(name), kind};
  band.decimals = decimals;
  band.places = places;
  band.count = count;
  return band;
}

// "k / 10^2 with 10 places", or "whole k with 3 places".
std::string MorePlacesName(std::uint32_t decimals, std::uint32_t places) {
  return (decimals == 0 ? "whole k" : "k / 10^" + Text(decimals)) + " with " + Places(places);
}

void AddDecimal(Plan &plan, std::uint32_t decimals, std::uint32_t places, std::uint64_t from,
                std::uint64_t to) {
  if (to <= from) return;
  const std::string name = decimals != places    ? MorePlacesName(decimals, places)
                           : places == CentPlaces ? std::string("cents")
                                                  : "places " + Text(places);
  Band band = DecimalBand(BandKind::Decimal,
                          name + ", k from " + Text(from) + " to " + Text(to - 1), decimals,
                          places, to - from);
  band.first = from;
  AddBand(plan, std::move(band));
}

void AddRandomDecimal(Plan &plan, std::string name, std::uint32_t decimals, std::uint32_t places,
                      std::uint64_t draws, std::uint64_t below, std::uint64_t seed) {
  Band band = DecimalBand(BandKind::RandomDecimal, std::move(name), decimals, places, draws);
  band.limit = below;
  band.seed = BandSeed(plan, seed);
  AddBand(plan, std::move(band));
}

void AddDecimalRanges(Plan &plan, std::uint64_t centsBelow, std::uint64_t othersBelow) {
  AddDecimal(plan, CentPlaces, CentPlaces, 0, centsBelow);
  for (std::uint32_t places = 0; places <= LibraryMaxPlaces; ++places)
    if (places != CentPlaces) AddDecimal(plan, places, places, 0, othersBelow);
}

// The amounts of p decimals spelled with more places than p: every k below
// `every` and `draws` k drawn, k times 10^(places - p) below 2^51.
void AddMorePlaces(Plan &plan, std::uint64_t every, std::uint64_t draws, std::uint64_t seed) {
  for (std::uint32_t decimals = 0; decimals < LibraryMaxPlaces; ++decimals)
    for (std::uint32_t places = decimals + 1; places <= LibraryMaxPlaces; ++places) {
      const std::uint64_t below = (ExactBelow - 1) / PowerOfTen(places - decimals) + 1;
      AddDecimal(plan, decimals, places, 0, std::min(every, below));
      if (draws > 0)
        AddRandomDecimal(plan,
                         MorePlacesName(decimals, places) + ", " + Text(draws) +
                             " k drawn below " + Text(below),
                         decimals, places, draws, below, seed);
    }
}

// The least stride from 10^places / count up that shares no factor with 10:
// `count` steps of it walk every fraction of `places` digits at most once,
// over all of them, so that every place sees every digit.
std::uint64_t FractionStride(std::uint64_t scale, std::uint64_t count) {
  std::uint64_t stride = (scale + count - 1) / count;
  while (stride % 2 == 0 || stride % 5 == 0) ++stride;
  return stride;
}

// For each p from 1 to 10, `most` fractions of p places (all of them when
// there are no more), each with a whole part drawn so that the amount times
// 10^p stays below 2^51.
void AddFractions(Plan &plan, std::uint64_t most, std::uint64_t seed) {
  if (most == 0) return;
  for (std::uint32_t places = 1; places <= LibraryMaxPlaces; ++places) {
    const std::uint64_t scale = PowerOfTen(places);
    Band band{"fraction digits with " + Places(places) + ": ", BandKind::Fractions};
    band.places = band.decimals = places;
    band.count = std::min(most, scale);
    band.stride = FractionStride(scale, band.count);
    band.limit = ExactBelow / scale;
    band.seed = BandSeed(plan, seed);
    band.name += (band.count == scale ? std::string("every fraction")
                                      : Text(band.count) + " on a stride of " + Text(band.stride)) +
                 ", whole parts drawn below " + Text(band.limit);
    AddBand(plan, std::move(band));
  }
}

// "units", "thousands"
std::string GroupName(std::uint32_t group) {
  return group == 0 ? "units" : test::PlainScaleWord(group).substr(1) + "s";
}

// For each group from the thousands to `last`, each value it takes below
// `limit` `times` times, the other groups drawn; the count of places goes
// round 0 to 10.
void AddGroups(Plan &plan, const std::string &what, std::uint64_t limit, std::uint32_t last,
               std::uint64_t times, std::uint64_t seed) {
  if (times == 0) return;
  for (std::uint32_t group = 1; group <= last; ++group) {
    const std::uint64_t values = GroupValues(group, limit);
    Band band{"the " + GroupName(group) + " group of " + what + ": each of its " + Text(values) +
                  " values " + Text(times) + " times, the other groups drawn, places 0 to 10",
              BandKind::Groups};
    band.places = LibraryMaxPlaces;
    band.group = group;
    band.count = values * times;
    band.limit = limit;
    band.seed = BandSeed(plan, seed);
    AddBand(plan, std::move(band));
  }
}

void AddSingleGroups(Plan &plan) {
  Band band{"every whole amount below 2^62 with one non-zero group, places 0 to 10",
            BandKind::SingleGroups};
  band.places = LibraryMaxPlaces;
  band.limit = WholeDoublesBelow;
  band.count = SingleGroupAmounts(band.limit) * (LibraryMaxPlaces + 1);
  AddBand(plan, std::move(band));
}

// The groups and fractions, each value in each place.
void AddDigitsInEveryPlace(Plan &plan, std::uint64_t fractions, std::uint64_t groupTimes,
                           std::uint64_t seed) {
  AddFractions(plan, fractions, seed);
  AddGroups(plan, "amounts below 2^53", WholeBelow, LastGroupBelow53, groupTimes, seed);
  AddGroups(plan, "whole doubles below 2^62", WholeDoublesBelow, LastGroupBelow62, groupTimes,
            seed);
  AddSingleGroups(plan);
}

// Whole parts of 16 to 39 digits: for each group from the units to the
// zillions, each of its values `times` times, and every whole part with one
// non-zero group from the quadrillions up, the count of places going round
// 0 to 10; and `draws` amounts drawn.
void AddLongWholeParts(Plan &plan, std::uint64_t times, std::uint64_t draws,
                       std::uint64_t seed) {
  const std::string what = "whole parts of 16 to 39 digits";
  for (std::uint32_t group = 0; group <= LastGroup && times > 0; ++group) {
    Band band{"the " + GroupName(group) + " group of " + what + ": each of its 1000 values " +
                  Text(times) + " times, the other groups and the fraction drawn, places 0 to 10",
              BandKind::LongGroups};
    band.places = LibraryMaxPlaces;
    band.group = group;
    band.count = 1000 * times;
    band.seed = BandSeed(plan, seed);
    AddBand(plan, std::move(band));
  }
  Band single{"every whole part of 16 to 39 digits with one non-zero group, places 0 to 10",
              BandKind::LongSingleGroups};
  single.places = LibraryMaxPlaces;
  single.group = FirstLongGroup;
  single.count = 999 * (LastGroup + 1 - FirstLongGroup) * (LibraryMaxPlaces + 1);
  AddBand(plan, std::move(single));
  if (draws == 0) return;
  Band drawn{Text(draws) + " amounts drawn with " + what + ", places 0 to 10 and as many " +
                 "decimals or fewer",
             BandKind::LongDrawn};
  drawn.places = LibraryMaxPlaces;
  drawn.count = draws;
  drawn.seed = BandSeed(plan, seed);
  AddBand(plan, std::move(drawn));
}

// The name of the position of Indian groups at `part` (the hundreds group,
// the thousands, the lakhs) of level `level`, by what it counts: "units",
// "thousand", "lakh", "crore", "thousand crore", ..., "crore crore".
std::string IndianPositionName(std::uint32_t level, std::uint32_t part) {
  std::string name = part == 0 ? (level == 0 ? "units" : "") : part == 1 ? "thousand" : "lakh";
  for (std::uint32_t k = 0; k < level; ++k) name += name.empty() ? "crore" : " crore";
  return name;
}

void AddChequeGroupBand(Plan &plan, std::string position, bool indian, std::uint32_t digitAt,
                        std::uint32_t width, std::uint64_t times, std::uint64_t seed) {
  const std::uint64_t values = PositionValues(digitAt, width);
  Band band{"the " + position + " of whole parts of 1 to 39 digits " +
                (indian ? "in Indian groups" : "with British \"and\"") + ": each of its " +
                Text(values) + " values " + Text(times) +
                " times, the other digits and the fraction drawn, places 0 to 10, through the "
                "cheque-line exports",
            BandKind::ChequeGroups};
  band.places = LibraryMaxPlaces;
  band.indian = indian;
  band.digitAt = digitAt;
  band.width = width;
  band.count = values * times;
  band.seed = BandSeed(plan, seed);
  AddBand(plan, std::move(band));
}

// Whole parts of 1 to 39 digits through the cheque-line exports: each value
// of each group of three `times` times, in the styles with British "and";
// and each value of each position of Indian groups (the hundreds group,
// the thousands and the lakhs of each level of seven digits) `times`
// times, in the styles of Indian groups.
void AddChequeGroups(Plan &plan, std::uint64_t times, std::uint64_t seed) {
  if (times == 0) return;
  for (std::uint32_t group = 0; group <= LastGroup; ++group)
    AddChequeGroupBand(plan, GroupName(group) + " group", false, 3 * group, 3, times, seed);
  constexpr std::uint32_t LevelDigits = 7, PartAt[] = {0, 3, 5}, PartWidth[] = {3, 2, 2};
  for (std::uint32_t level = 0; LevelDigits * level < 3 * (LastGroup + 1); ++level)
    for (std::uint32_t part = 0; part < 3; ++part) {
      const std::uint32_t at = LevelDigits * level + PartAt[part];
      if (at < 3 * (LastGroup + 1))
        AddChequeGroupBand(plan, IndianPositionName(level, part) + " position", true, at,
                           PartWidth[part], times, seed);
    }
}

// The `side` doubles below and above `center`, with it.
void AddDoublesAround(Plan &plan, const std::string &name, double center, std::uint64_t side,
                      std::uint32_t places) {
  if (side == 0) return;
  Band band{name + " and " + Text(side) + " doubles on either side, places " + Text(places),
            BandKind::Doubles};
  band.places = places;
  band.first = Bits(center) - side;
  band.count = 2 * side + 1;
  AddBand(plan, std::move(band));
}

// The whole doubles from center - radius to center + radius, each with
// every count of places. They are found by walking out from the center:
// between c / 2 and 2c the distance to c is exact in double arithmetic.
// (Conversions between 64-bit integers and doubles go through x87
// registers on 32-bit x86, whose precision can outlast the conversion.)
void AddWholeDoublesAround(Plan &plan, const std::string &name, double center,
                           std::uint64_t radius) {
  if (radius == 0) return;
  const double infinity = std::numeric_limits<double>::infinity();
  const double distance = static_cast<double>(radius);
  double low = center, high = center;
  while (center - std::nextafter(low, 0.0) <= distance) low = std::nextafter(low, 0.0);
  while (std::nextafter(high, infinity) - center <= distance) high = std::nextafter(high, infinity);
  for (std::uint32_t places = 0; places <= LibraryMaxPlaces; ++places) {
    Band band{"whole doubles within " + Text(radius) + " of " + name + ", places " + Text(places),
              BandKind::Doubles};
    band.places = places;
    band.first = Bits(low);
    band.count = Bits(high) - Bits(low) + 1;
    AddBand(plan, std::move(band));
  }
}

// The edges of the engine's exact shortcuts.
void AddEdges(Plan &plan, std::uint64_t side) {
  for (std::uint32_t places = 0; places <= LibraryMaxPlaces; ++places) {
    const double scale = PowerOfTenDouble(places);
    const std::string over = " / 10^" + Text(places);
    AddDoublesAround(plan, "2^52" + over, 0x1p52 / scale, side, places);
    AddDoublesAround(plan, "2^53" + over, 0x1p53 / scale, side, places);
  }
  AddWholeDoublesAround(plan, "2^53", 0x1p53, side);
  AddWholeDoublesAround(plan, "2^62", 0x1p62, side);
}

// How many times each value of a group or position is taken when the plan
// is cut: fewer, but never none, so that every value is still reached.
std::uint64_t EachValueTimes(std::uint64_t times, std::uint64_t cut) {
  return times / cut > 0 ? times / cut : 1;
}

}  // namespace

Plan FullPlan(std::uint64_t centsBelow, std::uint64_t cut, std::uint64_t seed) {
  Plan plan;
  plan.mode = "full";
  plan.chequeStride = FullChequeStride;
  AddDecimalRanges(plan, centsBelow, 100'000'000 / cut);
  AddEdges(plan, 1'000'000 / cut);
  AddDigitsInEveryPlace(plan, 10'000'000'000 / cut, EachValueTimes(100'000, cut), seed);
  AddMorePlaces(plan, 10'000'000 / cut, 10'000'000 / cut, seed);
  AddLongWholeParts(plan, EachValueTimes(10'000, cut), 10'000'000 / cut, seed);
  AddChequeGroups(plan, EachValueTimes(100, cut), seed);
  return plan;
}

Plan QuickPlan(std::uint64_t cut, std::uint64_t seed) {
  Plan plan;
  plan.mode = "quick";
  plan.chequeStride = QuickChequeStride;
  AddDecimalRanges(plan, 10'000'000 / cut, 1'000'000 / cut);
  const std::uint64_t draws = 1'000'000 / cut;
  if (draws > 0)
    AddRandomDecimal(plan, Text(draws) + " random cents below 10^10", CentPlaces, CentPlaces,
                     draws, 10'000'000'000, seed);
  AddEdges(plan, 10'000 / cut);
  AddDigitsInEveryPlace(plan, 100'000 / cut, EachValueTimes(100, cut), seed);
  AddMorePlaces(plan, 10'000 / cut, 10'000 / cut, seed);
  AddLongWholeParts(plan, EachValueTimes(100, cut), 10'000 / cut, seed);
  // Cut, each value still comes round once in each of its band's styles.
  AddChequeGroups(plan, std::max({10 / cut, std::uint64_t{GroupsStyleCount(false)},
                                  std::uint64_t{GroupsStyleCount(true)}}),
                  seed);
  return plan;
}

Plan RangePlan(std::uint32_t places, std::uint64_t from, std::uint64_t to) {
  Plan plan;
  plan.mode = "range";
  plan.chequeStride = QuickChequeStride;
  AddDecimal(plan, places, places, from, to);
  return plan;
}

}  // namespace roriravedev::prove
