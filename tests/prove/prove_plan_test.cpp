// The quick slice reaches what the plan claims, counted over its amounts:
// every digit in every place of the fraction for each count of places,
// every value of every group with every count of places, every amount with
// one non-zero group, and the amounts of p decimals with more places than
// p; of the whole parts of 16 to 39 digits, every value of every group to
// the zillions with every count of places, every one with a single
// non-zero group, and every length and count of decimals drawn; each stays
// inside the range where its expected sentence holds; the text that the
// decimal exports are given is the amount's own; the styles that the
// cheque-line exports are given use every key with each of its values, and
// meet both widths, lines and each refusal over the quick slice; and
// through them every value of every position of Indian groups and of every
// group of three, and British "and" in every place where it can stand.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "amount_text.h"
#include "band_amounts.h"
#include "cheque_styles.h"
#include "plain_cheque_lines.h"
#include "prove_plan.h"

namespace roriravedev::prove {
namespace {

constexpr std::uint32_t MostPlaces = 10;
constexpr std::uint32_t LastGroup = 12;  // the zillions
constexpr std::size_t LeastLongDigits = 16, MostLongDigits = 39;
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

// The value of group `group` (0 for the units) of a whole part's digits.
unsigned GroupOf(const std::string &digits, std::uint32_t group) {
  if (digits.size() <= 3 * group) return 0;
  const std::size_t end = digits.size() - 3 * group, start = end > 3 ? end - 3 : 0;
  return static_cast<unsigned>(std::stoul(digits.substr(start, end - start)));
}

// Digits only, and as many as a long whole part has, with no leading zero.
void ExpectLongWholePart(const DigitAmount &a) {
  ASSERT_GE(a.whole.size(), LeastLongDigits) << a.whole;
  ASSERT_LE(a.whole.size(), MostLongDigits) << a.whole;
  ASSERT_NE(a.whole[0], '0') << a.whole;
  ASSERT_EQ(a.whole.find_first_not_of("0123456789"), std::string::npos) << a.whole;
  ASSERT_LE(a.places, MostPlaces);
  ASSERT_LE(a.fraction.size(), a.places);
  ASSERT_EQ(a.fraction.find_first_not_of("0123456789"), std::string::npos) << a.fraction;
}

TEST(QuickPlanReach, EveryGroupValueInEveryGroupOfTheLongWholeParts) {
  // (group, value, places)
  std::set<std::tuple<std::uint32_t, unsigned, std::uint32_t>> seen;
  for (const Band *band : BandsOf(BandKind::LongGroups))
    for (std::uint64_t item = 0; item < band->count; ++item) {
      const DigitAmount a = LongAmount(*band, item);
      ExpectLongWholePart(a);
      ASSERT_EQ(a.fraction.size(), a.places);
      seen.emplace(band->group, GroupOf(a.whole, band->group), a.places);
    }
  for (std::uint32_t group = 0; group <= LastGroup; ++group)
    for (unsigned value = 0; value < 1000; ++value)
      for (std::uint32_t places = 0; places <= MostPlaces; ++places)
        EXPECT_TRUE(seen.count({group, value, places}))
            << value << " in group " << group << " with " << places << " places";
}

TEST(QuickPlanReach, EveryLongWholePartWithOneNonZeroGroup) {
  std::set<std::pair<std::string, std::uint32_t>> seen;
  for (const Band *band : BandsOf(BandKind::LongSingleGroups))
    for (std::uint64_t item = 0; item < band->count; ++item) {
      const DigitAmount a = LongAmount(*band, item);
      ExpectLongWholePart(a);
      ASSERT_EQ(a.fraction, "");
      seen.emplace(a.whole, a.places);
    }
  std::size_t expected = 0;
  // From the quadrillions, whose 1 has 16 digits, to the zillions.
  for (std::uint32_t group = 5; group <= LastGroup; ++group)
    for (unsigned value = 1; value < 1000; ++value)
      for (std::uint32_t places = 0; places <= MostPlaces; ++places, ++expected) {
        const std::string whole = std::to_string(value) + std::string(3 * group, '0');
        EXPECT_TRUE(seen.count({whole, places})) << whole << ", " << places;
      }
  EXPECT_EQ(seen.size(), expected);
}

TEST(QuickPlanReach, EveryLengthAndEveryCountOfDecimalsOfTheLongDrawnAmounts) {
  std::set<std::size_t> lengths;
  std::set<std::pair<std::uint32_t, std::size_t>> decimals;  // (places, decimals)
  for (const Band *band : BandsOf(BandKind::LongDrawn))
    for (std::uint64_t item = 0; item < band->count; ++item) {
      const DigitAmount a = LongAmount(*band, item);
      ExpectLongWholePart(a);
      lengths.insert(a.whole.size());
      decimals.emplace(a.places, a.fraction.size());
    }
  for (std::size_t length = LeastLongDigits; length <= MostLongDigits; ++length)
    EXPECT_TRUE(lengths.count(length)) << length << " digits";
  for (std::uint32_t places = 0; places <= MostPlaces; ++places)
    for (std::size_t count = 0; count <= places; ++count)
      EXPECT_TRUE(decimals.count({places, count})) << count << " decimals, " << places << " places";
}

// The digits before and after the point of a text that holds one point at
// most and digits otherwise.
bool SplitText(const std::string &text, std::string &whole, std::string &fraction) {
  const std::size_t point = text.find('.');
  whole = text.substr(0, point);
  fraction = point == std::string::npos ? "" : text.substr(point + 1);
  return !whole.empty() && whole.find_first_not_of("0123456789") == std::string::npos &&
         fraction.find_first_not_of("0123456789") == std::string::npos &&
         (point == std::string::npos || !fraction.empty());
}

std::string Digits(std::uint64_t n, std::size_t width) {
  std::string digits = std::to_string(n);
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

// The text of each amount of every band that the decimal exports take, the
// first and the last thousand of each: the whole part with no leading zero,
// a point and the amount's decimals when it has any.
TEST(QuickPlanReach, TheDecimalExportsAreGivenTheAmountsOwnText) {
  for (const Band &band : Quick().bands) {
    if (band.kind == BandKind::Doubles) continue;
    for (std::uint64_t item = 0; item < band.count; ++item) {
      if (item == 1000 && band.count > 2000) item = band.count - 1000;
      const std::string text = BandText(band, item);
      std::string whole, fraction, expectedWhole, expectedFraction;
      ASSERT_TRUE(SplitText(text, whole, fraction)) << band.name << ": " << text;
      if (band.kind == BandKind::Decimal || band.kind == BandKind::RandomDecimal) {
        const std::uint64_t k = DecimalK(band, item), scale = PowerOfTen(band.decimals);
        expectedWhole = std::to_string(k / scale);
        expectedFraction = band.decimals == 0 ? "" : Digits(k % scale, band.decimals);
      } else if (band.kind >= BandKind::LongGroups) {
        const DigitAmount a = LongAmount(band, item);
        expectedWhole = a.whole;
        expectedFraction = a.fraction;
      } else {
        const ExactAmount a = BandAmount(band, item);
        expectedWhole = std::to_string(a.whole);
        expectedFraction = a.decimals == 0 ? "" : Digits(a.fraction, a.decimals);
        ASSERT_TRUE(a.decimals == 0 || a.decimals == a.places) << band.name;
      }
      ASSERT_EQ(whole, expectedWhole) << band.name << ", amount " << item;
      ASSERT_EQ(fraction, expectedFraction) << band.name << ", amount " << item;
    }
  }
}

// The items of a style.
std::vector<std::string> Items(const std::string &style) {
  std::vector<std::string> items;
  for (std::size_t start = 0; start < style.size();) {
    const std::size_t end = std::min(style.find(';', start), style.size());
    items.push_back(style.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

// Between them the styles give every key each of its values (a unit and a
// minor unit of two forms and of one, one line and several), and the empty
// style is the first.
TEST(ChequeStyles, UseEveryKeyWithEachOfItsValues) {
  std::set<std::string> seen;
  ASSERT_EQ(std::string(ChequeStyles[0]), "");
  for (std::size_t style = 0; style < ChequeStyleCount; ++style)
    for (const std::string &item : Items(ChequeStyles[style])) {
      const std::size_t equals = item.find('=');
      const std::string key = item.substr(0, equals), value = item.substr(equals + 1);
      if (key == "unit" || key == "minor")
        seen.insert(key + (value.find('/') == std::string::npos ? " one form" : " two forms"));
      else if (key == "width")
        seen.insert(value.find(',') == std::string::npos ? "one line" : "several lines");
      else if (key == "prefix" || key == "fill")
        seen.insert(key);
      else
        seen.insert(item);
    }
  for (const char *expected :
       {"case=lower", "case=upper", "case=first", "case=title", "unit one form", "unit two forms",
        "minor one form", "minor two forms", "prefix", "fraction=spaced", "fraction=slash",
        "fraction=words", "zero=xx", "zero=00", "zero=no", "zero=omit", "only", "one line",
        "several lines", "fill", "and=us", "and=british", "groups=international",
        "groups=indian"})
    EXPECT_TRUE(seen.count(expected)) << expected;
}

// Over the quick slice every style meets both widths, and the plain maker
// of the lines gives lines and each refusal: the fit's two kinds, the
// style's, and the amount's of every negation.
TEST(QuickPlanReach, EveryChequeStyleInBothWidthsWithLinesAndEachRefusal) {
  const Plan &plan = Quick();
  std::set<std::pair<std::size_t, host::TextWidth>> met;
  std::set<std::string> outcomes;
  std::size_t negated = 0;
  for (const Band &band : plan.bands)
    for (std::uint64_t item = 0; item < band.count; ++item) {
      if (!ThroughCheques(plan, band, item)) continue;
      const ChequeChoice choice = ChequeChoiceOf(plan, band, item);
      met.emplace(choice.style, choice.width);
      const std::string text = BandText(band, item);
      const test::PlainCheque cheque =
          test::PlainChequeLines(text.c_str(), band.places, ChequeStyles[choice.style]);
      const std::string made = test::BytesOf(cheque.text);
      if (cheque.outcome == test::ChequeOutcome::Lines)
        outcomes.insert("lines");
      else if (made.rfind("fit: \"", 0) == 0)
        outcomes.insert("fit: a word longer than its line");
      else if (made.rfind("fit: the words need more", 0) == 0)
        outcomes.insert("fit: more lines");
      else
        outcomes.insert(made);
      if (StrideNumber(band, item) % Stride == 0) {
        ++negated;
        const test::PlainCheque refused =
            test::PlainChequeLines(("-" + text).c_str(), band.places, ChequeStyles[choice.style]);
        ASSERT_EQ(test::BytesOf(refused.text), "amount: a cheque carries no negative amount");
      }
    }
  for (std::size_t style = 0; style < ChequeStyleCount; ++style)
    for (const host::TextWidth width : {host::TextWidth::Wide, host::TextWidth::Narrow})
      EXPECT_TRUE(met.count({style, width})) << ChequeStyles[style];
  for (const char *expected : {"lines", "fit: a word longer than its line", "fit: more lines",
                               "style: \"fill\" needs \"width\""})
    EXPECT_TRUE(outcomes.count(expected)) << expected;
  EXPECT_GT(negated, 0u);
}

// The places that the amount at `item` of a band that the decimal exports
// take is spelled with.
std::uint32_t ItemPlaces(const Band &band, std::uint64_t item) {
  if (band.kind == BandKind::Decimal || band.kind == BandKind::RandomDecimal) return band.places;
  if (band.kind >= BandKind::LongGroups) return LongAmount(band, item).places;
  return BandAmount(band, item).places;
}

bool HasItem(const std::string &style, const std::string &item) {
  for (const std::string &given : Items(style))
    if (given == item) return true;
  return false;
}

// The value of `width` digits of `digits` from `at` digits before its end
// (0 for the units), 0 past its first digit.
unsigned DigitsValue(const std::string &digits, std::uint32_t at, std::uint32_t width) {
  unsigned value = 0;
  for (std::uint32_t i = at + width; i-- > at;)
    value = value * 10 + (i < digits.size() ? digits[digits.size() - 1 - i] - '0' : 0);
  return value;
}

// Each cheque groups band's amounts go through the cheque-line exports in
// the styles of its groups, and its position takes every value of it, each
// with every style of those groups and in both widths, so that between the
// bands every position of Indian groups (the hundreds group, thousands and
// lakhs of each level of seven digits up to 39 digits, the top level's
// thousands one digit) and every group of three, with British "and", meet
// every value.
TEST(QuickPlanReach, EveryValueOfEveryPositionOfTheChequeGroups) {
  const Plan &plan = Quick();
  // (Indian, the position's lowest digit, value)
  std::set<std::tuple<bool, std::uint32_t, unsigned>> seen;
  std::set<std::tuple<bool, std::uint32_t, unsigned, std::size_t>> styles;
  std::set<std::tuple<bool, std::uint32_t, host::TextWidth>> widths;
  for (const Band *band : BandsOf(BandKind::ChequeGroups))
    for (std::uint64_t item = 0; item < band->count; ++item) {
      const DigitAmount a = LongAmount(*band, item);
      ASSERT_FALSE(a.whole.empty());
      ASSERT_LE(a.whole.size(), MostLongDigits) << a.whole;
      ASSERT_NE(a.whole[0], '0') << a.whole;
      ASSERT_EQ(a.fraction.size(), a.places);
      ASSERT_TRUE(ThroughCheques(plan, *band, item));
      const ChequeChoice choice = ChequeChoiceOf(plan, *band, item);
      const std::string style = ChequeStyles[choice.style];
      ASSERT_EQ(HasItem(style, "groups=indian"), band->indian) << style;
      if (!band->indian) {
        ASSERT_TRUE(HasItem(style, "and=british")) << style;
      }
      const unsigned value = DigitsValue(a.whole, band->digitAt, band->width);
      seen.emplace(band->indian, band->digitAt, value);
      styles.emplace(band->indian, band->digitAt, value, choice.style);
      widths.emplace(band->indian, band->digitAt, choice.width);
    }
  // Groups of three at every third digit; Indian groups at the digits 0, 3
  // and 5 of each level of seven.
  std::vector<std::tuple<bool, std::uint32_t, std::uint32_t>> positions;
  for (std::uint32_t at = 0; at < MostLongDigits; at += 3) positions.emplace_back(false, at, 3);
  for (std::uint32_t level = 0; 7 * level < MostLongDigits; ++level)
    for (const auto &[offset, width] : {std::pair{0u, 3u}, {3u, 2u}, {5u, 2u}})
      if (7 * level + offset < MostLongDigits) positions.emplace_back(true, 7 * level + offset, width);
  EXPECT_EQ(positions.size(), 13u + 17u);
  for (const auto &[indian, at, width] : positions) {
    unsigned values = 1;
    for (std::uint32_t d = 0; d < width && at + d < MostLongDigits; ++d) values *= 10;
    for (unsigned value = 0; value < values; ++value) {
      EXPECT_TRUE(seen.count({indian, at, value}))
          << value << " at digit " << at << (indian ? " in Indian groups" : "");
      for (std::size_t n = 0; n < GroupsStyleCount(indian); ++n)
        EXPECT_TRUE(styles.count({indian, at, value, GroupsStyle(indian, n)}))
            << value << " at digit " << at << " in " << ChequeStyles[GroupsStyle(indian, n)];
      if (HasFailure()) return;
    }
    for (const host::TextWidth width : {host::TextWidth::Wide, host::TextWidth::Narrow})
      EXPECT_TRUE(widths.count({indian, at, width})) << "digit " << at;
  }
}

// Where British "and" stands in a number's words, as (where, the group or
// level): after the hundred of each group of three, or of each Indian
// level's hundreds group, whose rest is not zero ("hundred"), and before
// the last group of the number, or of a count of crores, when it is 1 to 99
// and the number or count is 1000 or more ("last").
void AddAndPlaces(const std::string &digits, bool indian, const std::string &number,
                  std::set<std::tuple<std::string, std::string, std::uint32_t>> &places) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return;
  const std::string n = digits.substr(first);
  const std::uint32_t step = indian ? 7 : 3;
  for (std::uint32_t k = 0; step * k < n.size(); ++k) {
    const unsigned group = DigitsValue(n, step * k, 3);
    if (group >= 100 && group % 100 != 0) places.emplace(number, "hundred", k);
    // The count from this group up holds 1000 or more.
    const bool thousands = n.size() > step * k + 3;
    if ((k == 0 || indian) && group >= 1 && group <= 99 && thousands)
      places.emplace(number, "last", k);
  }
}

// Between the calls of the quick slice that the plain maker gives lines,
// British "and" stands in every place where it can: in groups of three
// after the hundred of each of the 13 groups and before the last group; in
// Indian groups after the hundred of each level's hundreds group, and
// before the last group of the whole part and of each count of crores;
// and so in the fraction in words, of both groups.
TEST(QuickPlanReach, BritishAndInEveryPlaceWhereItCanStand) {
  const Plan &plan = Quick();
  std::set<std::tuple<std::string, std::string, std::uint32_t>> places;
  for (const Band &band : plan.bands)
    for (std::uint64_t item = 0; item < band.count; ++item) {
      if (!ThroughCheques(plan, band, item)) continue;
      const std::string style = ChequeStyles[ChequeChoiceOf(plan, band, item).style];
      if (!HasItem(style, "and=british")) continue;
      const std::string text = BandText(band, item);
      const std::uint32_t itemPlaces = ItemPlaces(band, item);
      if (test::PlainChequeLines(text.c_str(), itemPlaces, style.c_str()).outcome !=
          test::ChequeOutcome::Lines)
        continue;
      const bool indian = HasItem(style, "groups=indian");
      std::string whole, fraction;
      ASSERT_TRUE(SplitText(text, whole, fraction)) << text;
      const std::string kind = indian ? "Indian " : "three ";
      AddAndPlaces(whole, indian, kind + "whole", places);
      // The fraction's places digits, padded with zeros, in words.
      fraction.resize(itemPlaces, '0');
      if (HasItem(style, "fraction=words")) AddAndPlaces(fraction, indian, kind + "fraction", places);
    }
  for (std::uint32_t group = 0; group <= LastGroup; ++group)
    EXPECT_TRUE(places.count({"three whole", "hundred", group})) << "group " << group;
  EXPECT_TRUE(places.count({"three whole", "last", 0}));
  for (std::uint32_t level = 0; level < 6; ++level) {
    EXPECT_TRUE(places.count({"Indian whole", "hundred", level})) << "level " << level;
    EXPECT_TRUE(places.count({"Indian whole", "last", level})) << "level " << level;
  }
  // A fraction has at most 10 digits: three full groups of three, and two
  // levels, the second with its hundreds group alone.
  for (std::uint32_t group = 0; group < 3; ++group)
    EXPECT_TRUE(places.count({"three fraction", "hundred", group})) << "group " << group;
  EXPECT_TRUE(places.count({"three fraction", "last", 0}));
  for (std::uint32_t level = 0; level < 2; ++level)
    EXPECT_TRUE(places.count({"Indian fraction", "hundred", level})) << "level " << level;
  EXPECT_TRUE(places.count({"Indian fraction", "last", 0}));
}

// The text counted up in place, as the checker walks a decimal band, is
// the text of each k written afresh, across every carry: into a new digit
// of the whole part, through the point.
TEST(AmountText, CountedUpIsWrittenAfresh) {
  for (unsigned decimals = 0; decimals <= MostPlaces; ++decimals)
    for (std::uint64_t first : {std::uint64_t{0}, std::uint64_t{999'999'990},
                                std::uint64_t{99'999'999'990}, TwoTo51 - 20'000}) {
      AmountText counted;
      StartKText(counted, first, decimals);
      for (std::uint64_t k = first; k < first + 20'000; ++k, AdvanceAmountText(counted)) {
        const std::uint64_t scale = PowerOfTen(decimals);
        const std::string expected =
            std::to_string(k / scale) + (decimals == 0 ? "" : "." + Digits(k % scale, decimals));
        ASSERT_EQ(TextOf(counted), expected) << decimals << " decimals";
        ASSERT_EQ(std::string(NegatedTextOf(counted)), "-" + expected);
        ASSERT_EQ(std::u16string(NegatedUnitsOf(counted)),
                  std::u16string(expected.begin(), expected.end()).insert(0, 1, u'-'));
      }
    }
}

}  // namespace
}  // namespace roriravedev::prove
