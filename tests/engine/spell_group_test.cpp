#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine_text.h"
#include "plain_speller.h"
#include "spell_group.h"
#include "word_table.h"

namespace roriravedev {
namespace {

using test::Spelled;

TEST(SpellGroup, Table) {
  const struct {
    std::uint32_t n;
    const char *text;
  } cases[] = {
      {0, ""},
      {7, "seven"},
      {10, "ten"},
      {15, "fifteen"},
      {19, "nineteen"},
      {20, "twenty"},
      {21, "twenty-one"},
      {40, "forty"},
      {90, "ninety"},
      {99, "ninety-nine"},
      {100, "one hundred"},
      {101, "one hundred one"},
      {110, "one hundred ten"},
      {115, "one hundred fifteen"},
      {250, "two hundred fifty"},
      {305, "three hundred five"},
      {777, "seven hundred seventy-seven"},
      {999, "nine hundred ninety-nine"},
  };
  // Zero gives no words at all, not "zero".
  for (const auto &c : cases) EXPECT_EQ(Spelled(c.n), c.text) << c.n;
}

// Every group against the plain speller's words, and the bound that sizes
// the sentence is the longest group's length.
TEST(SpellGroup, EveryGroupAsThePlainSpellerSpellsIt) {
  std::size_t longest = 0;
  for (std::uint32_t n = 0; n < 1000; ++n) {
    const std::string spelled = Spelled(n);
    ASSERT_EQ(spelled, test::PlainGroupWords(n)) << n;
    longest = std::max(longest, spelled.size());
  }
  // Equality rather than an upper bound: a constant above the longest spelling fails as well as
  // one below it.
  EXPECT_EQ(LongestGroupUnits, longest);
}

std::string SpelledBritish(std::uint32_t n) {
  SCOPED_TRACE(testing::Message() << "British group " << n);
  return test::WrittenText([n](char16_t *storage) { return SpellBritishGroup(n, storage); },
                           LongestBritishGroupUnits, WordUnits);
}

// With British "and", every group is the plain speller's with " and " in
// place of the space after "hundred", where a non-zero rest follows it.
TEST(SpellBritishGroup, EveryGroupWithAndAfterItsHundred) {
  std::size_t longest = 0;
  for (std::uint32_t n = 0; n < 1000; ++n) {
    std::string expected = test::PlainGroupWords(n);
    if (n >= 100 && n % 100 != 0) expected.replace(expected.find("hundred ") + 7, 1, " and ");
    const std::string spelled = SpelledBritish(n);
    ASSERT_EQ(spelled, expected) << n;
    longest = std::max(longest, spelled.size());
  }
  EXPECT_EQ(SpelledBritish(105), "one hundred and five");
  EXPECT_EQ(SpelledBritish(500), "five hundred");
  EXPECT_EQ(SpelledBritish(42), "forty-two");
  EXPECT_EQ(LongestBritishGroupUnits, longest);
}

}  // namespace
}  // namespace roriravedev
