// The wide export as a host calls it.
#include <gtest/gtest.h>

#include <string>

#include "amount_cases.h"
#include "block_text.h"
#include "library_under_test.h"

namespace roriravedev::test {
namespace {

// What a host relies on: the handle locks, is unlocked on return, holds the
// text and its terminator, and GlobalFree releases it.
TEST(WideExport, BlockContract) {
  for (const AmountCase &c : AmountCases()) {
    HGLOBAL block = host::Library().wide(c.value, c.places, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u) << "returned unlocked";
    auto *units = static_cast<const char16_t *>(GlobalLock(block));
    ASSERT_NE(units, nullptr);
    EXPECT_NE(static_cast<const void *>(units), static_cast<const void *>(block));
    std::size_t n = 0;
    while (units[n] != 0) ++n;
    EXPECT_EQ(n, std::string(c.sentence).size());
    EXPECT_GE(GlobalSize(block), (n + 1) * sizeof(char16_t));
    EXPECT_EQ(GlobalUnlock(block), 0);
    EXPECT_EQ(GlobalFree(block), nullptr);
  }
}

// The caller owns each block: freeing one leaves the block of another call
// of the same amount whole.
TEST(WideExport, EachBlockIsTheCallersOwn) {
  HGLOBAL first = host::Library().wide(5, 2, 0);
  HGLOBAL second = host::Library().wide(5, 2, 0);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(GlobalFree(first), nullptr);
  EXPECT_EQ(TakeWideBlockText(second), "five and xx / 100");
}

}  // namespace
}  // namespace roriravedev::test
