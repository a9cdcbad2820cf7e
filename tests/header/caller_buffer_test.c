/* roriravedev_words, roriravedev_words_unicode and their decimal twins, the
 * header's inline copies into a caller's buffer, against the library: the
 * buffer sizes around the sentence's length, size 0, and the two failures
 * (a null handle, a block that cannot be locked), each for every helper; a
 * refused decimal amount; the version check. Built as C99 with every
 * warning an error, and run. */
#ifndef _WIN32
#define _GNU_SOURCE /* RTLD_NEXT */
#include <dlfcn.h>
#endif
#include <stdio.h>
#include <string.h>

#include "roriravedev.h"

#define SENTENCE "one thousand two hundred thirty-four and 56 / 100"
#define LENGTH ((int)sizeof SENTENCE - 1)
#define CANARY 0x5A /* each byte of the buffer before a call */

static int failures;

static void expect(int holds, const char *what, const char *width, size_t size) {
  if (!holds) {
    fprintf(stderr, "%s, buffer of %u: %s\n", width, (unsigned)size, what);
    failures++;
  }
}

/* The first n units of the buffer are the sentence's, the next one is the
 * terminator, and every byte from the size on is untouched. */
static int holds_start(const unsigned char *buffer, size_t unit, size_t n, size_t size,
                       size_t capacity) {
  size_t i, b;
  for (i = 0; i < n; i++)
    for (b = 0; b < unit; b++)
      if (buffer[i * unit + b] != (b == 0 ? (unsigned char)SENTENCE[i] : 0)) return 0;
  for (b = 0; b < unit; b++)
    if (buffer[n * unit + b] != 0) return 0;
  for (b = size * unit; b < capacity * unit; b++)
    if (buffer[b] != CANARY) return 0;
  return 1;
}

typedef int (*CopyWords)(double amount, void *buffer, size_t size);

static int narrow_words(double amount, void *buffer, size_t size) {
  return roriravedev_words(amount, 2, (char *)buffer, size);
}

static int wide_words(double amount, void *buffer, size_t size) {
  return roriravedev_words_unicode(amount, 2, (roriravedev_utf16 *)buffer, size);
}

/* The decimal helpers, given the same amount as text. */
static const roriravedev_utf16 wide_amount[] = {'1', '2', '3', '4', '.', '5', '6', 0};

static int decimal_narrow_words(double amount, void *buffer, size_t size) {
  (void)amount;
  return roriravedev_decimal_words("1234.56", 2, (char *)buffer, size);
}

static int decimal_wide_words(double amount, void *buffer, size_t size) {
  (void)amount;
  return roriravedev_decimal_words_unicode(wide_amount, 2, (roriravedev_utf16 *)buffer, size);
}

static const struct Width {
  const char *name;
  CopyWords words;
  size_t unit;
} widths[] = {
    {"roriravedev_words", narrow_words, 1},
    {"roriravedev_words_unicode", wide_words, sizeof(roriravedev_utf16)},
    {"roriravedev_decimal_words", decimal_narrow_words, 1},
    {"roriravedev_decimal_words_unicode", decimal_wide_words, sizeof(roriravedev_utf16)},
};

/* The error value of a decimal export's refusal, where the header says to
 * read it. */
static unsigned long last_error(void) {
#ifdef _WIN32
  return (unsigned long)GetLastError();
#else
  return (unsigned long)errno;
#endif
}

/* The sizes around the sentence: room for it and more, the exact fit, one
 * unit short, the terminator alone. */
static const struct Size {
  size_t size;
  size_t copied; /* units of the sentence that fit */
} sizes[] = {
    {LENGTH + 8, LENGTH}, {LENGTH + 1, LENGTH}, {LENGTH, LENGTH - 1}, {1, 0},
};

#define CAPACITY (LENGTH + 8)

/* A block that the copies cannot lock: on Windows a discarded one; here,
 * where the library's blocks always lock, RoriravedevGlobalLock (the name
 * that the copies call) is the program's own for one chosen handle, which
 * it refuses, and the library's for every other. */
#ifdef _WIN32
static roriravedev_block unlockable_block(void) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, 16);
  return block == NULL ? NULL : GlobalDiscard(block);
}
#else
static roriravedev_block refused_block;

void *RoriravedevGlobalLock(roriravedev_block block) {
  static void *(*library_lock)(roriravedev_block);
  if (block != NULL && block == refused_block) return NULL;
  if (library_lock == NULL)
    *(void **)&library_lock = dlsym(RTLD_NEXT, "RoriravedevGlobalLock");
  return library_lock(block);
}

static roriravedev_block unlockable_block(void) {
  refused_block = GlobalAlloc(RORIRAVEDEV_GMEM_MOVEABLE, 16);
  return refused_block;
}
#endif

int main(void) {
  unsigned char buffer[CAPACITY * 2];
  size_t w, s;

  for (w = 0; w < sizeof widths / sizeof widths[0]; w++) {
    const struct Width *width = &widths[w];
    roriravedev_block unlockable;

    for (s = 0; s < sizeof sizes / sizeof sizes[0]; s++) {
      memset(buffer, CANARY, sizeof buffer);
      expect(width->words(1234.56, buffer, sizes[s].size) == LENGTH,
             "returns the whole sentence's length", width->name, sizes[s].size);
      expect(holds_start(buffer, width->unit, sizes[s].copied, sizes[s].size, CAPACITY),
             "holds the sentence's start, terminated, and nothing past its size", width->name,
             sizes[s].size);
    }

    /* Size 0 writes nothing, and asks for the length alone. */
    memset(buffer, CANARY, sizeof buffer);
    expect(width->words(1234.56, buffer, 0) == LENGTH, "size 0 returns the length", width->name,
           0);
    expect(buffer[0] == CANARY, "size 0 writes nothing", width->name, 0);
    expect(width->words(1234.56, NULL, 0) == LENGTH, "size 0 takes a null buffer", width->name, 0);

    /* A null handle, as the export returns it under memory pressure. */
    memset(buffer, CANARY, sizeof buffer);
    expect(roriravedev_copy_block_text(NULL, buffer, CAPACITY, width->unit) == -1,
           "a null handle gives -1", width->name, CAPACITY);
    expect(holds_start(buffer, width->unit, 0, 1, 1), "a null handle leaves an empty text",
           width->name, CAPACITY);
    expect(roriravedev_copy_block_text(NULL, NULL, 0, width->unit) == -1,
           "a null handle gives -1 with size 0", width->name, 0);

    /* A block that cannot be locked. */
    unlockable = unlockable_block();
    expect(unlockable != NULL, "the unlockable block was made", width->name, 0);
    memset(buffer, CANARY, sizeof buffer);
    expect(roriravedev_copy_block_text(unlockable, buffer, CAPACITY, width->unit) == -1,
           "a block that cannot be locked gives -1", width->name, CAPACITY);
    expect(holds_start(buffer, width->unit, 0, 1, 1), "and leaves an empty text", width->name,
           CAPACITY);
  }
  /* A refused amount gives -1 and an empty text, with the invalid-input
   * value. */
  memset(buffer, CANARY, sizeof buffer);
  expect(roriravedev_decimal_words("1.505", 2, (char *)buffer, CAPACITY) == -1 &&
             buffer[0] == 0 && last_error() == (unsigned long)RORIRAVEDEV_ERROR_INVALID,
         "a refused amount gives -1, an empty text and the invalid-input value",
         "roriravedev_decimal_words", CAPACITY);

  /* The library that the program loaded serves this header. */
  expect(roriravedev_version_compatible() && strcmp(RoriravedevVersion(),
                                                    RORIRAVEDEV_VERSION_STRING) == 0,
         "the loaded library's version is the header's", "RoriravedevVersion", 0);

  if (failures == 0) puts("caller buffers: all held");
  return failures != 0;
}
