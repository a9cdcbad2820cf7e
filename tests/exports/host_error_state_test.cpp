// Every call of either export leaves errno, and on Windows the thread's
// last-error value, as the host had them, on every path: a sentence (the
// math library reports EDOM for an infinite amount's remainder), the empty
// sentence and, on Windows with the DLL's imports replaced, a failed
// allocation or a conversion that falls short. (Natively, the failed
// allocations are those of shipped_malloc_failure_test.cpp.)
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "amount_cases.h"
#include "block_text.h"
#include "library_under_test.h"
#ifdef _WIN32
#include "import_slot.h"
#endif

namespace roriravedev::test {
namespace {

constexpr int HostErrno = 77;

#ifdef _WIN32
constexpr DWORD HostLastError = 0x2A2A2A;
#endif

// What a call left of the host's error state.
struct ErrorState {
  int errnoValue;
#ifdef _WIN32
  DWORD lastError;
#endif
};

HGLOBAL CallAsHost(const ExportUnderTest &e, double value, UINT places, ErrorState &after) {
  errno = HostErrno;
#ifdef _WIN32
  SetLastError(HostLastError);
#endif
  HGLOBAL block = e.function(value, places, 0);
#ifdef _WIN32
  after.lastError = GetLastError();
#endif
  after.errnoValue = errno;
  return block;
}

void ExpectHostErrorState(const ErrorState &after, const ExportUnderTest &e, double value,
                          UINT places) {
  EXPECT_EQ(after.errnoValue, HostErrno) << e.name << "(" << value << ", " << places << ")";
#ifdef _WIN32
  EXPECT_EQ(after.lastError, HostLastError) << e.name << "(" << value << ", " << places << ")";
#endif
}

TEST(HostErrorState, EverySentenceLeavesIt) {
  for (const ExportUnderTest &e : BothExports()) {
    for (const AmountCase &c : AmountCases()) {
      ErrorState after{};
      HGLOBAL block = CallAsHost(e, c.value, c.places, after);
      ExpectHostErrorState(after, e, c.value, c.places);
      ASSERT_NE(block, nullptr);
      EXPECT_EQ(e.takeText(block), c.sentence);
    }
  }
}

#ifdef _WIN32

// The DLL's imports of GlobalAlloc and GlobalFree replaced by the test's
// own: counting the blocks, or failing the allocation as Windows does
// (null, ERROR_NOT_ENOUGH_MEMORY). (The DLL imports nothing else that could allocate: the image
// test holds its imports to KERNEL32.dll.)
using GlobalAllocFunction = HGLOBAL(WINAPI *)(UINT, SIZE_T);
using GlobalFreeFunction = HGLOBAL(WINAPI *)(HGLOBAL);

GlobalAllocFunction realGlobalAlloc = nullptr;
GlobalFreeFunction realGlobalFree = nullptr;
bool allocationFails = false;
long allocations = 0;
long liveBlocks = 0;

HGLOBAL WINAPI TestGlobalAlloc(UINT flags, SIZE_T bytes) {
  ++allocations;
  if (allocationFails) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  HGLOBAL block = realGlobalAlloc(flags, bytes);
  if (block != nullptr) ++liveBlocks;
  return block;
}

HGLOBAL WINAPI TestGlobalFree(HGLOBAL block) {
  if (block != nullptr) --liveBlocks;
  return realGlobalFree(block);
}

class ReplacedImports : public ::testing::Test {
 protected:
  void SetUp() override {
    HMODULE dll = LibraryModule();
    allocSlot_ = ImportSlot(dll, "kernel32.dll", "GlobalAlloc");
    freeSlot_ = ImportSlot(dll, "kernel32.dll", "GlobalFree");
    ASSERT_NE(allocSlot_, nullptr) << "the DLL imports GlobalAlloc from KERNEL32";
    ASSERT_NE(freeSlot_, nullptr);
    allocationFails = false;
    allocations = liveBlocks = 0;
    realGlobalAlloc = reinterpret_cast<GlobalAllocFunction>(
        ReplaceImport(allocSlot_, reinterpret_cast<void *>(&TestGlobalAlloc)));
    realGlobalFree = reinterpret_cast<GlobalFreeFunction>(
        ReplaceImport(freeSlot_, reinterpret_cast<void *>(&TestGlobalFree)));
    ASSERT_NE(realGlobalAlloc, nullptr);
    ASSERT_NE(realGlobalFree, nullptr);
  }

  void TearDown() override {
    if (allocSlot_ != nullptr && realGlobalAlloc != nullptr)
      ReplaceImport(allocSlot_, reinterpret_cast<void *>(realGlobalAlloc));
    if (freeSlot_ != nullptr && realGlobalFree != nullptr)
      ReplaceImport(freeSlot_, reinterpret_cast<void *>(realGlobalFree));
  }

  void **allocSlot_ = nullptr;
  void **freeSlot_ = nullptr;
};

// The block is all that a call allocates: one GlobalAlloc.
TEST_F(ReplacedImports, EachCallAllocatesItsBlockAlone) {
  for (const ExportUnderTest &e : BothExports()) {
    for (const AmountCase &c : AmountCases()) {
      allocations = 0;
      ErrorState after{};
      HGLOBAL block = CallAsHost(e, c.value, c.places, after);
      EXPECT_EQ(allocations, 1) << e.name << "(" << c.value << ", " << c.places << ")";
      EXPECT_EQ(liveBlocks, 1) << e.name << "(" << c.value << ", " << c.places << ")";
      ASSERT_NE(block, nullptr);
      EXPECT_EQ(e.takeText(block), c.sentence);
      liveBlocks = 0;  // freed by the test, not through the DLL's import
    }
  }
}

TEST_F(ReplacedImports, FailedAllocationGivesNullAndLeavesTheErrorState) {
  allocationFails = true;
  for (const ExportUnderTest &e : BothExports()) {
    for (const AmountCase &c : AmountCases()) {
      ErrorState after{};
      HGLOBAL block = CallAsHost(e, c.value, c.places, after);
      ExpectHostErrorState(after, e, c.value, c.places);
      EXPECT_EQ(block, nullptr) << e.name << "(" << c.value << ", " << c.places << ")";
      if (block != nullptr) GlobalFree(block);
    }
  }
  EXPECT_EQ(liveBlocks, 0);
}

#endif

}  // namespace
}  // namespace roriravedev::test
