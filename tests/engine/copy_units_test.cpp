#include <gtest/gtest.h>

#include <cstddef>

#include "copy_units.h"

namespace roriravedev {
namespace {

// Every length of a word and of many a sentence, and every path of the moves
// (the 16-byte loop past its first rounds too): the units arrive in order
// and nothing before or after them is touched.
TEST(CopyUnits, WritesExactlyTheUnits) {
  char16_t source[208];
  for (std::size_t i = 0; i < 208; ++i) source[i] = static_cast<char16_t>(u'A' + i);
  for (std::size_t offset : {0u, 1u, 3u}) {
    for (std::size_t count = 0; count <= 200; ++count) {
      char16_t out[208];
      for (char16_t &unit : out) unit = u'#';
      CopyUnits(out + offset, source + 1, count);
      for (std::size_t i = 0; i < 208; ++i) {
        const bool copied = i >= offset && i < offset + count;
        ASSERT_EQ(out[i], copied ? source[1 + i - offset] : u'#')
            << "count " << count << " offset " << offset << " unit " << i;
      }
    }
  }
}

// Every word of the vocabulary: its text at the position given, the end
// returned, and nothing written past one slot from the start.
TEST(AppendWord, WritesTheWordWithinOneSlot) {
  for (const Word &word : WordTable) {
    char16_t out[2 * kWordUnits];
    for (char16_t &unit : out) unit = u'#';
    ASSERT_EQ(AppendWord(out + 1, word), out + 1 + word.length);
    EXPECT_EQ(out[0], u'#');
    for (std::size_t i = 0; i < word.length; ++i) EXPECT_EQ(out[1 + i], word.text[i]);
    for (std::size_t i = 1 + kWordUnits; i < 2 * kWordUnits; ++i) EXPECT_EQ(out[i], u'#');
  }
}

}  // namespace
}  // namespace roriravedev
