/*
 * Maps two adjacent pages once, bars all access to the second and hands out the address where they
 * meet, from a mapping kept until the program ends.
 */
#include "guarded_page.h"

#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace roriravedev::test {
namespace {

struct GuardedPage {
  unsigned char *end;
};

[[noreturn]] void NoGuardedPage() {
  std::fputs("no page that cannot be read could be mapped\n", stderr);
  std::abort();
}

// Two pages, the second made unreadable.
GuardedPage MapGuardedPage() {
#ifdef _WIN32
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  const std::size_t size = system.dwPageSize;
  auto *base = static_cast<unsigned char *>(
      VirtualAlloc(nullptr, 2 * size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  // VirtualProtect fails without a place to store the old protection, so one is passed though
  // nothing reads it.
  DWORD before;
  if (base == nullptr || !VirtualProtect(base + size, size, PAGE_NOACCESS, &before))
    NoGuardedPage();
#else
  const auto size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  void *mapped = mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) NoGuardedPage();
  auto *base = static_cast<unsigned char *>(mapped);
  if (mprotect(base + size, size, PROT_NONE) != 0) NoGuardedPage();
#endif
  // With 4096-byte pages, base + 4095 is the last readable byte and end, base + 4096, faults.
  return {base + size};
}

const GuardedPage &ThePage() {
  // Initialised once even when threads race here, so every caller gets the same page.
  static const GuardedPage page = MapGuardedPage();
  return page;
}

}  // namespace

unsigned char *GuardedPageEnd() { return ThePage().end; }

}  // namespace roriravedev::test
