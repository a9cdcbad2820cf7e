/* SPDX-License-Identifier: MIT
 * Copyright (c) 2026 the roriravedev developers
 *
 * roriravedev: spells an amount in English words, cheque style.
 *
 *   TranslateNumberToWordsUnicode(1234.56, 2, 0)
 *     -> "one thousand two hundred thirty-four and 56 / 100"
 *   TranslateNumberToWords: the same sentence as 8-bit ANSI text.
 *
 * Contract for hosts
 * - value: any double, NaN and the infinities included; every value gives a
 *   sentence. places: the count of decimal places; 0 to 10 are used as
 *   given, anything above 10 acts as 10 (and so does any negative count
 *   passed as a signed 32-bit integer, since it is read as unsigned).
 *   reserved: never read; pass 0.
 * - The result is the handle of a global memory block that the caller owns
 *   from the moment the call returns; the library keeps no reference to it.
 *   It is returned unlocked (lock count 0). To read it, GlobalLock it: the
 *   address holds the null-terminated text (UTF-16 for
 *   TranslateNumberToWordsUnicode, one byte per character in the ANSI code
 *   page for TranslateNumberToWords). Copy the text, GlobalUnlock the block
 *   and release it with GlobalFree.
 * - A null handle means the sentence could not be allocated (memory
 *   pressure); nothing else is reported and no error code is set. A
 *   non-null handle always holds the complete, exact sentence.
 * - Any number of threads may call at once: the library keeps no state,
 *   starts no threads and takes no locks.
 * - The sentence does not depend on the caller's floating-point state
 *   (x87 precision and rounding, SSE rounding, FTZ/DAZ, unmasked
 *   exceptions), and the call hands that state and the status flags back
 *   exactly as it found them; errno too.
 * - Windows: roriravedev.dll exports both functions undecorated:
 *   TranslateNumberToWords ordinal 1, TranslateNumberToWordsUnicode
 *   ordinal 2. On 32-bit x86 they are stdcall (WINAPI): 16 bytes of
 *   arguments, removed by the callee. The 64-bit DLL has the same names and
 *   ordinals and the x64 calling convention, where WINAPI changes nothing.
 *   Link with lib/libroriravedev.dll.a (GNU) or lib/roriravedev.lib (MSVC),
 *   or load the DLL with LoadLibrary and GetProcAddress (by name or by
 *   ordinal). The export table records the module name ZAREVOROZ.dll: load
 *   the file by its own name.
 * - Linux: libroriravedev.so.1 exports both functions and the global memory
 *   calls that a host needs to read and free the block (GlobalLock,
 *   GlobalUnlock, GlobalFree, GlobalSize, GlobalFlags, GlobalAlloc),
 *   declared below. Its narrow text uses a fixed single-byte page whose
 *   first 128 codes are ASCII.
 */
#ifndef RORIRAVEDEV_H
#define RORIRAVEDEV_H

/* This header's version, which is the library's: the DLL's version resource
 * and the package names carry the same. */
#define RORIRAVEDEV_VERSION_MAJOR 1
#define RORIRAVEDEV_VERSION_MINOR 0
#define RORIRAVEDEV_VERSION_PATCH 0
#define RORIRAVEDEV_VERSION_STRING "1.0.0"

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
#if defined(__GNUC__)
#define RORIRAVEDEV_API __attribute__((visibility("default")))
#else
#define RORIRAVEDEV_API
#endif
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
