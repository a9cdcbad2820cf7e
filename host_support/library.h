// The shipped library as the programs of this tree that act as hosts reach
// it (spell, the benchmarks, prove and the tests): loaded once at run time
// from the program's own folder, so that no other copy on the search path
// is taken, and its functions found by name. On Windows that is
// roriravedev.dll, loaded with LoadLibraryW, whose global memory functions
// are the system's; natively the library's SONAME file
// (libroriravedev.so.1), opened with dlopen, whose global memory functions
// are its own.
#ifndef RORIRAVEDEV_HOST_SUPPORT_LIBRARY_H
#define RORIRAVEDEV_HOST_SUPPORT_LIBRARY_H

#include <string>

#include "roriravedev.h"

namespace roriravedev::host {

// What an export's block holds: UTF-16 text (the Unicode exports) or 8-bit
// text.
enum class TextWidth { Wide, Narrow };

// The names of the double export and of the decimal export that give text
// of that width.
const char *ExportName(TextWidth width);
const char *DecimalExportName(TextWidth width);

// The library's functions that a host calls.
struct LibraryFunctions {
  roriravedev_translate_function wide;               // TranslateNumberToWordsUnicode
  roriravedev_translate_function narrow;             // TranslateNumberToWords
  roriravedev_decimal_unicode_function decimalWide;  // TranslateDecimalToWordsUnicode
  roriravedev_decimal_function decimalNarrow;        // TranslateDecimalToWords
  const char *(RORIRAVEDEV_CALL *version)(void);     // RoriravedevVersion
  roriravedev_cheque_unicode_function chequeWide;    // TranslateDecimalToChequeLinesUnicode
  roriravedev_cheque_function chequeNarrow;          // TranslateDecimalToChequeLines
  roriravedev_cheque_unicode_function explainWide;   // ExplainChequeLinesUnicode
  roriravedev_cheque_function explainNarrow;         // ExplainChequeLines
  decltype(&GlobalLock) lock;
  decltype(&GlobalUnlock) unlock;
  decltype(&GlobalFree) free;
  decltype(&GlobalSize) size;
  // The loaded library: its HMODULE on Windows, dlopen's handle natively.
  void *module;
};

// The library beside the program, loaded and its functions found on the
// first call; null, with the reason in `problem`, when the library cannot
// be loaded or lacks one of them.
const LibraryFunctions *LoadLibraryBeside(std::string &problem);

// The same for programs that cannot go on without it: when it cannot be
// had, the reason goes to standard error and the program ends with status 2.
const LibraryFunctions &Library();

#ifdef _WIN32
// The DLL's full path, beside the running program.
const std::wstring &LibraryPath();
#endif

}  // namespace roriravedev::host

#endif
