/* A Linux host ported from Windows with Global functions of its own, a shim
 * over its own heap: the header's copies, and a host that frees through the
 * library's own names, still read and free the library's blocks, and the
 * library's own calls never take the host's functions. Built as C99 with
 * every warning an error, and run. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "roriravedev.h"

static int failures;
static int host_calls; /* calls of the host's own shim */

static void expect(int holds, const char *what) {
  if (!holds) {
    fprintf(stderr, "%s\n", what);
    failures++;
  }
}

/* The host's shim: its handles are its own heap blocks, which it locks by
 * returning a text of its own. */
roriravedev_block GlobalAlloc(roriravedev_uint flags, size_t bytes) {
  (void)flags;
  host_calls++;
  return calloc(1, bytes + 16);
}
void *GlobalLock(roriravedev_block block) {
  host_calls++;
  return block == NULL ? NULL : (char *)block + 8;
}
roriravedev_bool GlobalUnlock(roriravedev_block block) {
  (void)block;
  host_calls++;
  return 0;
}
roriravedev_block GlobalFree(roriravedev_block block) {
  host_calls++;
  free(block);
  return NULL;
}
size_t GlobalSize(roriravedev_block block) {
  (void)block;
  host_calls++;
  return 0;
}
roriravedev_uint GlobalFlags(roriravedev_block block) {
  (void)block;
  host_calls++;
  return 0;
}

int main(void) {
  char narrow[64];
  roriravedev_utf16 wide[64];
  roriravedev_block block;
  const char *text;
  size_t i;

  expect(roriravedev_words(12.5, 2, narrow, sizeof narrow) == 19 &&
             strcmp(narrow, "twelve and 50 / 100") == 0,
         "roriravedev_words reads the library's block, not the host's");
  expect(roriravedev_words_unicode(12.5, 2, wide, 64) == 19 && wide[0] == 't' && wide[18] == '0',
         "roriravedev_words_unicode reads the library's block");
  expect(roriravedev_decimal_words("12.5", 2, narrow, sizeof narrow) == 19 &&
             strcmp(narrow, "twelve and 50 / 100") == 0,
         "roriravedev_decimal_words reads the library's block");

  /* A host that reads and frees a block itself, by the library's names. */
  block = TranslateNumberToWords(12.5, 2, 0);
  expect(block != NULL, "the export gives a block");
  expect(RoriravedevGlobalSize(block) == 2 * 19 + 1, "RoriravedevGlobalSize");
  expect((RoriravedevGlobalFlags(block) & RORIRAVEDEV_GMEM_LOCKCOUNT) == 0, "returned unlocked");
  text = (const char *)RoriravedevGlobalLock(block);
  expect(text != NULL && strcmp(text, "twelve and 50 / 100") == 0, "RoriravedevGlobalLock");
  expect((RoriravedevGlobalFlags(block) & RORIRAVEDEV_GMEM_LOCKCOUNT) == 1, "locked once");
  expect(RoriravedevGlobalUnlock(block) == 0, "RoriravedevGlobalUnlock");
  expect(RoriravedevGlobalFree(block) == NULL, "RoriravedevGlobalFree");

  /* None of it went through the host's shim, nor did the library's own
   * allocations. */
  for (i = 0; i < 100; i++) RoriravedevGlobalFree(TranslateNumberToWordsUnicode(1.5, 2, 0));
  expect(host_calls == 0, "the host's own Global functions were called");

  if (failures == 0) puts("own Global names: the library's blocks read through its own");
  return failures != 0;
}
