// The global memory block that every export hands to its host: made here,
// once, for every export. A moveable block, returned unlocked, every byte
// after the text zero: on Windows GlobalAlloc's GMEM_ZEROINIT fills it; off
// Windows the text's terminator and the zeros after it are written here.
#ifndef RORIRAVEDEV_EXPORTS_RESULT_BLOCK_H
#define RORIRAVEDEV_EXPORTS_RESULT_BLOCK_H

#include <cstddef>

#include "windows_services.h"

namespace roriravedev {

// A new block of exactly the text and its terminator as UTF-16, or a null
// handle when the block cannot be allocated or locked; then nothing is left
// allocated.
HGLOBAL WideResultBlock(const char16_t *text, std::size_t length);

// A new block of `blockBytes` bytes (at least length + 1) holding the text
// as 8-bit text, the same bytes in every ANSI code page, one byte per unit
// (every text of the library is ASCII: narrow_text.h), every byte after it
// zero. A null handle when the block cannot be allocated or locked; then
// nothing is left allocated.
HGLOBAL NarrowResultBlock(const char16_t *text, std::size_t length, std::size_t blockBytes);

// A new block of `bytes`, open for writing at `data`, or a null handle with
// nothing left allocated when it cannot be allocated or locked; and its
// closing once `written` bytes are written: every byte after them zero, the
// block unlocked for its host.
HGLOBAL OpenResultBlock(std::size_t bytes, void *&data);
void CloseResultBlock(HGLOBAL block, void *data, std::size_t written, std::size_t bytes);

// A new block of exactly a text of `length` units of type Unit (8-bit or
// UTF-16) and its terminator, the text written by write(Unit *out); a null
// handle when the block cannot be allocated or locked.
template <typename Unit, typename Write>
HGLOBAL WrittenResultBlock(std::size_t length, Write write) {
  void *data;
  const std::size_t bytes = (length + 1) * sizeof(Unit);
  HGLOBAL block = OpenResultBlock(bytes, data);
  if (block == nullptr) return nullptr;
  write(static_cast<Unit *>(data));
  CloseResultBlock(block, data, length * sizeof(Unit), bytes);
  return block;
}

}  // namespace roriravedev

#endif
