#include "library_binding.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace spell {

#ifdef _WIN32

namespace {

// roriravedev.dll in the folder of the running program, so that no other
// copy on the search path is taken.
std::wstring LibraryBesideProgram() {
  std::wstring path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(length);
  const std::size_t slash = path.find_last_of(L"\\/");
  path.resize(slash == std::wstring::npos ? 0 : slash + 1);
  return path + L"roriravedev.dll";
}

}  // namespace

bool BindSpeller(TextWidth width, Speller &speller, std::string &problem) {
  HMODULE module = LoadLibraryW(LibraryBesideProgram().c_str());
  if (module == nullptr) {
    problem = "cannot load roriravedev.dll (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  const char *name =
      width == TextWidth::Narrow ? "TranslateNumberToWords" : "TranslateNumberToWordsUnicode";
  FARPROC found = GetProcAddress(module, name);
  if (found == nullptr) {
    problem = std::string("roriravedev.dll has no export ") + name;
    return false;
  }
  speller.translate =
      reinterpret_cast<roriravedev_translate_function>(reinterpret_cast<void *>(found));
  speller.width = width;
  return true;
}

#else

bool BindSpeller(TextWidth width, Speller &speller, std::string & /*problem*/) {
  speller.translate =
      width == TextWidth::Narrow ? &TranslateNumberToWords : &TranslateNumberToWordsUnicode;
  speller.width = width;
  return true;
}

#endif

}  // namespace spell
