// Many threads at once, each checking every result it gets: natively 16
// threads each making 100000 calls of both exports over mixed amounts, under
// Wine 8 threads against the real DLL (fewer calls under
// RORIRAVEDEV_TEST_SCALE, as under ThreadSanitizer).
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "amount_cases.h"
#include "block_text.h"
#include "library_under_test.h"
#include "mixed_amounts.h"
#include "test_size.h"

namespace roriravedev::test {
namespace {

// Under Wine the same calls cost several times more (its global memory
// calls share one heap lock): fewer of them keep the run short.
#ifdef _WIN32
constexpr int ThreadCount = 8;
constexpr std::size_t CallsPerThread = 20000;
#else
constexpr int ThreadCount = 16;
constexpr std::size_t CallsPerThread = 100000;
#endif

struct Expected {
  double value;
  UINT places;
  std::string sentence;
};

// The table's sentences, and mixed amounts whose sentences one thread takes
// first, before any other runs.
std::vector<Expected> ExpectedSentences() {
  std::vector<Expected> expected;
  for (const AmountCase &c : AmountCases()) expected.push_back({c.value, c.places, c.sentence});
  for (const AmountCall &call : MixedAmounts(2000, 17)) {
    HGLOBAL block = host::Library().wide(call.value, call.places, 0);
    if (block == nullptr) ADD_FAILURE() << "no block for " << call.value;
    else expected.push_back({call.value, call.places, TakeWideBlockText(block)});
  }
  return expected;
}

TEST(ExportThreads, ConcurrentCallsOfBothExportsAllExact) {
  const std::vector<Expected> expected = ExpectedSentences();
  const std::size_t calls = Scaled(CallsPerThread);
  const roriravedev_translate_function wide = host::Library().wide;
  const roriravedev_translate_function narrow = host::Library().narrow;
  std::atomic<long> wrong{0};
  std::mutex reportLock;
  std::string firstWrong;
  auto report = [&](const Expected &e, const char *which, const std::string &got) {
    if (wrong++ > 0) return;
    std::ostringstream text;
    text << which << " export, " << e.value << " places " << e.places << ": \"" << got
         << "\", not \"" << e.sentence << "\"";
    std::lock_guard<std::mutex> hold(reportLock);
    firstWrong = text.str();
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < ThreadCount; ++t) {
    threads.emplace_back([&, t] {
      // Each thread walks the amounts from its own start with its own
      // stride, so that different amounts run side by side.
      std::size_t i = static_cast<std::size_t>(t) * 97;
      const std::size_t stride = 2 * static_cast<std::size_t>(t) + 1;
      for (std::size_t call = 0; call < calls; ++call, i += stride) {
        const Expected &e = expected[i % expected.size()];
        HGLOBAL block = wide(e.value, e.places, static_cast<UINT>(call));
        const std::string wideText = TakeWideBlockText(block);
        if (wideText != e.sentence) report(e, "wide", wideText);
        const std::string narrowText = TakeCheckedNarrowBlockText(narrow(e.value, e.places, 0));
        if (narrowText != e.sentence) report(e, "narrow", narrowText);
      }
    });
  }
  for (std::thread &thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0) << "first: " << firstWrong;
}

}  // namespace
}  // namespace roriravedev::test
