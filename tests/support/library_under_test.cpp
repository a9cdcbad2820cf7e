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

TranslateFunction WideExport() {
  static TranslateFunction function = [] {
    auto found = reinterpret_cast<TranslateFunction>(
        reinterpret_cast<void *>(GetProcAddress(LibraryModule(), "TranslateNumberToWordsUnicode")));
    if (found == nullptr) {
      std::fprintf(stderr, "roriravedev.dll lacks TranslateNumberToWordsUnicode\n");
      std::exit(2);
    }
    return found;
  }();
  return function;
}

#else

TranslateFunction WideExport() { return &TranslateNumberToWordsUnicode; }

#endif

}  // namespace roriravedev::test
