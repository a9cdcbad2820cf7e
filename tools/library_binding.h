// The library that spell calls, bound to the width and reading of spell's
// options.
#ifndef RORIRAVEDEV_TOOLS_LIBRARY_BINDING_H
#define RORIRAVEDEV_TOOLS_LIBRARY_BINDING_H

#include <string>

#include "speller.h"

namespace spell {

// The shipped library as the tree's hosts load it (host_support/library.h):
// roriravedev.dll, or natively libroriravedev.so.1, from beside spell.
// spell is never linked with it, so that a missing or broken library is
// spell's own failure, with its message and status, and not the loader's
// before spell runs. False, with the reason in problem, when the library or
// one of its functions cannot be had.
bool BindSpeller(TextWidth width, AmountReading reading, Speller &speller, std::string &problem);

}  // namespace spell

#endif
