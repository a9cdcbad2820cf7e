// The sentence as 8-bit text in the ANSI code page: the wide export's text,
// converted into a block of its own. Every sentence is ASCII, so the narrow
// text has one byte per UTF-16 unit.
#include "export_attributes.h"
#include "windows_services.h"

namespace {

// Releases the wide block of a call, which never outlives it.
void DropWide(HGLOBAL wide) {
  GlobalUnlock(wide);
  GlobalFree(wide);
}

}  // namespace

extern "C" RORIRAVEDEV_ENTRY HGLOBAL WINAPI TranslateNumberToWords(double value, UINT places,
                                                                   UINT reserved) {
  HGLOBAL wide = TranslateNumberToWordsUnicode(value, places, reserved);
  if (wide == nullptr) return nullptr;
  const auto *text = static_cast<const WCHAR *>(GlobalLock(wide));
  if (text == nullptr) {
    GlobalFree(wide);
    return nullptr;
  }
  int n = 0;
  while (text[n] != 0) ++n;

  // The wide text's size in bytes plus one; the zero fill terminates it.
  const int size = 2 * n + 1;
  HGLOBAL narrow = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<SIZE_T>(size));
  if (narrow == nullptr) {
    DropWide(wide);
    return nullptr;
  }
  auto *bytes = static_cast<char *>(GlobalLock(narrow));
  if (bytes == nullptr) {
    GlobalFree(narrow);
    DropWide(wide);
    return nullptr;
  }
  // An empty text needs no conversion (a length of 0 would be refused). A
  // conversion that wrote less than the whole text is a failure, never an
  // empty or cut sentence.
  if (n > 0 && WideCharToMultiByte(CP_ACP, 0, text, n, bytes, size, nullptr, nullptr) < n) {
    GlobalUnlock(narrow);
    GlobalFree(narrow);
    DropWide(wide);
    return nullptr;
  }
  GlobalUnlock(narrow);
  DropWide(wide);
  return narrow;
}
