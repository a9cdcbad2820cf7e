// A stand-in for the library that spells four amounts wrong, one for each
// kind of difference that prove must report; every other call goes to the
// real library unchanged. Natively it is preloaded in front of
// libroriravedev.so; on Windows it is a roriravedev.dll of its own, beside a
// copy of prove.exe, that loads the real one from ../bin.
//   wide 0.34, 2 places:     "zero and 33 / 100"
//   wide -0.07, 2 places:    a null handle
//   narrow 0.14, 2 places:   "Zero and 14 / 100"
//   narrow -0.21, 2 places:  the sentence one character short
#ifdef _WIN32
#include <windows.h>

#include <string>

#include "roriravedev.h"
#define FAULTY_EXPORT extern "C" __declspec(dllexport)
#else
#include <dlfcn.h>

#include "windows_types.h"
#define FAULTY_EXPORT extern "C" __attribute__((visibility("default")))
#endif

#include <cstring>

namespace {

#ifdef _WIN32
HMODULE RealLibrary() {
  static HMODULE real = [] {
    HMODULE self = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&RealLibrary), &self);
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
    std::wstring file(path, length);
    file = file.substr(0, file.find_last_of(L"\\/") + 1) + L"..\\bin\\roriravedev.dll";
    return LoadLibraryW(file.c_str());
  }();
  return real;
}

roriravedev_translate_function Real(const char *name) {
  return reinterpret_cast<roriravedev_translate_function>(
      reinterpret_cast<void *>(GetProcAddress(RealLibrary(), name)));
}
#else
roriravedev_translate_function Real(const char *name) {
  return reinterpret_cast<roriravedev_translate_function>(dlsym(RTLD_NEXT, name));
}
#endif

// Replaces the unit at `at` of the block's text (counted from the end when
// negative) with `unit`.
template <typename Unit>
HGLOBAL Spoil(HGLOBAL block, int at, Unit unit) {
  Unit *text = static_cast<Unit *>(GlobalLock(block));
  if (text == nullptr) return block;
  std::size_t length = 0;
  while (text[length] != 0) ++length;
  text[at >= 0 ? static_cast<std::size_t>(at) : length + at] = unit;
  GlobalUnlock(block);
  return block;
}

}  // namespace

FAULTY_EXPORT HGLOBAL WINAPI TranslateNumberToWordsUnicode(double value, UINT places,
                                                           UINT reserved) {
  static const roriravedev_translate_function real = Real("TranslateNumberToWordsUnicode");
  if (places == 2 && value == -0.07) return nullptr;
  HGLOBAL block = real(value, places, reserved);
  if (places == 2 && value == 0.34) return Spoil<char16_t>(block, -7, u'3');
  return block;
}

FAULTY_EXPORT HGLOBAL WINAPI TranslateNumberToWords(double value, UINT places, UINT reserved) {
  static const roriravedev_translate_function real = Real("TranslateNumberToWords");
  HGLOBAL block = real(value, places, reserved);
  if (places == 2 && value == 0.14) return Spoil<char>(block, 0, 'Z');
  if (places == 2 && value == -0.21) return Spoil<char>(block, -1, '\0');
  return block;
}
