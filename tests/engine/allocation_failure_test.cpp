// With the k-th allocation of a call failing, for every k: a null handle and
// nothing left allocated; past the last allocation, the exact sentence.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "allocation_hooks.h"
#include "amount_cases.h"
#include "block_text.h"
#include "roriravedev.h"

namespace roriravedev {
namespace {

TEST(AllocationFailure, EveryAllocationOfEveryCase) {
  for (const test::AmountCase &c : test::AmountCases()) {
    std::uint64_t k = 1;
    for (;; ++k) {
      hooks::FailAllocation(k);
      HGLOBAL block = TranslateNumberToWordsUnicode(c.value, c.places, 0);
      const std::uint64_t attempted = hooks::AllocationsAttempted();
      hooks::FailAllocation(0);
      if (attempted < k) {
        // No k-th allocation: the call ran to the end.
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(test::TakeBlockText(block), c.sentence);
        break;
      }
      EXPECT_EQ(block, nullptr) << c.value << " places " << c.places << " failing allocation "
                                << k;
      if (block != nullptr) GlobalFree(block);
      EXPECT_EQ(hooks::LiveBlocks(), 0) << "failing allocation " << k;
      EXPECT_EQ(hooks::LiveTemporaries(), 0) << "failing allocation " << k;
    }
    EXPECT_GE(k, 2u) << "every call allocates at least its block";
    EXPECT_EQ(hooks::LiveBlocks(), 0);
    EXPECT_EQ(hooks::LiveTemporaries(), 0);
  }
}

// One amount touching the phrase, several groups and the block, with the
// count of allocations it must make: phrase, 4 groups, block.
TEST(AllocationFailure, CountsEveryAllocationOfTheCall) {
  hooks::FailAllocation(0);
  HGLOBAL block = TranslateNumberToWordsUnicode(1500000000.25, 2, 0);
  EXPECT_EQ(hooks::AllocationsAttempted(), 6u);
  EXPECT_EQ(test::TakeBlockText(block), "one billion five hundred million and 25 / 100");
  for (std::uint64_t k = 1; k <= 6; ++k) {
    hooks::FailAllocation(k);
    EXPECT_EQ(TranslateNumberToWordsUnicode(1500000000.25, 2, 0), nullptr) << k;
  }
  hooks::FailAllocation(0);
  EXPECT_EQ(hooks::LiveBlocks(), 0);
  EXPECT_EQ(hooks::LiveTemporaries(), 0);
}

}  // namespace
}  // namespace roriravedev

namespace roriravedev {
namespace {

// The narrow export counts from the start of its own call, through the wide
// call inside it, and leaves neither its block nor the wide one behind.
TEST(AllocationFailure, NarrowExportEveryAllocation) {
  for (const test::AmountCase &c : test::AmountCases()) {
    for (std::uint64_t k = 1;; ++k) {
      hooks::FailAllocation(k);
      HGLOBAL block = TranslateNumberToWords(c.value, c.places, 0);
      const std::uint64_t attempted = hooks::AllocationsAttempted();
      hooks::FailAllocation(0);
      if (attempted < k) {
        ASSERT_NE(block, nullptr);
        const auto *bytes = static_cast<const char *>(GlobalLock(block));
        EXPECT_EQ(std::string(bytes), c.sentence);
        GlobalUnlock(block);
        GlobalFree(block);
        break;
      }
      EXPECT_EQ(block, nullptr) << c.value << " places " << c.places << " failing allocation "
                                << k;
      if (block != nullptr) GlobalFree(block);
      ASSERT_EQ(hooks::LiveBlocks(), 0) << "failing allocation " << k;
      ASSERT_EQ(hooks::LiveTemporaries(), 0) << "failing allocation " << k;
    }
  }
}

// A conversion that writes less than the whole text gives a null handle,
// never a cut sentence, and frees both blocks.
TEST(AllocationFailure, NarrowExportFailedConversion) {
  hooks::FailConversion(true);
  HGLOBAL block = TranslateNumberToWords(1234.56, 2, 0);
  hooks::FailConversion(false);
  EXPECT_EQ(block, nullptr);
  EXPECT_EQ(hooks::LiveBlocks(), 0);
  EXPECT_EQ(hooks::LiveTemporaries(), 0);
  // The empty sentence needs no conversion and still comes back.
  hooks::FailConversion(true);
  block = TranslateNumberToWords(std::numeric_limits<double>::infinity(), 0, 0);
  hooks::FailConversion(false);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), 1u);
  GlobalFree(block);
}

}  // namespace
}  // namespace roriravedev
