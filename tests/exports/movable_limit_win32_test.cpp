// A host that keeps blocks unfreed meets the system's limit on live movable
// blocks (65,536 under Wine) with memory to spare: GlobalAlloc refuses the
// next one. Both exports then return a null handle, as for memory pressure,
// keep the host's last error, and give their sentences again once the host
// frees what it kept.
#include <gtest/gtest.h>

#include <vector>

#include "library_under_test.h"

namespace roriravedev::test {
namespace {

// Far past Wine's limit; a system without one that low is not tested here.
constexpr std::size_t MostBlocksTried = 1 << 20;

bool UnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

TEST(MovableBlockLimit, BothExportsGiveANullHandleAndKeepTheLastError) {
  std::vector<HGLOBAL> kept;
  for (;;) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 1);
    if (block == nullptr) break;
    kept.push_back(block);
    if (kept.size() == MostBlocksTried) break;
  }
  const bool limitReached = kept.size() < MostBlocksTried;
  if (UnderWine()) {
    EXPECT_EQ(kept.size(), 65536u) << "Wine's limit on live movable blocks";
  }
  if (limitReached) {
    for (const ExportUnderTest &e : BothExports()) {
      SetLastError(1234);
      EXPECT_EQ(e.function(1234.56, 2, 0), nullptr) << e.name;
      EXPECT_EQ(GetLastError(), 1234u) << e.name;
    }
  }
  for (HGLOBAL block : kept) GlobalFree(block);
  if (!limitReached) GTEST_SKIP() << "no limit below " << MostBlocksTried << " live movable blocks";

  for (const ExportUnderTest &e : BothExports())
    EXPECT_EQ(e.takeText(e.function(1234.56, 2, 0)),
              "one thousand two hundred thirty-four and 56 / 100")
        << e.name;
}

}  // namespace
}  // namespace roriravedev::test
