// Many threads at once, each checking every result it gets.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "amount_cases.h"
#include "block_text.h"
#include "library_under_test.h"

namespace roriravedev::test {
namespace {

TEST(WideExportThreads, ConcurrentCallsAllExact) {
  const std::vector<AmountCase> &cases = AmountCases();
  const int kThreads = 8;
  const int kRounds = 200;
  std::atomic<long> wrong{0};
  std::atomic<long> done{0};
  std::vector<std::thread> threads;
  TranslateFunction translate = WideExport();
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < kRounds; ++round) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
          const AmountCase &c = cases[(i + t) % cases.size()];
          HGLOBAL block = translate(c.value, c.places, 0);
          if (block == nullptr || TakeBlockText(block) != c.sentence) ++wrong;
          ++done;
        }
      }
    });
  }
  for (std::thread &thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_EQ(done.load(), static_cast<long>(kThreads) * kRounds * static_cast<long>(cases.size()));
}

}  // namespace
}  // namespace roriravedev::test
