#include <gtest/gtest.h>

#include <cstddef>

#include "append_word.h"

namespace roriravedev {
namespace {

// Every word of the vocabulary: its text at the position given, the end
// returned, and nothing written past one slot from the start.
TEST(AppendWord, WritesTheWordWithinOneSlot) {
  for (const Word &word : WordTable) {
    char16_t out[2 * WordUnits];
    for (char16_t &unit : out) unit = u'#';
    ASSERT_EQ(AppendWord(out + 1, word), out + 1 + word.length);
    EXPECT_EQ(out[0], u'#');
    for (std::size_t i = 0; i < word.length; ++i) EXPECT_EQ(out[1 + i], word.text[i]);
    for (std::size_t i = 1 + WordUnits; i < 2 * WordUnits; ++i) EXPECT_EQ(out[i], u'#');
  }
}

}  // namespace
}  // namespace roriravedev
