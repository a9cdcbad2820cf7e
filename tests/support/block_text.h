// Reading a result block as a host does.
#ifndef RORIRAVEDEV_TESTS_BLOCK_TEXT_H
#define RORIRAVEDEV_TESTS_BLOCK_TEXT_H

#include <string>

#include "windows_types.h"

namespace roriravedev::test {

// The block's UTF-16 text up to its terminator, as ASCII (each unit is
// checked to be ASCII; anything else becomes '?'), read through
// GlobalLock/GlobalUnlock. The block stays allocated.
std::string BlockText(HGLOBAL block);

// BlockText, then GlobalFree.
std::string TakeBlockText(HGLOBAL block);

// The same for a block of 8-bit text, as the narrow export gives it.
std::string NarrowBlockText(HGLOBAL block);
std::string TakeNarrowBlockText(HGLOBAL block);

}  // namespace roriravedev::test

#endif
