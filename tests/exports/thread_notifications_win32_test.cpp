// What loading roriravedev.dll leaves behind: its entry has switched off the
// thread notifications for the module, so threads that a host starts and
// ends never reach the DLL. The loader keeps, for every module, a record
// with the module's entry point and its flags; the test finds the DLL's
// record, checks the flag that only a successful DisableThreadLibraryCalls
// sets, and puts a counting wrapper in place of the entry point while
// threads come and go.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "library_under_test.h"

namespace roriravedev::test {
namespace {

// The loader's record of a module, as far as the test reads it: the
// documented start of the loader's LDR_DATA_TABLE_ENTRY, the same on 32-bit
// and 64-bit Windows (with pointers of each).
struct CountedText {
  USHORT length;
  USHORT maximumLength;
  wchar_t *buffer;
};

struct LoaderRecord {
  LIST_ENTRY inLoadOrder;
  LIST_ENTRY inMemoryOrder;
  LIST_ENTRY inInitializationOrder;
  void *dllBase;
  void *entryPoint;
  ULONG sizeOfImage;
  CountedText fullName;
  CountedText baseName;
  ULONG flags;
};

// Set in a record's flags by DisableThreadLibraryCalls, and only when it
// succeeds: the loader then skips the module on thread attach and detach.
constexpr ULONG NoDllCalls = 0x00040000;

// The list of loaded modules hangs off the process environment block, whose
// address the thread's environment block holds (at fs:0x30 on x86, gs:0x60
// on x64).
#ifdef _WIN64
constexpr std::size_t PebLoaderData = 0x18;
#else
constexpr std::size_t PebLoaderData = 0x0C;
#endif
const void *ProcessBlock() {
  const void *block;
#ifdef _WIN64
  asm("movq %%gs:0x60, %0" : "=r"(block));
#else
  asm("movl %%fs:0x30, %0" : "=r"(block));
#endif
  return block;
}

// The loader data: a length, a flag and a handle before the list in load
// order.
struct LoaderData {
  ULONG length;
  BOOLEAN initialized;
  void *ssHandle;
  LIST_ENTRY inLoadOrder;
};

template <typename T>
T ReadPointerAt(const void *base, std::size_t offset) {
  return *reinterpret_cast<T const *>(static_cast<const char *>(base) + offset);
}

LoaderRecord *FindLoaderRecord(HMODULE module) {
  auto *data = ReadPointerAt<LoaderData *>(ProcessBlock(), PebLoaderData);
  for (LIST_ENTRY *link = data->inLoadOrder.Flink; link != &data->inLoadOrder;
       link = link->Flink) {
    auto *record = reinterpret_cast<LoaderRecord *>(link);  // inLoadOrder comes first
    if (record->dllBase == module) return record;
  }
  return nullptr;
}

using EntryPoint = BOOL(WINAPI *)(HINSTANCE, DWORD, LPVOID);

// The entry point that the image's header names.
EntryPoint ImageEntryPoint(HMODULE module) {
  const auto *base = reinterpret_cast<const unsigned char *>(module);
  const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
  const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
  return reinterpret_cast<EntryPoint>(
      const_cast<unsigned char *>(base + nt->OptionalHeader.AddressOfEntryPoint));
}

EntryPoint gRealEntry = nullptr;
std::atomic<int> gNotifications[4];  // by reason: DLL_PROCESS_DETACH to DLL_THREAD_DETACH
std::atomic<int> gFailedNotifications{0};

BOOL WINAPI CountingEntry(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  if (reason < 4) ++gNotifications[reason];
  const BOOL answer = gRealEntry(instance, reason, reserved);
  if (!answer) ++gFailedNotifications;
  return answer;
}

DWORD WINAPI SpellOnce(LPVOID) {
  HGLOBAL block = host::Library().wide(1234.56, 2, 0);
  if (block != nullptr) GlobalFree(block);
  return block != nullptr ? 0 : 1;
}

TEST(LoadBehaviour, ThreadsThatComeAndGoNeverReachTheEntry) {
  HMODULE module = LibraryModule();
  LoaderRecord *record = FindLoaderRecord(module);
  ASSERT_NE(record, nullptr) << "no loader record for roriravedev.dll";
  // The record is the DLL's: its entry point is the one of the image.
  ASSERT_EQ(record->entryPoint, reinterpret_cast<void *>(ImageEntryPoint(module)));
  EXPECT_NE(record->flags & NoDllCalls, 0u)
      << "thread notifications are on: DisableThreadLibraryCalls failed or was not called";

  gRealEntry = reinterpret_cast<EntryPoint>(record->entryPoint);
  for (auto &count : gNotifications) count = 0;
  record->entryPoint = reinterpret_cast<void *>(&CountingEntry);
  constexpr int ThreadCount = 5;
  std::vector<HANDLE> threads;
  for (int i = 0; i < ThreadCount; ++i) {
    HANDLE thread = CreateThread(nullptr, 0, &SpellOnce, nullptr, 0, nullptr);
    if (thread != nullptr) threads.push_back(thread);
  }
  int failedCalls = 0;
  for (HANDLE thread : threads) {
    WaitForSingleObject(thread, INFINITE);
    DWORD code = 1;
    GetExitCodeThread(thread, &code);
    failedCalls += code != 0;
    CloseHandle(thread);
  }
  record->entryPoint = reinterpret_cast<void *>(gRealEntry);

  ASSERT_EQ(threads.size(), static_cast<std::size_t>(ThreadCount));
  EXPECT_EQ(failedCalls, 0);
  EXPECT_EQ(gNotifications[DLL_THREAD_ATTACH], 0);
  EXPECT_EQ(gNotifications[DLL_THREAD_DETACH], 0);
  EXPECT_EQ(gFailedNotifications, 0);
}

TEST(LoadBehaviour, TheEntryAnswersEveryNotificationWithSuccess) {
  HMODULE module = LibraryModule();
  const EntryPoint entry = ImageEntryPoint(module);
  for (DWORD reason :
       {DLL_PROCESS_ATTACH, DLL_THREAD_ATTACH, DLL_THREAD_DETACH, DLL_PROCESS_DETACH}) {
    EXPECT_TRUE(entry(module, reason, nullptr)) << "reason " << reason;
  }
  // The exports work as before: the entry sets nothing up and takes nothing
  // down.
  HGLOBAL block = host::Library().wide(5, 0, 0);
  ASSERT_NE(block, nullptr);
  GlobalFree(block);
}

}  // namespace
}  // namespace roriravedev::test
