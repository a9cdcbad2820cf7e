// The whole part cut into the groups of the double loop: exact below 2^53,
// that loop's own digits above, an infinity as one group 0, and nothing
// past the thirteenth group.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "cut_into_groups.h"

namespace roriravedev {
namespace {

constexpr std::uint32_t Unwritten = 0xDEADBEEF;

// The groups that CutIntoGroups reports, after checking that it wrote no
// slot past them.
std::vector<std::uint32_t> Groups(double wholePart) {
  std::uint32_t groups[MaxGroups + 1];
  for (std::uint32_t &group : groups) group = Unwritten;
  const std::uint32_t count = CutIntoGroups(wholePart, groups);
  EXPECT_GE(count, 1u) << wholePart;
  EXPECT_LE(count, MaxGroups) << wholePart;
  if (count < 1 || count > MaxGroups) return {};
  for (std::uint32_t i = count; i <= MaxGroups; ++i)
    EXPECT_EQ(groups[i], Unwritten) << wholePart << ": slot " << i << " past " << count;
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

}  // namespace
}  // namespace roriravedev
