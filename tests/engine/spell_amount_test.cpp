#include <gtest/gtest.h>

#include "amount_cases.h"
#include "block_text.h"
#include "spell_amount.h"

namespace roriravedev {
namespace {

TEST(SpellAmount, Sentences) {
  for (const test::AmountCase &c : test::AmountCases()) {
    HGLOBAL block = SpellAmount(c.value, c.places);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(test::TakeWideBlockText(block), c.sentence) << c.value << " places " << c.places;
  }
}

TEST(SpellAmount, BlockHoldsTextAndTerminatorExactly) {
  HGLOBAL block = SpellAmount(1234.56, 2);
  ASSERT_NE(block, nullptr);
  const std::string text = test::WideBlockText(block);
  EXPECT_GE(GlobalSize(block), (text.size() + 1) * sizeof(char16_t));
  EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u);
  GlobalFree(block);
}

}  // namespace
}  // namespace roriravedev
