// The file of the library that the exports were found in, for the report.
#ifndef RORIRAVEDEV_PROVE_LIBRARY_FILE_H
#define RORIRAVEDEV_PROVE_LIBRARY_FILE_H

#include <string>

namespace roriravedev::prove {

std::string LibraryFile();

// "native", "win32" or "win64".
const char *BuildName();

}  // namespace roriravedev::prove

#endif
