#include "failing_malloc.h"

#include <cerrno>
#include <cstddef>

// The C library's own allocator, under the names it also exports. The
// definitions below are noexcept, as the C library declares them.
extern "C" void *__libc_malloc(std::size_t size);
extern "C" void *__libc_calloc(std::size_t count, std::size_t size);
extern "C" void __libc_free(void *pointer);

namespace roriravedev::test::heap {
namespace {

// Constant-initialised, so that reaching them allocates nothing.
thread_local bool counting = false;
thread_local std::uint64_t failAt = 0;
thread_local std::uint64_t attempted = 0;
thread_local long balance = 0;

// Counts one allocation; false when it is the one to fail.
bool Allowed() {
  if (!counting) return true;
  if (++attempted != failAt) return true;
  errno = ENOMEM;
  return false;
}

void *Counted(void *pointer) {
  if (counting && pointer != nullptr) ++balance;
  return pointer;
}

}  // namespace

void StartCounting(std::uint64_t k) {
  failAt = k;
  attempted = 0;
  balance = 0;
  counting = true;
}

void StopCounting() { counting = false; }
std::uint64_t Attempted() { return attempted; }
long Balance() { return balance; }

}  // namespace roriravedev::test::heap

using namespace roriravedev::test::heap;

extern "C" void *malloc(std::size_t size) noexcept {
  return Allowed() ? Counted(__libc_malloc(size)) : nullptr;
}

extern "C" void *calloc(std::size_t count, std::size_t size) noexcept {
  return Allowed() ? Counted(__libc_calloc(count, size)) : nullptr;
}

extern "C" void free(void *pointer) noexcept {
  if (counting && pointer != nullptr) --balance;
  __libc_free(pointer);
}
