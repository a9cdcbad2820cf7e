#include "library_exports.h"

#include <cstdio>
#include <cstdlib>

namespace roriravedev::host {

const char *ExportName(TextWidth width) {
  return width == TextWidth::Narrow ? "TranslateNumberToWords" : "TranslateNumberToWordsUnicode";
}

#ifdef _WIN32

const std::wstring &LibraryPath() {
  static const std::wstring path = [] {
    std::wstring program(32768, L'\0');
    const DWORD length =
        GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    program.resize(length);
    const std::size_t slash = program.find_last_of(L"\\/");
    program.resize(slash == std::wstring::npos ? 0 : slash + 1);
    return program + L"roriravedev.dll";
  }();
  return path;
}

HMODULE LibraryModule(std::string &problem) {
  static DWORD loadError = ERROR_SUCCESS;
  static const HMODULE module = [] {
    HMODULE loaded = LoadLibraryW(LibraryPath().c_str());
    if (loaded == nullptr) loadError = GetLastError();
    return loaded;
  }();
  if (module == nullptr)
    problem = "cannot load roriravedev.dll (error " + std::to_string(loadError) + ")";
  return module;
}

namespace {

// The export of that name, as an address; null, with the reason in
// `problem`, when it cannot be had.
void *FindNamed(const char *name, std::string &problem) {
  HMODULE module = LibraryModule(problem);
  if (module == nullptr) return nullptr;
  FARPROC found = GetProcAddress(module, name);
  if (found == nullptr) problem = std::string("roriravedev.dll has no export ") + name;
  return reinterpret_cast<void *>(found);
}

}  // namespace

roriravedev_translate_function FindExport(TextWidth width, std::string &problem) {
  return reinterpret_cast<roriravedev_translate_function>(FindNamed(ExportName(width), problem));
}

#else

roriravedev_translate_function FindExport(TextWidth width, std::string & /*problem*/) {
  return width == TextWidth::Narrow ? &TranslateNumberToWords : &TranslateNumberToWordsUnicode;
}

#endif

namespace {

#ifdef _WIN32
template <typename Function>
Function NamedOrExit(const char *name, Function /*linked*/) {
  std::string problem;
  void *found = FindNamed(name, problem);
  if (found == nullptr) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::exit(2);
  }
  return reinterpret_cast<Function>(found);
}
#define RORIRAVEDEV_HOST_EXPORT(name) NamedOrExit(#name, static_cast<decltype(&name)>(nullptr))
#else
#define RORIRAVEDEV_HOST_EXPORT(name) (&name)
#endif

}  // namespace

roriravedev_translate_function WideExport() {
  static const roriravedev_translate_function found =
      RORIRAVEDEV_HOST_EXPORT(TranslateNumberToWordsUnicode);
  return found;
}

roriravedev_translate_function NarrowExport() {
  static const roriravedev_translate_function found =
      RORIRAVEDEV_HOST_EXPORT(TranslateNumberToWords);
  return found;
}

roriravedev_decimal_unicode_function DecimalWideExport() {
  static const roriravedev_decimal_unicode_function found =
      RORIRAVEDEV_HOST_EXPORT(TranslateDecimalToWordsUnicode);
  return found;
}

roriravedev_decimal_function DecimalNarrowExport() {
  static const roriravedev_decimal_function found =
      RORIRAVEDEV_HOST_EXPORT(TranslateDecimalToWords);
  return found;
}

VersionFunction VersionExport() {
  static const VersionFunction found = RORIRAVEDEV_HOST_EXPORT(RoriravedevVersion);
  return found;
}

}  // namespace roriravedev::host
