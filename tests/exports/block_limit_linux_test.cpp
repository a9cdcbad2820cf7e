// On Linux a host that keeps blocks unfreed meets the library's limit on
// live blocks with memory to spare: GlobalAlloc refuses the next one with
// ENOMEM. The double exports then return a null handle, as for memory
// pressure, and keep the host's errno; the decimal exports say ENOMEM. All
// give their sentences again once the host frees what it kept.
#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "block_table.h"
#include "library_under_test.h"

namespace roriravedev::test {
namespace {

constexpr int HostErrno = 77;
constexpr const char *Sentence = "one thousand two hundred thirty-four and 56 / 100";

TEST(LiveBlockLimit, TheExportsGiveANullHandleThenTheirSentencesAgain) {
  // One more than the limit at most, so that a library without one does
  // not run the machine out of memory.
  std::vector<HGLOBAL> kept;
  while (kept.size() <= MostLiveBlocks) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 1);
    if (block == nullptr) break;
    kept.push_back(block);
  }
  EXPECT_EQ(errno, ENOMEM) << "after " << kept.size() << " live blocks";
  EXPECT_EQ(kept.size(), MostLiveBlocks);
  for (const ExportUnderTest &e : BothExports()) {
    errno = HostErrno;
    EXPECT_EQ(e.function(1234.56, 2, 0), nullptr) << e.name;
    EXPECT_EQ(errno, HostErrno) << e.name;
  }
  errno = HostErrno;
  EXPECT_EQ(host::Library().decimalWide(u"1234.56", 2, 0), nullptr);
  EXPECT_EQ(errno, ENOMEM);
  errno = HostErrno;
  EXPECT_EQ(host::Library().decimalNarrow("1234.56", 2, 0), nullptr);
  EXPECT_EQ(errno, ENOMEM);
  for (HGLOBAL block : kept) GlobalFree(block);

  for (const ExportUnderTest &e : BothExports())
    EXPECT_EQ(e.takeText(e.function(1234.56, 2, 0)), Sentence) << e.name;
}

}  // namespace
}  // namespace roriravedev::test
