// The whole part cut into the groups of the double loop: exact below 2^53,
// that loop's own digits above, an infinity as one group 0, and nothing
// past the thirteenth group; and groups of three cut again into Indian
// levels of seven digits.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "cut_into_groups.h"

namespace roriravedev {
namespace {

constexpr std::uint32_t Unwritten = 0xDEADBEEF;

// The groups that CutIntoGroups reports, after checking that it wrote
// nothing past them but zero groups, and nothing past the array.
std::vector<std::uint32_t> Groups(double wholePart) {
  std::uint32_t groups[MaxGroups + 1];
  for (std::uint32_t &group : groups) group = Unwritten;
  const std::uint32_t count = CutIntoGroups(wholePart, groups);
  EXPECT_GE(count, 1u) << wholePart;
  EXPECT_LE(count, MaxGroups) << wholePart;
  if (count < 1 || count > MaxGroups) return {};
  for (std::uint32_t i = count; i < MaxGroups; ++i)
    EXPECT_TRUE(groups[i] == Unwritten || groups[i] == 0)
        << wholePart << ": slot " << i << " past " << count << " holds " << groups[i];
  EXPECT_EQ(groups[MaxGroups], Unwritten) << wholePart << ": past the array";
  return std::vector<std::uint32_t>(groups, groups + count);
}

TEST(CutIntoGroups, LeastSignificantFirst) {
  const struct {
    double wholePart;
    std::vector<std::uint32_t> groups;
  } cases[] = {
      {1, {1}},
      {999, {999}},
      {1000, {0, 1}},
      {1234567, {567, 234, 1}},
      {1e12, {0, 0, 0, 0, 1}},
      {9007199254740992.0, {992, 740, 254, 199, 7, 9}},  // 2^53
      {4611686018427387904.0, {904, 387, 427, 18, 686, 611, 4}},  // 2^62
      // 123456789012345683968 exactly: the loop's rounding of (w - r) * 0.001
      // gives 680 where the exact digits are 683.
      {123456789012345678901.0, {968, 680, 345, 12, 789, 456, 123}},
      // 999999999999999939709166371603178586112 exactly: fourteen groups in
      // the loop, which the fourteenth (1) would have; it is dropped.
      {1e39, {112, 56, 816, 656, 72, 784, 0, 0, 0, 0, 0, 0, 0}},
      {std::numeric_limits<double>::infinity(), {0}},
  };
  for (const auto &c : cases) EXPECT_EQ(Groups(c.wholePart), c.groups) << c.wholePart;
}

TEST(CutIntoGroups, TheLargestDoubleFillsEveryGroup) {
  EXPECT_EQ(Groups(std::numeric_limits<double>::max()).size(), MaxGroups);
}

// The levels of the groups of a number's digits, as (hundreds, thousands,
// lakhs) from the least significant, after checking that no slot past them
// was written.
std::vector<std::vector<std::uint32_t>> Levels(const std::string &digits) {
  std::uint32_t groups[MaxGroups];
  const auto count = static_cast<std::uint32_t>((digits.size() + 2) / 3);
  for (std::uint32_t g = 0; g < count; ++g) {
    const std::size_t end = digits.size() - 3 * g, start = end >= 3 ? end - 3 : 0;
    groups[g] = static_cast<std::uint32_t>(std::stoul(digits.substr(start, end - start)));
  }
  IndianLevel levels[MaxIndianLevels + 1];
  for (IndianLevel &level : levels) level = IndianLevel{Unwritten, Unwritten, Unwritten};
  const std::uint32_t levelCount = CutIntoIndianLevels(groups, count, levels);
  EXPECT_LE(levelCount, MaxIndianLevels) << digits;
  std::vector<std::vector<std::uint32_t>> cut;
  for (std::uint32_t k = 0; k < levelCount && k < MaxIndianLevels; ++k)
    cut.push_back({levels[k].hundreds, levels[k].thousands, levels[k].lakhs});
  for (std::uint32_t k = levelCount; k <= MaxIndianLevels; ++k)
    EXPECT_EQ(levels[k].hundreds, Unwritten) << digits << ": level " << k << " past " << levelCount;
  return cut;
}

TEST(CutIntoIndianLevels, SevenDigitsALevelLeastSignificantFirst) {
  const struct {
    std::string digits;
    std::vector<std::vector<std::uint32_t>> levels;
  } cases[] = {
      {"5", {{5, 0, 0}}},
      {"1005", {{5, 1, 0}}},
      {"100000", {{0, 0, 1}}},
      {"12345678", {{678, 45, 23}, {1, 0, 0}}},
      {"99999999999", {{999, 99, 99}, {999, 9, 0}}},
      // Five groups of three hold 15 digits: three levels, the top one 0.
      {"1000000000000", {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}}},
      {"100000000000000", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
      // 39 digits fill six levels, the top one with four.
      {"123456789012345678901234567890123456789",
       {{789, 56, 34}, {12, 89, 67}, {345, 12, 90}, {678, 45, 23}, {901, 78, 56}, {234, 1, 0}}},
  };
  for (const auto &c : cases) EXPECT_EQ(Levels(c.digits), c.levels) << c.digits;
  EXPECT_EQ(MaxIndianLevels, 6u);
}

}  // namespace
}  // namespace roriravedev
