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
// converted to 8-bit text in the ANSI code page, one byte per unit (every
// text of the library is ASCII), every byte after it zero. A null handle
// when the block cannot be allocated or locked, or when the conversion
// writes less than the whole text; then nothing is left allocated.
HGLOBAL NarrowResultBlock(const char16_t *text, std::size_t length, std::size_t blockBytes);

}  // namespace roriravedev

#endif
