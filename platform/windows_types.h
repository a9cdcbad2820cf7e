// The Windows names of the types and values of the global memory calls, for
// the library's own code and its tests, on every system: <windows.h>'s on
// Windows; elsewhere the same types as the public header's, which gives
// its includers no Windows name.
#ifndef RORIRAVEDEV_PLATFORM_WINDOWS_TYPES_H
#define RORIRAVEDEV_PLATFORM_WINDOWS_TYPES_H

#include "roriravedev.h"

#ifndef _WIN32
typedef roriravedev_block HGLOBAL;
typedef roriravedev_uint UINT;
typedef roriravedev_bool BOOL;
typedef size_t SIZE_T;
typedef void *LPVOID;
#define WINAPI RORIRAVEDEV_CALL
#define GMEM_MOVEABLE RORIRAVEDEV_GMEM_MOVEABLE
#define GMEM_ZEROINIT RORIRAVEDEV_GMEM_ZEROINIT
#define GMEM_LOCKCOUNT RORIRAVEDEV_GMEM_LOCKCOUNT
#define GMEM_INVALID_HANDLE RORIRAVEDEV_GMEM_INVALID_HANDLE
#endif

#endif
