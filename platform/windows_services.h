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
typedef const char *LPCSTR;
typedef char *LPSTR;
typedef const WCHAR *LPCWCH;
typedef BOOL *LPBOOL;

#define TRUE 1
#define FALSE 0
#define CP_ACP 0u

// Converts UTF-16 to the fixed single-byte page that stands in for the ANSI
// code page: units below 0x100 map to the byte of the same value (so ASCII
// maps to itself), anything else to '?'. Takes what the narrow export
// passes, and returns 0 for anything else: CP_ACP, no flags, an explicit
// length of at least 1, an output of at least that size, no default
// character and no flag for its use. Returns the bytes written, one per
// unit.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWCH wide, int wideLength, LPSTR narrow,
                        int narrowSize, LPCSTR defaultChar, LPBOOL usedDefaultChar);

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
