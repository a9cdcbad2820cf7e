/*
 * Builds, on first use, a table holding one function pointer per stage and hands out its address.
 * The table is a function-local static, so its loads run once, even with concurrent first callers,
 * and later calls just return the pointer.
 */
#include "staged_libraries.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "library.h"

namespace roriravedev::bench {
namespace {

roriravedev_translate_function LoadStage(const char *stage) {
  const std::string file = std::string(StagedLibraryPrefix) + stage + ".dll";
  std::wstring path = host::LibraryPath();
  // The + 1 keeps the separator: C:\b\x.dll becomes C:\b\. With no separator, npos + 1 wraps to 0
  // and only the bare file name remains.
  path.resize(path.find_last_of(L"\\/") + 1);
  path.append(file.begin(), file.end());
  HMODULE module = LoadLibraryW(path.c_str());
  FARPROC found = module == nullptr
                      ? nullptr
                      : GetProcAddress(module, host::ExportName(host::TextWidth::Wide));
  if (found == nullptr) {
    std::fprintf(stderr, "cannot load %s, or it has no export %s (error %lu)\n", file.c_str(),
                 host::ExportName(host::TextWidth::Wide), GetLastError());
    std::exit(2);
  }
  // The module is never freed, which keeps this pointer valid until the program ends.
  return reinterpret_cast<roriravedev_translate_function>(reinterpret_cast<void *>(found));
}

}  // namespace

const roriravedev_translate_function *StagedExports() {
  static const std::array<roriravedev_translate_function, WideCallStageCount> exports = [] {
    std::array<roriravedev_translate_function, WideCallStageCount> loaded{};
    for (std::size_t s = 0; s < WideCallStageCount; ++s) loaded[s] = LoadStage(WideCallStageNames[s]);
    return loaded;
  }();
  return exports.data();
}

}  // namespace roriravedev::bench
