/*
 * Finds the library's double exports by text width: on Windows by name in the DLL, which is loaded
 * at first use from the program's own folder, elsewhere as the addresses of the linked functions.
 * On Windows a null result comes with its reason in `problem`, which success leaves untouched.
 */
#include "library_exports.h"


namespace roriravedev::host {

const char *ExportName(TextWidth width) {
  return width == TextWidth::Narrow ? "TranslateNumberToWords" : "TranslateNumberToWordsUnicode";
}

const char *DecimalExportName(TextWidth width) {
  return width == TextWidth::Narrow ? "TranslateDecimalToWords" : "TranslateDecimalToWordsUnicode";
}

#ifdef _WIN32

const std::wstring &LibraryPath() {
  static const std::wstring path = [] {
    // Room for the longest path Windows allows, so the name is not cut.
    std::wstring program(32768, L'\0');
    const DWORD length =
        GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    program.resize(length);
    const std::size_t slash = program.find_last_of(L"\\/");
    // Keeps the separator: C:\app\host.exe gives C:\app\, and a path without one gives the bare
    // DLL name.
    program.resize(slash == std::wstring::npos ? 0 : slash + 1);
    return program + L"roriravedev.dll";
  }();
  return path;
}

HMODULE LibraryModule(std::string &problem) {
  static DWORD loadError = ERROR_SUCCESS;
  // The load is tried once; after a failure every later call reports the error saved then.
  static const HMODULE module = [] {
    HMODULE loaded = LoadLibraryW(LibraryPath().c_str());
    if (loaded == nullptr) loadError = GetLastError();
    return loaded;
  }();
  if (module == nullptr)
    problem = "cannot load roriravedev.dll (error " + std::to_string(loadError) + ")";
  return module;
}

void *FindNamed(const char *name, std::string &problem) {
  HMODULE module = LibraryModule(problem);
  if (module == nullptr) return nullptr;
  FARPROC found = GetProcAddress(module, name);
  if (found == nullptr) problem = std::string("roriravedev.dll has no export ") + name;
  return reinterpret_cast<void *>(found);
}

roriravedev_translate_function FindExport(TextWidth width, std::string &problem) {
  return reinterpret_cast<roriravedev_translate_function>(FindNamed(ExportName(width), problem));
}

#else

roriravedev_translate_function FindExport(TextWidth width, std::string & /*problem*/) {
  return width == TextWidth::Narrow ? &TranslateNumberToWords : &TranslateNumberToWordsUnicode;
}

#endif

}  // namespace roriravedev::host
