/*
 * Asks the platform's loader which file holds the library's exports, and names the build; a bare
 * library name stands in when the loader gives no path.
 */
#include "library_file.h"

#include "library_under_test.h"

#ifndef _WIN32
#include <dlfcn.h>
#endif

namespace roriravedev::prove {

#ifdef _WIN32

std::string LibraryFile() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(test::LibraryModule(), path, MAX_PATH);
  // A length of MAX_PATH means the path was cut short.
  return length == 0 || length == MAX_PATH ? "roriravedev.dll" : std::string(path, length);
}

const char *BuildName() {
#ifdef _WIN64
  return "win64";
#else
  return "win32";
#endif
}

#else

std::string LibraryFile() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void *>(host::Library().wide), &info) == 0 ||
      info.dli_fname == nullptr)
    return "libroriravedev.so";
  return info.dli_fname;
}

const char *BuildName() { return "native"; }

#endif

}  // namespace roriravedev::prove
