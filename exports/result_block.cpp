#include "result_block.h"

#include <cstring>

#include "narrow_text.h"

namespace roriravedev {
namespace {

// A new block of `bytes`, open for writing: its address in `data`. Null,
// with nothing left allocated, when it cannot be allocated or locked: an
// unwritten block would read as the empty text, a wrong sentence. The
// caller writes the text, ZeroAfter the zeros after it, and CloseNewBlock
// hands the block over unlocked. On Windows the address of a moveable
// block is GlobalLock's; off Windows the stand-in gives it with the block,
// which it has not locked.
HGLOBAL OpenNewBlock(std::size_t bytes, void *&data) {
#ifdef _WIN32
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<SIZE_T>(bytes));
  if (block == nullptr) return nullptr;
  data = GlobalLock(block);
  if (data == nullptr) {
    GlobalFree(block);
    return nullptr;
  }
  return block;
#else
  return NewBlockToFill(static_cast<SIZE_T>(bytes), data);
#endif
}

// Every byte of the new block from `written` to `bytes` zero: on Windows
// GMEM_ZEROINIT made them so; the stand-in's block comes unfilled.
void ZeroAfter(void *data, std::size_t written, std::size_t bytes) {
#ifdef _WIN32
  static_cast<void>(data), static_cast<void>(written), static_cast<void>(bytes);
#else
  std::memset(static_cast<char *>(data) + written, 0, bytes - written);
#endif
}

void CloseNewBlock(HGLOBAL block) {
#ifdef _WIN32
  GlobalUnlock(block);
#else
  static_cast<void>(block);
#endif
}

}  // namespace

HGLOBAL OpenResultBlock(std::size_t bytes, void *&data) { return OpenNewBlock(bytes, data); }

void CloseResultBlock(HGLOBAL block, void *data, std::size_t written, std::size_t bytes) {
  ZeroAfter(data, written, bytes);
  CloseNewBlock(block);
}

HGLOBAL WideResultBlock(const char16_t *text, std::size_t length) {
  return WrittenResultBlock<char16_t>(
      length, [&](char16_t *out) { std::memcpy(out, text, length * sizeof(char16_t)); });
}

HGLOBAL NarrowResultBlock(const char16_t *text, std::size_t length, std::size_t blockBytes) {
  void *data;
  HGLOBAL block = OpenNewBlock(blockBytes, data);
  if (block == nullptr) return nullptr;
  WriteNarrowText(text, length, static_cast<char *>(data));
  ZeroAfter(data, length, blockBytes);
  CloseNewBlock(block);
  return block;
}

}  // namespace roriravedev
