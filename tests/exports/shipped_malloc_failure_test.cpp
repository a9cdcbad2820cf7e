// The shipped libroriravedev.so under memory pressure, with the real malloc
// failing: for every k, the k-th allocation of an export call failing gives
// a null handle and leaves nothing allocated; past the last allocation, the
// exact sentence in a block of one allocation.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "amount_cases.h"
#include "block_text.h"
#include "failing_malloc.h"
#include "windows_types.h"

namespace roriravedev::test {
namespace {

using Translate = HGLOBAL (*)(double, UINT, UINT);

struct Export {
  const char *name;
  Translate translate;
  std::string (*text)(HGLOBAL);  // read without freeing
};

const Export kExports[] = {
    {"TranslateNumberToWordsUnicode", TranslateNumberToWordsUnicode, BlockText},
    {"TranslateNumberToWords", TranslateNumberToWords, NarrowBlockText},
};

// Every failure of every case, in words; empty when all held. Run on the
// calling thread, whose counts are its own.
std::vector<std::string> FailEveryAllocation() {
  std::vector<std::string> problems;
  auto report = [&](const Export &e, const AmountCase &c, std::uint64_t k,
                    const std::string &what) {
    std::ostringstream line;
    line << e.name << "(" << c.value << ", " << c.places << ") failing allocation " << k << ": "
         << what;
    problems.push_back(line.str());
  };
  for (const Export &e : kExports) {
    for (const AmountCase &c : AmountCases()) {
      for (std::uint64_t k = 1;; ++k) {
        heap::StartCounting(k);
        HGLOBAL block = e.translate(c.value, c.places, 0);
        heap::StopCounting();
        const std::uint64_t attempted = heap::Attempted();
        const long balance = heap::Balance();
        if (attempted < k) {
          // No k-th allocation: the call ran to the end.
          if (attempted == 0) report(e, c, k, "no allocation seen: not interposed?");
          if (block == nullptr) {
            report(e, c, k, "null handle without a failure");
            break;
          }
          if (balance != 1) report(e, c, k, "success leaves " + std::to_string(balance) +
                                                " allocations, not the block alone");
          const std::string text = e.text(block);
          if (text != c.sentence) report(e, c, k, "sentence \"" + text + "\"");
          heap::StartCounting(0);
          GlobalFree(block);
          heap::StopCounting();
          if (heap::Balance() != -1) report(e, c, k, "GlobalFree did not release the block");
          break;
        }
        if (block != nullptr) {
          report(e, c, k, "a block despite the failure: \"" + e.text(block) + "\"");
          GlobalFree(block);
        } else if (balance != 0) {
          report(e, c, k, std::to_string(balance) + " allocations left behind");
        }
      }
    }
  }
  return problems;
}

std::string Joined(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &line : lines) text += line + "\n";
  return text;
}

// Lazy binding and any one-time set-up happen here, outside every count.
void WarmUp() {
  for (const Export &e : kExports)
    for (const AmountCase &c : AmountCases()) GlobalFree(e.translate(c.value, c.places, 0));
}

TEST(ShippedMallocFailure, EveryAllocationOfEveryCase) {
  WarmUp();
  const std::vector<std::string> problems = FailEveryAllocation();
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << Joined(problems);
}

// The counts are per thread: threads failing allocations at once don't
// disturb one another.
TEST(ShippedMallocFailure, ThreadsCountTheirOwn) {
  WarmUp();
  constexpr int kThreads = 4;
  std::vector<std::vector<std::string>> problems(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&problems, t] { problems[t] = FailEveryAllocation(); });
  for (std::thread &thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t)
    EXPECT_TRUE(problems[t].empty()) << "thread " << t << ":\n" << Joined(problems[t]);
}

// The allocations of one call as the library makes them: the fraction
// phrase, four group texts and the block; the narrow call adds its block.
TEST(ShippedMallocFailure, CountsTheLibrarysOwnAllocations) {
  WarmUp();
  heap::StartCounting(0);
  HGLOBAL wide = TranslateNumberToWordsUnicode(1500000000.25, 2, 0);
  heap::StopCounting();
  EXPECT_EQ(heap::Attempted(), 6u);
  EXPECT_EQ(TakeBlockText(wide), "one billion five hundred million and 25 / 100");

  heap::StartCounting(0);
  HGLOBAL narrow = TranslateNumberToWords(1500000000.25, 2, 0);
  heap::StopCounting();
  EXPECT_EQ(heap::Attempted(), 7u);
  EXPECT_EQ(TakeNarrowBlockText(narrow), "one billion five hundred million and 25 / 100");
}

// The header's copies into a caller's buffer report the export's null
// handle as -1, with an empty text, and leave nothing allocated.
TEST(ShippedMallocFailure, CallerBufferCopiesGiveMinusOne) {
  WarmUp();
  char narrow[64] = "unchanged";
  heap::StartCounting(1);
  const int narrow_length = roriravedev_words(1234.56, 2, narrow, sizeof narrow);
  heap::StopCounting();
  EXPECT_EQ(narrow_length, -1);
  EXPECT_EQ(narrow[0], '\0');
  EXPECT_EQ(heap::Balance(), 0);

  roriravedev_utf16 wide[64] = {u'u'};
  heap::StartCounting(1);
  const int wide_length = roriravedev_words_unicode(1234.56, 2, wide, 64);
  heap::StopCounting();
  EXPECT_EQ(wide_length, -1);
  EXPECT_EQ(wide[0], u'\0');
  EXPECT_EQ(heap::Balance(), 0);
}

}  // namespace
}  // namespace roriravedev::test
