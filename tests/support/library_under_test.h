// The shipped library as a host reaches it: on Windows roriravedev.dll,
// loaded from beside the program with LoadLibrary and GetProcAddress; on
// Linux libroriravedev.so, linked in.
#ifndef RORIRAVEDEV_TESTS_LIBRARY_UNDER_TEST_H
#define RORIRAVEDEV_TESTS_LIBRARY_UNDER_TEST_H

#include <array>
#include <string>

#include "windows_types.h"

namespace roriravedev::test {

// The wide and the narrow export; each fails the test program at once when
// it cannot be had.
roriravedev_translate_function WideExport();
roriravedev_translate_function NarrowExport();

// An export as the tests take it: its name, the function, and the readers of
// its block (block_text.h) for its width of text.
struct ExportUnderTest {
  const char *name;
  roriravedev_translate_function function;
  std::string (*text)(HGLOBAL);      // the block stays allocated
  std::string (*takeText)(HGLOBAL);  // then GlobalFree; the narrow one checked
};

const ExportUnderTest &WideExportUnderTest();
const ExportUnderTest &NarrowExportUnderTest();

// Both, the wide one first, for what holds of either.
const std::array<ExportUnderTest, 2> &BothExports();

#ifdef _WIN32
// The loaded DLL and its file name.
HMODULE LibraryModule();
const wchar_t *LibraryPath();
#endif

}  // namespace roriravedev::test

#endif
