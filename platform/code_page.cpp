// UTF-16 to the single-byte page that stands in for the ANSI code page.
#include "windows_services.h"
#ifdef RORIRAVEDEV_ALLOCATION_HOOKS
#include "allocation_hooks.h"
#endif

namespace {
constexpr char kDefaultChar = '?';
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWCH wide, int wideLength, LPSTR narrow,
                        int narrowSize, LPCSTR defaultChar, LPBOOL usedDefaultChar) {
  if (codePage != CP_ACP || flags != 0 || wide == nullptr || wideLength == 0 ||
      wideLength < -1 || narrowSize < 0 || (narrowSize > 0 && narrow == nullptr))
    return 0;
  int units = wideLength;
  if (units == -1) {
    units = 0;
    while (wide[units] != 0) ++units;
    ++units;  // the terminator is converted too
  }
  if (usedDefaultChar != nullptr) *usedDefaultChar = FALSE;
  if (narrowSize == 0) return units;
  if (units > narrowSize) return 0;
#ifdef RORIRAVEDEV_ALLOCATION_HOOKS
  if (roriravedev::hooks::ConversionFails()) units /= 2;
#endif
  const char fallback = defaultChar != nullptr ? *defaultChar : kDefaultChar;
  // Without a branch per unit, so that the loop can be vectorised.
  unsigned beyondPage = 0;
  for (int i = 0; i < units; ++i) {
    const unsigned unit = wide[i];
    narrow[i] = unit < 0x100 ? static_cast<char>(unit) : fallback;
    beyondPage |= unit >> 8;
  }
  if (usedDefaultChar != nullptr && beyondPage != 0) *usedDefaultChar = TRUE;
  return units;
}
