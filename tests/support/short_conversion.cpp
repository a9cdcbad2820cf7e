// Takes the place of the library's code-page conversion in a program linked
// with the static library (the program's own definition comes first, so the
// library's is never linked in): it converts only the first half of its
// input and says so in the count it returns, as a failing conversion could.
#include "windows_services.h"

int WideCharToMultiByte(UINT /*codePage*/, DWORD /*flags*/, LPCWCH wide, int wideLength,
                        LPSTR narrow, int /*narrowSize*/, LPCSTR /*defaultChar*/,
                        LPBOOL /*usedDefaultChar*/) {
  const int half = wideLength / 2;
  for (int i = 0; i < half; ++i) narrow[i] = static_cast<char>(wide[i]);
  return half;
}
