// The Windows services that the library calls, seen from inside the library.
// On Windows they come from <windows.h>; elsewhere from our stand-in in this
// folder, with Windows' names, types and values.
#ifndef RORIRAVEDEV_PLATFORM_WINDOWS_SERVICES_H
#define RORIRAVEDEV_PLATFORM_WINDOWS_SERVICES_H

#include "roriravedev.h"

#ifdef _WIN32
typedef WCHAR WideUnit;  // 16 bits on Windows, like char16_t
#else
#include <stdint.h>

typedef uint32_t DWORD;
typedef char16_t WCHAR;
typedef WCHAR WideUnit;
typedef const char *LPCSTR;
typedef char *LPSTR;
typedef const WCHAR *LPCWCH;
typedef BOOL *LPBOOL;

#define TRUE 1
#define FALSE 0
#define CP_ACP 0u

// Converts UTF-16 to the fixed single-byte page that stands in for the ANSI
// code page: units below 0x100 map to the byte of the same value (so ASCII
// maps to itself), anything else to the default character ('?' unless one
// is given). A length of 0 is refused; -1 means up to and with the
// terminator; an output size of 0 asks for the size needed.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWCH wide, int wideLength, LPSTR narrow,
                        int narrowSize, LPCSTR defaultChar, LPBOOL usedDefaultChar);
#endif

#endif
