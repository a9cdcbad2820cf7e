/*
 * Gathers the two exports and the functions that read their blocks into one table, built on the
 * first call and shared by the accessors; on Windows it also gives the DLL's path and module,
 * ending the program with status 2 if the module cannot be loaded.
 */
#include "library_under_test.h"

#include "block_text.h"

#include <cstdio>
#include <cstdlib>

namespace roriravedev::test {

const std::array<ExportUnderTest, 2> &BothExports() {
  // The accessors below pick by index, so the wide entry must stay first.
  static const std::array<ExportUnderTest, 2> exports = {{
      {host::ExportName(host::TextWidth::Wide), WideExport(), &WideBlockText, &TakeWideBlockText},
      {host::ExportName(host::TextWidth::Narrow), NarrowExport(), &NarrowBlockText,
       &TakeCheckedNarrowBlockText},
  }};
  return exports;
}

const ExportUnderTest &WideExportUnderTest() { return BothExports()[0]; }
const ExportUnderTest &NarrowExportUnderTest() { return BothExports()[1]; }

#ifdef _WIN32

const wchar_t *LibraryPath() { return host::LibraryPath().c_str(); }

HMODULE LibraryModule() {
  static const HMODULE module = [] {
    std::string problem;
    HMODULE loaded = host::LibraryModule(problem);
    if (loaded == nullptr) {
      std::fprintf(stderr, "%s\n", problem.c_str());
      std::exit(2);
    }
    return loaded;
  }();
  return module;
}

#endif

}  // namespace roriravedev::test
