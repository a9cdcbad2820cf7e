// Natively, the shipped library loaded when spell starts, as the Windows
// build loads roriravedev.dll: libroriravedev.so.1 from the program's own
// folder, with dlopen. spell is not linked with it, so that a missing or
// broken library is spell's own failure, with its message and status, and
// not the loader's before spell runs; the library's functions that spell
// calls (the exports and the global memory calls) are defined here and go
// to the loaded library's.
#ifndef RORIRAVEDEV_TOOLS_LOADED_LIBRARY_H
#define RORIRAVEDEV_TOOLS_LOADED_LIBRARY_H

#include <string>

namespace spell {

// Loads the library and finds its functions; false, with the reason in
// problem, when it cannot be loaded or lacks one of them. No function of
// the library may be called before this has succeeded.
bool LoadSharedLibrary(std::string &problem);

}  // namespace spell

#endif
