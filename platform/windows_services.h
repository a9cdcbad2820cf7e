// The Windows services that the library calls, seen from inside the library.
// On Windows they come from <windows.h>; elsewhere from our stand-in in this
// folder, with Windows' names, types and values.
#ifndef RORIRAVEDEV_PLATFORM_WINDOWS_SERVICES_H
#define RORIRAVEDEV_PLATFORM_WINDOWS_SERVICES_H

#include "windows_types.h"

#ifndef _WIN32
#include <stdint.h>

typedef uint32_t DWORD;
typedef roriravedev_utf16 WCHAR;

#define TRUE 1
#define FALSE 0

namespace roriravedev {

// What the library's own result needs of GlobalAlloc(GMEM_MOVEABLE,
// bytes) and GlobalLock: the new block and the address of its bytes, in
// `data`, left unlocked and unfilled, since the library writes every byte.
// No host holds the handle yet, so the table of live blocks is not asked
// for it twice more. Null, with nothing allocated, when the block cannot
// be had.
HGLOBAL NewBlockToFill(SIZE_T bytes, void *&data);

}  // namespace roriravedev
#endif

#endif
