// The result block that every export hands over: exactly the size that its
// export promises, returned unlocked, the text from its first byte and zeros
// after it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "result_block.h"

namespace roriravedev {
namespace {

TEST(ResultBlock, WideHoldsTextAndTerminatorExactly) {
  for (const std::u16string text : {u"", u"one", u"nine hundred ninety-nine and 99 / 100"}) {
    HGLOBAL block = WideResultBlock(text.data(), text.size());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u) << "returned unlocked";
    ASSERT_EQ(GlobalSize(block), (text.size() + 1) * sizeof(char16_t));
    const auto *units = static_cast<const char16_t *>(GlobalLock(block));
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(std::u16string(units, text.size() + 1), text + u'\0');
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), nullptr);
  }
}

TEST(ResultBlock, NarrowHoldsTextInTheSizeAsked) {
  struct Case {
    std::u16string text;
    std::size_t blockBytes;
    std::string bytes;
  };
  const Case cases[] = {
      {u"", 1, std::string(1, '\0')},
      {u"five", 9, std::string("five\0\0\0\0\0", 9)},  // the double export's 2n + 1
      {u"five", 5, std::string("five\0", 5)},          // n + 1
  };
  for (const Case &c : cases) {
    HGLOBAL block = NarrowResultBlock(c.text.data(), c.text.size(), c.blockBytes);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u) << "returned unlocked";
    ASSERT_EQ(GlobalSize(block), c.blockBytes);
    const auto *bytes = static_cast<const char *>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(bytes, c.blockBytes), c.bytes);
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), nullptr);
  }
}

}  // namespace
}  // namespace roriravedev
