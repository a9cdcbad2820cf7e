// Reading a result block as the tests compare it: one reader per text width
// (host/read_block_text.h), and readers that check the blocks' contracts
// too: the narrow double export's, and the decimal exports' exact blocks.
#ifndef RORIRAVEDEV_TESTS_BLOCK_TEXT_H
#define RORIRAVEDEV_TESTS_BLOCK_TEXT_H

#include <cstddef>
#include <string>

#include "library.h"
#include "roriravedev.h"

namespace roriravedev::test {

// A new unlocked block holding `size` bytes, as an export hands one over.
roriravedev_block BlockOf(const void *bytes, std::size_t size);

// The block's UTF-16 text up to its terminator, as ASCII (a unit outside
// ASCII becomes '?'), read through
// GlobalLock/GlobalUnlock. The block stays allocated. "<null>" for a null
// handle, "<unlockable>" for a block that does not lock.
std::string WideBlockText(roriravedev_block block);

// The same for a block of 8-bit text, as the narrow export gives it.
std::string NarrowBlockText(roriravedev_block block);

// Each of them, then GlobalFree.
std::string TakeWideBlockText(roriravedev_block block);
std::string TakeNarrowBlockText(roriravedev_block block);

// The narrow block's text, then GlobalFree, when the block keeps the narrow
// export's contract: returned unlocked, exactly 2n + 1 bytes for its n
// characters, every byte after the text zero, unlocked again by one
// GlobalUnlock and released by GlobalFree. Otherwise a text that no sentence
// can be: what is wrong, in angle brackets, before the text. It reports no
// test failure of its own, so any thread may call it.
std::string TakeCheckedNarrowBlockText(roriravedev_block block);

// The same for a block of the decimal exports, which holds exactly the text
// and its terminator: n + 1 bytes for the narrow width, (n + 1) * 2 for the
// wide one, every unit of the text ASCII.
std::string TakeCheckedExactBlockText(roriravedev_block block, host::TextWidth width);

}  // namespace roriravedev::test

#endif
