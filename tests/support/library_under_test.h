// The shipped library as the tests take it, loaded as the tree's hosts load
// it (host_support/library.h).
#ifndef RORIRAVEDEV_TESTS_LIBRARY_UNDER_TEST_H
#define RORIRAVEDEV_TESTS_LIBRARY_UNDER_TEST_H

#include <array>
#include <string>

#include "library.h"
// The tests speak of the blocks by their Windows names on every system.
#include "windows_types.h"

namespace roriravedev::test {

// An export as the tests take it: its name, the function, and the readers of
// its block (block_text.h) for its width of text.
struct ExportUnderTest {
  const char *name;
  roriravedev_translate_function function;
  std::string (*text)(roriravedev_block);      // the block stays allocated
  std::string (*takeText)(roriravedev_block);  // then GlobalFree; the narrow one checked
};

const ExportUnderTest &WideExportUnderTest();
const ExportUnderTest &NarrowExportUnderTest();

// Both, the wide one first, for what holds of either.
const std::array<ExportUnderTest, 2> &BothExports();

#ifdef _WIN32
// The loaded DLL and its path.
HMODULE LibraryModule();
const wchar_t *LibraryPath();
#endif

}  // namespace roriravedev::test

#endif
