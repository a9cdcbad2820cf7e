// With the k-th allocation of a call failing, for every k, through either
// export: a null handle and nothing left allocated, neither block nor
// temporary; past the last allocation, the exact sentence.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "allocation_hooks.h"
#include "amount_cases.h"
#include "block_text.h"
#include "mixed_amounts.h"
#include "windows_types.h"
#include "test_size.h"

namespace roriravedev {
namespace {

using Translate = HGLOBAL(WINAPI *)(double, UINT, UINT);
// Reads a result block's text and frees the block.
using TakeText = std::string (*)(HGLOBAL);

std::string TakeNarrowText(HGLOBAL block) {
  std::string text(static_cast<const char *>(GlobalLock(block)));
  GlobalUnlock(block);
  GlobalFree(block);
  return text;
}

struct Export {
  const char *name;
  Translate translate;
  TakeText take;
};

const Export kExports[] = {
    {"wide", &TranslateNumberToWordsUnicode, &test::TakeBlockText},
    {"narrow", &TranslateNumberToWords, &TakeNarrowText},
};

// Fails allocation 1, 2, ... of one call until the call makes no k-th
// allocation; returns how many it made. Every failing call must give a null
// handle and leave nothing behind; the call that fails nothing gives
// `sentence`.
std::uint64_t ExpectEveryFailurePoint(const Export &e, double value, UINT places,
                                      const std::string &sentence) {
  for (std::uint64_t k = 1;; ++k) {
    hooks::FailAllocation(k);
    HGLOBAL block = e.translate(value, places, 0);
    const std::uint64_t attempted = hooks::AllocationsAttempted();
    hooks::FailAllocation(0);
    if (attempted < k) {
      // No k-th allocation: the call ran to the end.
      EXPECT_NE(block, nullptr) << e.name << " " << value << " places " << places;
      if (block != nullptr) {
        EXPECT_EQ(e.take(block), sentence) << e.name;
      }
      EXPECT_EQ(hooks::LiveBlocks(), 0) << e.name;
      EXPECT_EQ(hooks::LiveTemporaries(), 0) << e.name;
      return attempted;
    }
    EXPECT_EQ(block, nullptr) << e.name << " " << value << " places " << places
                              << " failing allocation " << k;
    if (block != nullptr) GlobalFree(block);
    EXPECT_EQ(hooks::LiveBlocks(), 0) << e.name << " failing allocation " << k;
    EXPECT_EQ(hooks::LiveTemporaries(), 0) << e.name << " failing allocation " << k;
    if (::testing::Test::HasFailure()) return attempted;
  }
}

TEST(AllocationFailure, EveryAllocationOfEveryCase) {
  for (const Export &e : kExports) {
    for (const test::AmountCase &c : test::AmountCases()) {
      const std::uint64_t made = ExpectEveryFailurePoint(e, c.value, c.places, c.sentence);
      EXPECT_GE(made, 1u) << "every call allocates at least its block";
      if (HasFailure()) return;
    }
  }
}

// Mixed amounts of every kind and count of places, whose sentence is the
// one that the same call gives when nothing fails.
TEST(AllocationFailure, EveryAllocationOfMixedAmounts) {
  for (const test::AmountCall &call : test::MixedAmounts(test::Scaled(20000), 99)) {
    hooks::FailAllocation(0);
    const std::string sentence =
        test::TakeBlockText(TranslateNumberToWordsUnicode(call.value, call.places, 0));
    for (const Export &e : kExports) {
      ExpectEveryFailurePoint(e, call.value, call.places, sentence);
      if (HasFailure()) return;
    }
  }
}

// One amount touching the phrase, several groups and the block, with the
// count of allocations it must make: phrase, 4 groups, block; the narrow
// export counts from the start of its own call, through the wide call inside
// it, and adds its own block.
TEST(AllocationFailure, CountsEveryAllocationOfTheCall) {
  const std::string sentence = "one billion five hundred million and 25 / 100";
  EXPECT_EQ(ExpectEveryFailurePoint(kExports[0], 1500000000.25, 2, sentence), 6u);
  EXPECT_EQ(ExpectEveryFailurePoint(kExports[1], 1500000000.25, 2, sentence), 7u);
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
