/* roriravedev: spells an amount in English words, cheque style.
 *
 *   TranslateNumberToWordsUnicode(1234.56, 2, 0)
 *     -> "one thousand two hundred thirty-four and 56 / 100"
 *   TranslateNumberToWords: the same sentence as 8-bit ANSI text.
 *
 * Contract for hosts
 * - value: any double, NaN and the infinities included. places: the count of
 *   decimal places; 0 to 10 are used as given, anything above 10 (and so any
 *   negative count passed as a signed 32-bit integer) acts as 10.
 *   reserved: never read.
 * - The result is the handle of a global memory block that the caller owns:
 *   GlobalLock it to read the null-terminated text (UTF-16, or 8-bit for
 *   TranslateNumberToWords), GlobalUnlock it,
 *   and release it with GlobalFree. It is returned unlocked (lock count 0).
 * - A null handle means the sentence could not be allocated; nothing else
 *   is reported and no error code is set. A non-null handle always holds the
 *   complete, exact sentence.
 * - Any number of threads may call at once; the library keeps no state.
 * - The sentence does not depend on the caller's floating-point state
 *   (x87 precision and rounding, MXCSR, unmasked exceptions, FTZ/DAZ), and
 *   the call hands that state back exactly as it found it, errno included.
 * - Windows: stdcall (WINAPI), 16 bytes of arguments, exported undecorated
 *   from roriravedev.dll: TranslateNumberToWords ordinal 1,
 *   TranslateNumberToWordsUnicode ordinal 2.
 * - Linux: libroriravedev.so also exports the global memory calls that a
 *   host needs to read and free the block (GlobalLock, GlobalUnlock,
 *   GlobalFree, GlobalSize, GlobalFlags, GlobalAlloc).
 */
#ifndef RORIRAVEDEV_H
#define RORIRAVEDEV_H

#ifdef _WIN32
#include <windows.h>
#define RORIRAVEDEV_API
#else
#include <stddef.h>
#include <stdint.h>

typedef void *HGLOBAL;
typedef uint32_t UINT;
typedef size_t SIZE_T;
typedef int BOOL;
typedef void *LPVOID;
#ifndef WINAPI
#define WINAPI
#endif
#define GMEM_MOVEABLE 0x0002u
#define GMEM_ZEROINIT 0x0040u
#define GMEM_LOCKCOUNT 0x00FFu
#define GMEM_INVALID_HANDLE 0x8000u
#define RORIRAVEDEV_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The sentence as null-terminated UTF-16 (ordinal 2). */
RORIRAVEDEV_API HGLOBAL WINAPI TranslateNumberToWordsUnicode(double value, UINT places,
                                                             UINT reserved);
/* The same sentence as 8-bit text in the ANSI code page (ordinal 1): one
 * byte per character, in a block of 2 * n + 1 bytes for n characters, every
 * byte after the text zero. */
RORIRAVEDEV_API HGLOBAL WINAPI TranslateNumberToWords(double value, UINT places, UINT reserved);

#ifndef _WIN32
/* Global memory, as on Windows: a handle is not the block's address; lock it
 * to get the address. */
RORIRAVEDEV_API HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
RORIRAVEDEV_API LPVOID GlobalLock(HGLOBAL block);
RORIRAVEDEV_API BOOL GlobalUnlock(HGLOBAL block);
RORIRAVEDEV_API HGLOBAL GlobalFree(HGLOBAL block);
RORIRAVEDEV_API SIZE_T GlobalSize(HGLOBAL block);
RORIRAVEDEV_API UINT GlobalFlags(HGLOBAL block);
#endif

#ifdef __cplusplus
}
#endif

#endif
