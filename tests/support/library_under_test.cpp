/*
 * Pairs each of the library's two exports with the block readers for its text width, in one table
 * that the single-export accessors index.
 */
#include "library_under_test.h"

#include "block_text.h"

namespace roriravedev::test {

const std::array<ExportUnderTest, 2> &BothExports() {
  // Filled on the first call; wide must stay at 0 and narrow at 1, since the accessors below pick
  // by position.
  static const std::array<ExportUnderTest, 2> exports = {{
      {host::ExportName(host::TextWidth::Wide), host::Library().wide, &WideBlockText,
       &TakeWideBlockText},
      {host::ExportName(host::TextWidth::Narrow), host::Library().narrow, &NarrowBlockText,
       &TakeCheckedNarrowBlockText},
  }};
  return exports;
}

const ExportUnderTest &WideExportUnderTest() { return BothExports()[0]; }
const ExportUnderTest &NarrowExportUnderTest() { return BothExports()[1]; }

#ifdef _WIN32

const wchar_t *LibraryPath() { return host::LibraryPath().c_str(); }

HMODULE LibraryModule() { return static_cast<HMODULE>(host::Library().module); }

#endif

}  // namespace roriravedev::test
