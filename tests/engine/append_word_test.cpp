#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "append_word.h"
#include "engine_text.h"

namespace roriravedev {
namespace {

// Every word of the vocabulary: its text at the position given, the end
// returned, and nothing written before it or past one slot from its start.
TEST(AppendWord, WritesTheWordWithinOneSlot) {
  for (const Word &word : WordTable) {
    const std::string written = test::WrittenText(
        [&word](char16_t *out) { return static_cast<std::size_t>(AppendWord(out, word) - out); },
        WordUnits, WordUnits - word.length);
    EXPECT_EQ(written, test::Ascii(word.text, word.length));
  }
}

}  // namespace
}  // namespace roriravedev
