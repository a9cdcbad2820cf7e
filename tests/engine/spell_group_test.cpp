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

using test::Ascii;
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
  EXPECT_EQ(LongestGroupUnits, longest);
}

TEST(WordTable, RunsAndScaleWords) {
  EXPECT_EQ(Ascii(WordTable[UnitsBase].text, WordTable[UnitsBase].length), "zero");
  EXPECT_EQ(WordTable[TensBase].length, 0u);
  EXPECT_EQ(Ascii(WordTable[TensBase + 1].text, WordTable[TensBase + 1].length), "ten");
  EXPECT_EQ(WordTable[ScaleBase].length, 0u);
  EXPECT_EQ(Ascii(WordTable[ScaleBase + 12].text, WordTable[ScaleBase + 12].length),
            " zillion");
  for (const Word &word : WordTable) {
    EXPECT_EQ(word.text[word.length], 0) << "length matches the text";
    for (std::size_t i = 0; i < word.length; ++i) EXPECT_LT(word.text[i], 0x80);
  }
  for (unsigned g = 1; g < 13; ++g) EXPECT_EQ(WordTable[ScaleBase + g].text[0], u' ');
}

}  // namespace
}  // namespace roriravedev
