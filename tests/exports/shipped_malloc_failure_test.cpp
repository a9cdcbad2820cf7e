// The shipped libroriravedev.so under memory pressure, with the real malloc
// failing: for every k, the k-th allocation of an export call failing gives
// a null handle, leaves nothing allocated and leaves errno as the host had
// it; past the last allocation, the exact sentence in a block of one
// allocation, which is all that a call allocates.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "amount_cases.h"
#include "block_text.h"
#include "failing_malloc.h"
#include "library_under_test.h"
#include "mixed_amounts.h"
#include "test_size.h"
#include "windows_types.h"

namespace roriravedev::test {
namespace {


// A host's errno that no call may change.
constexpr int HostErrno = 77;

// Every failure of one call, in words, added to `problems`. Run on the
// calling thread, whose counts are its own.
void FailEveryAllocation(const ExportUnderTest &e, double value, UINT places,
                         const std::string &sentence, std::vector<std::string> &problems) {
  auto report = [&](std::uint64_t k, const std::string &what) {
    std::ostringstream line;
    line << e.name << "(" << value << ", " << places << ") failing allocation " << k << ": "
         << what;
    problems.push_back(line.str());
  };
  for (std::uint64_t k = 1;; ++k) {
    heap::StartCounting(k);
    errno = HostErrno;
    HGLOBAL block = e.function(value, places, 0);
    const int errnoAfter = errno;
    heap::StopCounting();
    const std::uint64_t attempted = heap::Attempted();
    const long balance = heap::Balance();
    if (errnoAfter != HostErrno) report(k, "errno " + std::to_string(errnoAfter));
    if (attempted < k) {
      // No k-th allocation: the call ran to the end.
      if (attempted == 0) report(k, "no allocation seen: not interposed?");
      if (block == nullptr) {
        report(k, "null handle without a failure");
        return;
      }
      if (balance != 1) report(k, "success leaves " + std::to_string(balance) +
                                      " allocations, not the block alone");
      const std::string text = e.text(block);
      if (text != sentence) report(k, "sentence \"" + text + "\"");
      heap::StartCounting(0);
      GlobalFree(block);
      heap::StopCounting();
      if (heap::Balance() != -1) report(k, "GlobalFree did not release the block");
      return;
    }
    if (block != nullptr) {
      report(k, "a block despite the failure: \"" + e.text(block) + "\"");
      GlobalFree(block);
    } else if (balance != 0) {
      report(k, std::to_string(balance) + " allocations left behind");
    }
  }
}

std::vector<std::string> FailEveryAllocationOfEveryCase() {
  std::vector<std::string> problems;
  for (const ExportUnderTest &e : BothExports())
    for (const AmountCase &c : AmountCases())
      FailEveryAllocation(e, c.value, c.places, c.sentence, problems);
  return problems;
}

std::string Joined(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &line : lines) text += line + "\n";
  return text;
}

// Lazy binding and any one-time set-up happen here, outside every count.
void WarmUp() {
  for (const ExportUnderTest &e : BothExports())
    for (const AmountCase &c : AmountCases()) GlobalFree(e.function(c.value, c.places, 0));
}

TEST(ShippedMallocFailure, EveryAllocationOfEveryCase) {
  WarmUp();
  const std::vector<std::string> problems = FailEveryAllocationOfEveryCase();
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << Joined(problems);
}

// Mixed amounts of every kind and count of places, whose sentence is the
// one that the wide export gives when nothing fails.
TEST(ShippedMallocFailure, EveryAllocationOfMixedAmounts) {
  WarmUp();
  std::vector<std::string> problems;
  for (const AmountCall &call : MixedAmounts(Scaled(20000), 99)) {
    const std::string sentence =
        TakeWideBlockText(host::Library().wide(call.value, call.places, 0));
    for (const ExportUnderTest &e : BothExports())
      FailEveryAllocation(e, call.value, call.places, sentence, problems);
    if (problems.size() > 20) break;
  }
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << Joined(problems);
}

// The counts are per thread: threads failing allocations at once don't
// disturb one another.
TEST(ShippedMallocFailure, ThreadsCountTheirOwn) {
  WarmUp();
  constexpr int ThreadCount = 4;
  std::vector<std::vector<std::string>> problems(ThreadCount);
  std::vector<std::thread> threads;
  for (int t = 0; t < ThreadCount; ++t)
    threads.emplace_back([&problems, t] { problems[t] = FailEveryAllocationOfEveryCase(); });
  for (std::thread &thread : threads) thread.join();
  for (int t = 0; t < ThreadCount; ++t)
    EXPECT_TRUE(problems[t].empty()) << "thread " << t << ":\n" << Joined(problems[t]);
}

// The allocations of one call as the library makes them: the block alone,
// for either export, whatever the amount.
TEST(ShippedMallocFailure, EachCallAllocatesItsBlockAlone) {
  WarmUp();
  for (const ExportUnderTest &e : BothExports()) {
    for (const AmountCase &c : AmountCases()) {
      heap::StartCounting(0);
      HGLOBAL block = e.function(c.value, c.places, 0);
      heap::StopCounting();
      EXPECT_EQ(heap::Attempted(), 1u) << e.name << "(" << c.value << ", " << c.places << ")";
      EXPECT_EQ(heap::Balance(), 1) << e.name << "(" << c.value << ", " << c.places << ")";
      EXPECT_EQ(e.text(block), c.sentence);
      GlobalFree(block);
    }
  }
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

// The decimal exports say why they failed: for every k, the k-th
// allocation failing gives a null handle with ENOMEM in errno and nothing
// left allocated; past the last, the sentence in one block, errno as the
// host had it.
TEST(ShippedMallocFailure, DecimalExportsReportNoMemory) {
  WarmUp();
  const std::u16string wide = u"-1234.56";
  struct DecimalCall {
    std::function<HGLOBAL()> call;
    std::string (*text)(roriravedev_block);
  };
  const DecimalCall calls[] = {
      {[] { return host::Library().decimalNarrow("-1234.56", 2, 0); }, &NarrowBlockText},
      {[&wide] {
         return host::Library().decimalWide(
             reinterpret_cast<const roriravedev_utf16 *>(wide.c_str()), 2, 0);
       },
       &WideBlockText},
  };
  for (const DecimalCall &c : calls) {
    for (std::uint64_t k = 1;; ++k) {
      SCOPED_TRACE(testing::Message() << "failing allocation " << k);
      heap::StartCounting(k);
      errno = HostErrno;
      HGLOBAL block = c.call();
      const int errnoAfter = errno;
      heap::StopCounting();
      if (heap::Attempted() < k) {
        ASSERT_NE(block, nullptr) << "a null handle without a failure";
        EXPECT_EQ(errnoAfter, HostErrno);
        EXPECT_EQ(heap::Balance(), 1) << "the block alone";
        EXPECT_EQ(c.text(block), "negative one thousand two hundred thirty-four and 56 / 100");
        GlobalFree(block);
        break;
      }
      EXPECT_EQ(block, nullptr);
      EXPECT_EQ(errnoAfter, ENOMEM);
      EXPECT_EQ(heap::Balance(), 0) << "allocations left behind";
    }
  }
}

}  // namespace
}  // namespace roriravedev::test
