// The shipped library as a host reaches it: on Windows roriravedev.dll,
// loaded from beside the program with LoadLibrary and GetProcAddress; on
// Linux libroriravedev.so, linked in.
#ifndef RORIRAVEDEV_TESTS_LIBRARY_UNDER_TEST_H
#define RORIRAVEDEV_TESTS_LIBRARY_UNDER_TEST_H

#include "windows_types.h"

namespace roriravedev::test {

// The wide and the narrow export; each fails the test program at once when
// it cannot be had.
roriravedev_translate_function WideExport();
roriravedev_translate_function NarrowExport();

#ifdef _WIN32
// The loaded DLL and its file name.
HMODULE LibraryModule();
const wchar_t *LibraryPath();
#endif

}  // namespace roriravedev::test

#endif
