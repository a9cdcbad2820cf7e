// Reading an export's block as a host does: GlobalLock, the text up to its
// terminator, GlobalUnlock, each the loaded library's (library.h).
#ifndef RORIRAVEDEV_HOST_SUPPORT_READ_BLOCK_TEXT_H
#define RORIRAVEDEV_HOST_SUPPORT_READ_BLOCK_TEXT_H

#include <string>

#include "library.h"
#include "roriravedev.h"

namespace roriravedev::host {

enum class BlockRead {
  Text,        // the block's text, exactly as the library wrote it
  NullHandle,  // there was no block
  Unlockable,  // the block could not be locked
  NotAscii,    // the text holds a unit outside ASCII, each given as '?'
};

// The block's text, one char per unit (UTF-16 units, or bytes for the
// narrow width): every sentence of the library is ASCII, so for ASCII text
// this is exactly what the library wrote. The block stays allocated; the
// text is empty unless the block could be read.
BlockRead ReadBlockText(const LibraryFunctions &library, roriravedev_block block, TextWidth width,
                        std::string &text);

}  // namespace roriravedev::host

#endif
