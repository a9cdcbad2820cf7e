// A host thread that has never used the C runtime calls the exports while
// the process has no memory left: both give null handles, as the contract
// says, and nothing crashes. The DLL imports nothing of a C runtime, whose
// first call on such a thread would have to allocate the thread's data.
#include <gtest/gtest.h>

#include "block_text.h"
#include "library_under_test.h"

namespace roriravedev::test {
namespace {

// What the thread is given and gives back. It calls kernel32 and the
// exports only.
struct ThreadCalls {
  HANDLE running, start, called, mayEnd;
  roriravedev_translate_function wide, narrow;
  HGLOBAL wideBlock, narrowBlock;
};

// The thread is running, its start-up done, before the memory is taken
// (under Wine a thread's start takes memory of the process, which a thread
// that a loaded machine schedules late would find gone), and it ends only
// once the memory is back: ending a thread takes memory too (under Wine,
// the system's own thread library's).
DWORD WINAPI CallWhenStarted(void *parameter) {
  auto *calls = static_cast<ThreadCalls *>(parameter);
  SetEvent(calls->running);
  WaitForSingleObject(calls->start, INFINITE);
  calls->wideBlock = calls->wide(1234.56, 2, 0);
  calls->narrowBlock = calls->narrow(1234.56, 2, 0);
  SetEvent(calls->called);
  WaitForSingleObject(calls->mayEnd, INFINITE);
  return 0;
}

HANDLE NewEvent() { return CreateEventW(nullptr, TRUE, FALSE, nullptr); }

// Everything taken to exhaust the process, kept in storage of its own that
// is there before the taking starts.
struct Taken {
  static constexpr std::size_t Most = 1 << 20;
  void *regions[Most];
  std::size_t regionCount = 0;
  void *heapBlocks[Most];
  std::size_t heapBlockCount = 0;
};

// Commits every free region of the address space, then takes every block
// that the process heap still gives, down to a byte; nothing of the C
// runtime is called meanwhile.
void TakeEverything(Taken &taken) {
  for (SIZE_T size = SIZE_T{1} << 30; size >= 4096; size /= 2) {
    while (taken.regionCount < Taken::Most) {
      void *region = VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
      if (region == nullptr) break;
      taken.regions[taken.regionCount++] = region;
    }
  }
  const HANDLE heap = GetProcessHeap();
  for (SIZE_T size = SIZE_T{1} << 20; size >= 1; size /= 2) {
    while (taken.heapBlockCount < Taken::Most) {
      void *block = HeapAlloc(heap, 0, size);
      if (block == nullptr) break;
      taken.heapBlocks[taken.heapBlockCount++] = block;
    }
  }
}

void GiveBack(Taken &taken) {
  const HANDLE heap = GetProcessHeap();
  while (taken.heapBlockCount > 0) HeapFree(heap, 0, taken.heapBlocks[--taken.heapBlockCount]);
  while (taken.regionCount > 0) VirtualFree(taken.regions[--taken.regionCount], 0, MEM_RELEASE);
}

TEST(ExhaustedProcess, AFreshThreadGetsNullHandles) {
  const host::LibraryFunctions &library = host::Library();
  ThreadCalls calls{NewEvent(), NewEvent(), NewEvent(), NewEvent(), library.wide, library.narrow,
                    nullptr, nullptr};
  ASSERT_TRUE(calls.running && calls.start && calls.called && calls.mayEnd);
  // CreateThread, not the C runtime's thread start: the thread never meets
  // the runtime.
  HANDLE thread = CreateThread(nullptr, 0, &CallWhenStarted, &calls, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  ASSERT_EQ(WaitForSingleObject(calls.running, 60000), WAIT_OBJECT_0);
  static Taken taken;

  TakeEverything(taken);
  const std::size_t regions = taken.regionCount, heapBlocks = taken.heapBlockCount;
  SetEvent(calls.start);
  const DWORD called = WaitForSingleObject(calls.called, 60000);
  GiveBack(taken);
  SetEvent(calls.mayEnd);
  ASSERT_EQ(WaitForSingleObject(thread, 60000), WAIT_OBJECT_0);
  DWORD exitCode = 1;
  GetExitCodeThread(thread, &exitCode);

  ASSERT_EQ(called, WAIT_OBJECT_0) << "the thread's calls did not return";
  EXPECT_EQ(exitCode, 0u) << "the thread did not end by returning";
  EXPECT_GT(regions, 0u) << "no address space was taken";
  EXPECT_GT(heapBlocks, 0u) << "nothing of the heap was taken";
  EXPECT_EQ(calls.wideBlock, nullptr) << "a block out of an exhausted process";
  EXPECT_EQ(calls.narrowBlock, nullptr) << "a block out of an exhausted process";
  if (calls.wideBlock != nullptr) GlobalFree(calls.wideBlock);
  if (calls.narrowBlock != nullptr) GlobalFree(calls.narrowBlock);
  for (HANDLE handle : {thread, calls.running, calls.start, calls.called, calls.mayEnd})
    CloseHandle(handle);

  // With memory back, the calls spell again.
  EXPECT_EQ(TakeWideBlockText(host::Library().wide(1234.56, 2, 0)),
            "one thousand two hundred thirty-four and 56 / 100");
}

}  // namespace
}  // namespace roriravedev::test
