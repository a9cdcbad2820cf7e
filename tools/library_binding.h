// The export that spell calls, from the shipped library.
#ifndef RORIRAVEDEV_TOOLS_LIBRARY_BINDING_H
#define RORIRAVEDEV_TOOLS_LIBRARY_BINDING_H

#include <string>

#include "speller.h"

namespace spell {

// The export of that width, the double one or the decimal one, as a host
// reaches it (host/library_exports.h): on Windows from roriravedev.dll,
// loaded from beside spell.exe; natively from libroriravedev.so.1, loaded
// from beside spell (loaded_library.h). False, with the reason in problem,
// when the library or the export cannot be had.
bool BindSpeller(TextWidth width, AmountReading reading, Speller &speller, std::string &problem);

}  // namespace spell

#endif
