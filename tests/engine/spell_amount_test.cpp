/*
 * Takes one amount through the speller into a global memory block, checking the text, the room for
 * its terminator and a zero lock count before freeing it.
 */
#include <gtest/gtest.h>

#include "block_text.h"
#include "spell_amount.h"

namespace roriravedev {
namespace {

TEST(SpellAmount, BlockHoldsTextAndTerminator) {
  HGLOBAL block = SpellAmount(1234.56, 2);
  ASSERT_NE(block, nullptr);
  const std::string text = test::WideBlockText(block);
  EXPECT_EQ(text, "one thousand two hundred thirty-four and 56 / 100");
  EXPECT_GE(GlobalSize(block), (text.size() + 1) * sizeof(char16_t));
  EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u);
  GlobalFree(block);
}

}  // namespace
}  // namespace roriravedev
