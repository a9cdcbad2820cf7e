// The public header as a C++ host sees it: it compiles with every warning an
// error, declares both exports with the documented types and C linkage, and,
// linked against the library (its import library on Windows), binds to
// them: a C++-mangled declaration would not link. Built, not run.
#include "roriravedev.h"
#include "roriravedev.h"  // a second inclusion changes nothing

#include <type_traits>

typedef HGLOBAL(WINAPI *TranslateFunction)(double value, UINT places, UINT reserved);

static_assert(std::is_same<decltype(&TranslateNumberToWords), TranslateFunction>::value,
              "TranslateNumberToWords: HGLOBAL WINAPI (double, UINT, UINT)");
static_assert(std::is_same<decltype(&TranslateNumberToWordsUnicode), TranslateFunction>::value,
              "TranslateNumberToWordsUnicode: HGLOBAL WINAPI (double, UINT, UINT)");
static_assert(sizeof(UINT) == 4, "UINT has 32 bits");
static_assert(sizeof(HGLOBAL) == sizeof(void *), "HGLOBAL is pointer-sized");

int main() {
  volatile TranslateFunction narrow = &TranslateNumberToWords;
  volatile TranslateFunction wide = &TranslateNumberToWordsUnicode;
  LPVOID(WINAPI * volatile lock)(HGLOBAL) = &GlobalLock;
  HGLOBAL(WINAPI * volatile release)(HGLOBAL) = &GlobalFree;
  return narrow == wide || lock == nullptr || release == nullptr;
}
