// Global memory blocks off Windows. A block is one heap allocation: a small
// header, then the caller's bytes. The handle is the header's address, so it
// is never the address that GlobalLock gives, as with a moveable block on
// Windows. Nothing is shared between blocks, so no call takes a lock.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "windows_services.h"

namespace {

struct alignas(16) BlockHeader {
  SIZE_T size;
  UINT locks;
};

BlockHeader *HeaderOf(HGLOBAL block) { return static_cast<BlockHeader *>(block); }

constexpr UINT SupportedFlags = GMEM_MOVEABLE | GMEM_ZEROINIT;

}  // namespace

extern "C" {

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
  if ((flags & GMEM_MOVEABLE) == 0 || (flags & ~SupportedFlags) != 0 || bytes == 0 ||
      bytes > SIZE_MAX - sizeof(BlockHeader))
    return nullptr;
  // malloc, then zero the caller's bytes: calloc would take glibc's slower
  // path, which bypasses its per-thread cache of small blocks.
  void *raw = std::malloc(sizeof(BlockHeader) + bytes);
  if (raw == nullptr) return nullptr;
  BlockHeader *header = static_cast<BlockHeader *>(raw);
  header->size = bytes;
  header->locks = 0;
  if (flags & GMEM_ZEROINIT) std::memset(header + 1, 0, bytes);
  return header;
}

LPVOID GlobalLock(HGLOBAL block) {
  if (block == nullptr) return nullptr;
  BlockHeader *header = HeaderOf(block);
  ++header->locks;
  return header + 1;
}

BOOL GlobalUnlock(HGLOBAL block) {
  if (block == nullptr) return FALSE;
  BlockHeader *header = HeaderOf(block);
  if (header->locks == 0) return FALSE;
  return --header->locks != 0;
}

HGLOBAL GlobalFree(HGLOBAL block) {
  if (block == nullptr) return nullptr;
  std::free(HeaderOf(block));
  return nullptr;
}

SIZE_T GlobalSize(HGLOBAL block) { return block == nullptr ? 0 : HeaderOf(block)->size; }

UINT GlobalFlags(HGLOBAL block) {
  if (block == nullptr) return GMEM_INVALID_HANDLE;
  const UINT locks = HeaderOf(block)->locks;
  return locks < GMEM_LOCKCOUNT ? locks : GMEM_LOCKCOUNT;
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
