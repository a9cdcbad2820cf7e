/* The public header as a C host sees it: it compiles with every warning an
 * error, declares both exports with the documented types and, linked
 * against the library (its import library on Windows), binds to them. The
 * program is built, not run. */
#include "roriravedev.h"
#include "roriravedev.h" /* a second inclusion changes nothing */

/* A negative array size fails the build. */
typedef char uint_has_32_bits[sizeof(roriravedev_uint) == 4 ? 1 : -1];
typedef char utf16_unit_has_16_bits[sizeof(roriravedev_utf16) == 2 ? 1 : -1];

int main(void) {
  /* The header's type of the exports takes both. */
  roriravedev_translate_function narrow = TranslateNumberToWords;
  roriravedev_translate_function wide = TranslateNumberToWordsUnicode;
  /* What a host needs to read and free the block, Windows' own or, off
   * Windows, the library's. */
  void *(RORIRAVEDEV_CALL * lock)(roriravedev_block) = GlobalLock;
  roriravedev_bool(RORIRAVEDEV_CALL * unlock)(roriravedev_block) = GlobalUnlock;
  roriravedev_block(RORIRAVEDEV_CALL * release)(roriravedev_block) = GlobalFree;
  return narrow == wide || lock == 0 || unlock == 0 || release == 0;
}
