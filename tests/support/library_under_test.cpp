#include "library_under_test.h"

#include <cstdio>
#include <cstdlib>

namespace roriravedev::test {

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

TranslateFunction Export(const char *name) {
  auto found = reinterpret_cast<TranslateFunction>(
      reinterpret_cast<void *>(GetProcAddress(LibraryModule(), name)));
  if (found == nullptr) {
    std::fprintf(stderr, "roriravedev.dll lacks %s\n", name);
    std::exit(2);
  }
  return found;
}

}  // namespace

TranslateFunction WideExport() {
  static TranslateFunction function = Export("TranslateNumberToWordsUnicode");
  return function;
}

TranslateFunction NarrowExport() {
  static TranslateFunction function = Export("TranslateNumberToWords");
  return function;
}

#else

TranslateFunction WideExport() { return &TranslateNumberToWordsUnicode; }
TranslateFunction NarrowExport() { return &TranslateNumberToWords; }

#endif

}  // namespace roriravedev::test
