// The export that spell calls, from the shipped library.
#ifndef RORIRAVEDEV_TOOLS_LIBRARY_BINDING_H
#define RORIRAVEDEV_TOOLS_LIBRARY_BINDING_H

#include <string>

#include "speller.h"

namespace spell {

// The wide export, or the narrow one. On Windows roriravedev.dll is loaded
// from the program's own folder with LoadLibrary and the export found with
// GetProcAddress; on Linux libroriravedev.so is linked in. False, with the
// reason in problem, when the library or the export cannot be had.
bool BindSpeller(TextWidth width, Speller &speller, std::string &problem);

}  // namespace spell

#endif
