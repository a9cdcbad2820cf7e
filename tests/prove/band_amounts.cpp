#include "band_amounts.h"

#include <algorithm>
#include <string>

namespace roriravedev::prove {
namespace {

// From 2^53 up not every whole number is a double.
constexpr std::uint64_t TwoTo53 = std::uint64_t{1} << 53;

// The whole number `n` (below 2^63) moved onto a double at or below it, but
// no lower than `floor`, which it is at least: down to the nearest double
// when that is no lower, else up to the next one. Up to 2^62 the doubles
// are at most 512 apart, so a group from the thousands up keeps its value
// when `floor` is where its lower groups are 0.
std::uint64_t OntoDouble(std::uint64_t n, std::uint64_t floor) {
  if (n < TwoTo53) return n;
  std::uint64_t apart = 1;
  while ((n >> 53) >= apart) apart <<= 1;
  const std::uint64_t below = n - n % apart;
  return below >= floor ? below : below + apart;
}

// A whole amount as a double: exact, since it is one.
ExactAmount Whole(std::uint64_t whole, std::uint32_t places) {
  return ExactAmount{static_cast<double>(whole), places, whole, 0, 0};
}

// The fractions band: the fraction on the stride, and a whole part drawn
// below the limit, so that k = whole * 10^places + fraction stays below
// limit * 10^places.
ExactAmount FractionAmount(const Band &band, std::uint64_t item) {
  const std::uint64_t scale = PowerOfTen(band.places);
  const std::uint64_t fraction = item * band.stride % scale;
  const std::uint64_t whole = Draw(band.seed, item) % band.limit;
  // k and 10^places are exact doubles, so the quotient is rounded once:
  // the double nearest k / 10^places.
  const double value =
      static_cast<double>(whole * scale + fraction) / static_cast<double>(scale);
  return ExactAmount{value, band.places, whole, fraction, band.places};
}

// The groups band: the group takes its values in turn, the groups above it
// are drawn among those that keep the amount below the limit, and those
// below it too; the count of places goes round 0 to band.places.
ExactAmount GroupAmount(const Band &band, std::uint64_t item) {
  const std::uint64_t unit = PowerOfThousand(band.group);
  const std::uint64_t values = GroupValues(band.group, band.limit);
  const std::uint64_t base = item % values * unit;
  const std::uint64_t highs = (band.limit - 1 - base) / unit / 1000 + 1;
  const std::uint64_t high = Draw(band.seed, 2 * item) % highs * 1000 * unit;
  const std::uint64_t floor = high + base;
  const std::uint64_t lows = std::min(unit, band.limit - floor);
  const std::uint64_t whole = OntoDouble(floor + Draw(band.seed, 2 * item + 1) % lows, floor);
  return Whole(whole, static_cast<std::uint32_t>(item / values % (band.places + 1)));
}

// The single groups band: for each count of places in turn, from the units
// up, 1 to 999 in each group, as far as the limit.
ExactAmount SingleGroupAmount(const Band &band, std::uint64_t item) {
  const std::uint64_t n = item / (band.places + 1);
  return Whole((n % 999 + 1) * PowerOfThousand(static_cast<std::uint32_t>(n / 999)),
               static_cast<std::uint32_t>(item % (band.places + 1)));
}

// The long bands' whole parts span 6 groups (16 digits) to 13 (39).
constexpr std::uint32_t LeastLongGroups = 6;
constexpr std::uint32_t MostGroups = 13;
constexpr std::uint32_t MostPlaces = 10;

// The draws of one amount of a long band, one after another.
struct Draws {
  std::uint64_t seed;  // the amount's own, from the band's
  std::uint64_t next = 0;
  std::uint64_t Below(std::uint64_t bound) { return Draw(seed, next++) % bound; }
};

// `count` digits drawn.
std::string DrawnDigits(Draws &draws, std::size_t count) {
  std::string digits(count, '0');
  for (char &digit : digits) digit = static_cast<char>('0' + draws.Below(10));
  return digits;
}

// The digits of the groups, groups[0] the units, with no leading zero.
std::string GroupDigits(const unsigned *groups, std::uint32_t count) {
  std::string digits;
  for (std::uint32_t g = count; g-- > 0;) {
    const std::string group = std::to_string(groups[g]);
    if (!digits.empty()) digits.append(3 - group.size(), '0');
    if (!digits.empty() || groups[g] != 0) digits += group;
  }
  return digits;
}

// The long groups band: the group takes its 1000 values in turn, the count
// of places goes round 0 to band.places, and the whole part spans a drawn
// count of groups, from 6 or the group's own up (one more when it holds 0
// below the zillions, so that the group is not the top one), its other
// groups drawn, the highest of them from 1; the fraction's places digits
// are drawn.
DigitAmount LongGroupAmount(const Band &band, std::uint64_t item) {
  Draws draws{Draw(band.seed, item)};
  const auto value = static_cast<unsigned>(item % 1000);
  const auto places = static_cast<std::uint32_t>(item / 1000 % (band.places + 1));
  const std::uint32_t least = std::min(
      std::max(band.group + (value == 0 ? 2 : 1), LeastLongGroups), MostGroups);
  const auto count = static_cast<std::uint32_t>(least + draws.Below(MostGroups + 1 - least));
  const std::uint32_t highest = count - 1 != band.group ? count - 1 : count - 2;
  unsigned groups[MostGroups];
  for (std::uint32_t g = 0; g < count; ++g)
    groups[g] = g == band.group ? value
                : g == highest  ? static_cast<unsigned>(1 + draws.Below(999))
                                : static_cast<unsigned>(draws.Below(1000));
  return DigitAmount{GroupDigits(groups, count), DrawnDigits(draws, places), places};
}

// The long single groups band: for each count of places in turn, 1 to 999
// in each group from band.group up to the zillions.
DigitAmount LongSingleGroupAmount(const Band &band, std::uint64_t item) {
  const std::uint64_t n = item / (band.places + 1);
  const std::string value = std::to_string(n % 999 + 1);
  const auto group = static_cast<std::size_t>(band.group + n / 999);
  return DigitAmount{value + std::string(3 * group, '0'), "",
                     static_cast<std::uint32_t>(item % (band.places + 1))};
}

// The long drawn band: 16 to 39 digits drawn, the first not 0; places from
// 0 to 10, and that many decimals or fewer, all drawn.
DigitAmount LongDrawnAmount(const Band &band, std::uint64_t item) {
  Draws draws{Draw(band.seed, item)};
  constexpr std::uint32_t LeastDigits = 3 * (LeastLongGroups - 1) + 1;
  const std::size_t digits = LeastDigits + draws.Below(3 * MostGroups + 1 - LeastDigits);
  const auto places = static_cast<std::uint32_t>(draws.Below(MostPlaces + 1));
  const std::size_t decimals = draws.Below(places + 1);
  std::string whole = std::to_string(1 + draws.Below(9)) + DrawnDigits(draws, digits - 1);
  return DigitAmount{std::move(whole), DrawnDigits(draws, decimals), places};
}

// Whole parts of cheque groups bands span 1 to 39 digits.
constexpr std::uint32_t MostDigits = 3 * MostGroups;

std::size_t DigitCount(std::uint64_t n) { return std::to_string(n).size(); }

// A cheque groups band: the position takes its values in turn, the count
// of places goes round 0 to band.places, and the whole part's length is
// drawn among those that hold the value at its place: the value's own
// digits as the top ones, or any length past the position (the top digit
// drawn from 1); none for a 0 that the 39 digits leave no room above,
// which is a whole part that stops below the position. The other digits
// and the fraction's places digits are drawn.
DigitAmount ChequeGroupAmount(const Band &band, std::uint64_t item) {
  Draws draws{Draw(band.seed, item)};
  const std::uint64_t value = PositionValue(band, item);
  const auto places = static_cast<std::uint32_t>(PositionTime(band, item) % (band.places + 1));
  const std::uint32_t above = std::min(band.digitAt + band.width, MostDigits);
  const std::size_t own = value != 0 ? 1 : 0, past = MostDigits - above;
  std::size_t length = band.digitAt;
  if (own + past > 0) {
    const std::size_t choice = draws.Below(own + past);
    length = choice < own ? band.digitAt + DigitCount(value) : above + 1 + (choice - own);
  }
  std::string whole(length, '0');
  for (std::size_t i = 0; i < length; ++i) {
    char &digit = whole[length - 1 - i];  // i digits from the units
    if (i >= band.digitAt && i < above) {
      std::uint64_t rest = value;
      for (std::size_t d = band.digitAt; d < i; ++d) rest /= 10;
      digit = static_cast<char>('0' + rest % 10);
    } else {
      digit = static_cast<char>(i + 1 == length ? '1' + draws.Below(9) : '0' + draws.Below(10));
    }
  }
  return DigitAmount{std::move(whole), DrawnDigits(draws, places), places};
}

}  // namespace

std::uint64_t PositionValues(std::uint32_t digitAt, std::uint32_t width) {
  return PowerOfTen(std::min(width, MostDigits - digitAt));
}

std::uint64_t PositionValue(const Band &band, std::uint64_t item) {
  return item % PositionValues(band.digitAt, band.width);
}

std::uint64_t PositionTime(const Band &band, std::uint64_t item) {
  return item / PositionValues(band.digitAt, band.width);
}

std::uint64_t PowerOfTen(std::uint32_t n) {
  std::uint64_t power = 1;
  while (n-- > 0) power *= 10;
  return power;
}

std::uint64_t PowerOfThousand(std::uint32_t n) { return PowerOfTen(3 * n); }

std::uint64_t Draw(std::uint64_t seed, std::uint64_t item) {
  std::uint64_t z = seed + (item + 1) * 0x9E3779B97F4A7C15u;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

std::uint64_t DecimalK(const Band &band, std::uint64_t item) {
  return band.kind == BandKind::RandomDecimal ? Draw(band.seed, item) % band.limit
                                              : band.first + item;
}

ExactAmount BandAmount(const Band &band, std::uint64_t item) {
  switch (band.kind) {
    case BandKind::Fractions: return FractionAmount(band, item);
    case BandKind::Groups: return GroupAmount(band, item);
    default: return SingleGroupAmount(band, item);
  }
}

DigitAmount LongAmount(const Band &band, std::uint64_t item) {
  switch (band.kind) {
    case BandKind::LongGroups: return LongGroupAmount(band, item);
    case BandKind::LongSingleGroups: return LongSingleGroupAmount(band, item);
    case BandKind::ChequeGroups: return ChequeGroupAmount(band, item);
    default: return LongDrawnAmount(band, item);
  }
}

std::uint64_t GroupValues(std::uint32_t group, std::uint64_t limit) {
  return std::min<std::uint64_t>(1000, (limit - 1) / PowerOfThousand(group) + 1);
}

std::uint64_t SingleGroupAmounts(std::uint64_t limit) {
  std::uint64_t count = 0;
  for (std::uint32_t group = 0; group <= 6 && PowerOfThousand(group) < limit; ++group)
    count += std::min<std::uint64_t>(999, (limit - 1) / PowerOfThousand(group));
  return count;
}

}  // namespace roriravedev::prove
