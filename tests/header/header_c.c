/* The public header as a C host sees it: it compiles with every warning an
 * error, declares both exports with the documented types and, linked
 * against the library (its import library on Windows), binds to them. The
 * program is built, not run. */
#include "roriravedev.h"
#include "roriravedev.h" /* a second inclusion changes nothing */

typedef HGLOBAL(WINAPI *TranslateFunction)(double value, UINT places, UINT reserved);

/* A negative array size fails the build. */
typedef char uint_has_32_bits[sizeof(UINT) == 4 ? 1 : -1];

int main(void) {
  TranslateFunction narrow = TranslateNumberToWords;
  TranslateFunction wide = TranslateNumberToWordsUnicode;
  /* What a host needs to read and free the block, Windows' own or, off
   * Windows, the library's. */
  LPVOID(WINAPI * lock)(HGLOBAL) = GlobalLock;
  BOOL(WINAPI * unlock)(HGLOBAL) = GlobalUnlock;
  HGLOBAL(WINAPI * release)(HGLOBAL) = GlobalFree;
  return narrow == wide || lock == 0 || unlock == 0 || release == 0;
}
