#include "library_under_test.h"

#include "block_text.h"

#include <cstdio>
#include <cstdlib>

namespace roriravedev::test {
namespace {

constexpr char WideName[] = "TranslateNumberToWordsUnicode";
constexpr char NarrowName[] = "TranslateNumberToWords";

}  // namespace

#ifdef _WIN32

const wchar_t *LibraryPath() { return L"roriravedev.dll"; }

HMODULE LibraryModule() {
  static HMODULE module = [] {
    HMODULE loaded = LoadLibraryW(LibraryPath());
    if (loaded == nullptr) {
      std::fprintf(stderr, "cannot load roriravedev.dll (error %lu)\n", GetLastError());
      std::exit(2);
    }
    return loaded;
  }();
  return module;
}

namespace {

roriravedev_translate_function Find(const char *name) {
  auto found = reinterpret_cast<roriravedev_translate_function>(
      reinterpret_cast<void *>(GetProcAddress(LibraryModule(), name)));
  if (found == nullptr) {
    std::fprintf(stderr, "roriravedev.dll lacks %s\n", name);
    std::exit(2);
  }
  return found;
}

}  // namespace

roriravedev_translate_function WideExport() {
  static roriravedev_translate_function function = Find(WideName);
  return function;
}

roriravedev_translate_function NarrowExport() {
  static roriravedev_translate_function function = Find(NarrowName);
  return function;
}

#else

roriravedev_translate_function WideExport() { return &TranslateNumberToWordsUnicode; }
roriravedev_translate_function NarrowExport() { return &TranslateNumberToWords; }

#endif

const std::array<ExportUnderTest, 2> &BothExports() {
  static const std::array<ExportUnderTest, 2> exports = {{
      {WideName, WideExport(), &WideBlockText, &TakeWideBlockText},
      {NarrowName, NarrowExport(), &NarrowBlockText, &TakeCheckedNarrowBlockText},
  }};
  return exports;
}

const ExportUnderTest &WideExportUnderTest() { return BothExports()[0]; }
const ExportUnderTest &NarrowExportUnderTest() { return BothExports()[1]; }

}  // namespace roriravedev::test
