#include "result_block.h"

#include <cstring>

namespace roriravedev {
namespace {

// A new zero-filled block of `bytes`, locked: its address in `data`. Null,
// with nothing left allocated, when it cannot be allocated or locked: an
// unwritten block would read as the empty text, a wrong sentence.
HGLOBAL LockedNewBlock(std::size_t bytes, void *&data) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<SIZE_T>(bytes));
  if (block == nullptr) return nullptr;
  data = GlobalLock(block);
  if (data == nullptr) {
    GlobalFree(block);
    return nullptr;
  }
  return block;
}

}  // namespace

// Both with the global memory calls inlined (on Linux, the library's own),
// as they are too small to be worth a call but too large for the inliner to
// take them into every caller unbidden.
__attribute__((flatten)) HGLOBAL WideResultBlock(const char16_t *text, std::size_t length) {
  void *data;
  HGLOBAL block = LockedNewBlock((length + 1) * sizeof(char16_t), data);
  if (block == nullptr) return nullptr;
  std::memcpy(data, text, length * sizeof(char16_t));
  GlobalUnlock(block);
  return block;
}

__attribute__((flatten)) HGLOBAL NarrowResultBlock(const char16_t *text, std::size_t length,
                                                   std::size_t blockBytes) {
  void *data;
  HGLOBAL block = LockedNewBlock(blockBytes, data);
  if (block == nullptr) return nullptr;
  // An empty text needs no conversion (a length of 0 would be refused). A
  // conversion that wrote less than the whole text is a failure, never an
  // empty or cut sentence.
  const int n = static_cast<int>(length);
  if (n > 0 && WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<const roriravedev_utf16 *>(text), n,
                                   static_cast<char *>(data), static_cast<int>(blockBytes),
                                   nullptr, nullptr) < n) {
    GlobalUnlock(block);
    GlobalFree(block);
    return nullptr;
  }
  GlobalUnlock(block);
  return block;
}

}  // namespace roriravedev
