// The shipped library's exports as a host reaches them, for the programs of
// this tree that act as hosts (spell, the benchmarks, prove and the tests):
// on Windows roriravedev.dll, loaded from the program's own folder with
// LoadLibrary and found with GetProcAddress, so that no other copy on the
// search path is taken; on Linux libroriravedev.so, linked in.
#ifndef RORIRAVEDEV_HOST_LIBRARY_EXPORTS_H
#define RORIRAVEDEV_HOST_LIBRARY_EXPORTS_H

#include <string>

#include "roriravedev.h"

namespace roriravedev::host {

// What an export's block holds: UTF-16 text (TranslateNumberToWordsUnicode)
// or 8-bit text (TranslateNumberToWords).
enum class TextWidth { Wide, Narrow };

// The name of the export that gives text of that width, and of the
// decimal export that does.
const char *ExportName(TextWidth width);
const char *DecimalExportName(TextWidth width);

// The export that gives text of that width; null, with the reason in
// `problem`, when the library or the export cannot be had.
roriravedev_translate_function FindExport(TextWidth width, std::string &problem);

// Each export, found once, for programs that cannot go on without it: when
// it cannot be had, the reason goes to standard error and the program ends
// with status 2.
roriravedev_translate_function WideExport();
roriravedev_translate_function NarrowExport();
roriravedev_decimal_unicode_function DecimalWideExport();  // TranslateDecimalToWordsUnicode
roriravedev_decimal_function DecimalNarrowExport();        // TranslateDecimalToWords
using VersionFunction = const char *(RORIRAVEDEV_CALL *)(void);
VersionFunction VersionExport();                           // RoriravedevVersion

#ifdef _WIN32
// The DLL's full path, beside the running program, and the DLL loaded from
// there (once; null, with the reason in `problem`, when it cannot be).
const std::wstring &LibraryPath();
HMODULE LibraryModule(std::string &problem);
// The DLL's export of that name; null, with the reason in `problem`, when
// it cannot be had.
void *FindNamed(const char *name, std::string &problem);
#endif

}  // namespace roriravedev::host

#endif
