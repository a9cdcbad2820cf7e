// The file of the library that the exports were found in, for the report
// (of the npm package, its ESM file: package_files.cpp).
#ifndef RORIRAVEDEV_PROVE_LIBRARY_FILE_H
#define RORIRAVEDEV_PROVE_LIBRARY_FILE_H

#include <string>

namespace roriravedev::prove {

std::string LibraryFile();

// "native", "win32", "win64" or "wasm".
const char *BuildName();

}  // namespace roriravedev::prove

#endif
