// Global memory blocks off Windows. A block is one heap allocation: a small
// header, then the caller's bytes. Its handle is that of the slot it holds
// in the table of live blocks (block_table.h), never an address, so it is
// never the address that GlobalLock gives, as with a moveable block on
// Windows. A handle that is not a live block, a freed one included, gets
// Windows' failure and errno EINVAL, and nothing is read through it.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "block_table.h"
#include "windows_services.h"

namespace {

struct alignas(16) BlockHeader {
  SIZE_T size;
  UINT locks;
};

// A handle that is not a live block, as the calls report it. Out of line,
// so that the calls keep only their common path.
[[gnu::cold, gnu::noinline]] void RefuseHandle() { errno = EINVAL; }

// A new block at `header` that no slot is left for: freed, and reported as
// a block that memory could not be found for.
[[gnu::cold, gnu::noinline]] HGLOBAL RefuseBlock(void *header) {
  std::free(header);
  errno = ENOMEM;
  return nullptr;
}

// Whether `block` is a live block, and then its header; otherwise errno
// is EINVAL.
bool LiveHeader(HGLOBAL block, BlockHeader *&header) {
  void *data;
  if (!roriravedev::LiveSlotData(block, data)) {
    RefuseHandle();
    return false;
  }
  header = static_cast<BlockHeader *>(data);
  return true;
}

constexpr UINT SupportedFlags = GMEM_MOVEABLE | GMEM_ZEROINIT;

// A new moveable block of `bytes` (at least 1), zero-filled when asked,
// with its slot: its handle, and the address of its bytes in `data`. Null
// when neither memory nor a slot is left.
HGLOBAL NewBlock(SIZE_T bytes, bool zeroed, void *&data) {
  if (bytes == 0 || bytes > SIZE_MAX - sizeof(BlockHeader)) return nullptr;
  // malloc, then zero the caller's bytes: calloc would take glibc's slower
  // path, which bypasses its per-thread cache of small blocks.
  void *raw = std::malloc(sizeof(BlockHeader) + bytes);
  if (raw == nullptr) return nullptr;
  BlockHeader *header = static_cast<BlockHeader *>(raw);
  header->size = bytes;
  header->locks = 0;
  data = header + 1;
  if (zeroed) std::memset(data, 0, bytes);
  HGLOBAL block = roriravedev::ClaimSlot(header);
  if (block == nullptr) return RefuseBlock(header);
  return block;
}

}  // namespace

namespace roriravedev {

HGLOBAL NewBlockToFill(SIZE_T bytes, void *&data) { return NewBlock(bytes, false, data); }

}  // namespace roriravedev

extern "C" {

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
  if ((flags & GMEM_MOVEABLE) == 0 || (flags & ~SupportedFlags) != 0) return nullptr;
  void *data;
  return NewBlock(bytes, (flags & GMEM_ZEROINIT) != 0, data);
}

// The lock count stops at GMEM_LOCKCOUNT, as on Windows: a lock then
// leaves it there.
LPVOID GlobalLock(HGLOBAL block) {
  BlockHeader *header;
  if (!LiveHeader(block, header)) return nullptr;
  if (header->locks < GMEM_LOCKCOUNT) ++header->locks;
  return header + 1;
}

BOOL GlobalUnlock(HGLOBAL block) {
  BlockHeader *header;
  if (!LiveHeader(block, header) || header->locks == 0) return FALSE;
  return --header->locks != 0;
}

// Freeing the null handle does nothing and succeeds, as on Windows; any
// other handle that is not a live block is returned, as Windows returns a
// handle that it could not free.
HGLOBAL GlobalFree(HGLOBAL block) {
  if (block == nullptr) return nullptr;
  void *header = roriravedev::ReleaseSlot(block);
  if (header == nullptr) {
    RefuseHandle();
    return block;
  }
  std::free(header);
  return nullptr;
}

SIZE_T GlobalSize(HGLOBAL block) {
  BlockHeader *header;
  return LiveHeader(block, header) ? header->size : 0;
}

UINT GlobalFlags(HGLOBAL block) {
  BlockHeader *header;
  return LiveHeader(block, header) ? header->locks : GMEM_INVALID_HANDLE;
}

// The same calls under the library's own names, for a host whose program
// has a GlobalLock, GlobalFree and the like of its own (a shim from a
// Windows port): through these it reaches the library's blocks whatever
// its own names do.
LPVOID RoriravedevGlobalLock(HGLOBAL block) { return GlobalLock(block); }
BOOL RoriravedevGlobalUnlock(HGLOBAL block) { return GlobalUnlock(block); }
HGLOBAL RoriravedevGlobalFree(HGLOBAL block) { return GlobalFree(block); }
SIZE_T RoriravedevGlobalSize(HGLOBAL block) { return GlobalSize(block); }
UINT RoriravedevGlobalFlags(HGLOBAL block) { return GlobalFlags(block); }

}  // extern "C"
