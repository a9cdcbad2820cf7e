/*
 * Loads the library at run time and passes calls on to it. LoadSharedLibrary opens it, looks up
 * each function by name and stores the pointers in loaded; the extern "C" functions at the end
 * have the library's own names and call through those pointers. They test nothing, so a call
 * before a successful load would go through a null pointer.
 */
#include "loaded_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include "library_exports.h"
#include "roriravedev.h"

namespace spell {
namespace {

using roriravedev::host::DecimalExportName;
using roriravedev::host::ExportName;
using roriravedev::host::TextWidth;

// The library's file name (its SONAME), from the build.
constexpr const char *LibraryFile = RORIRAVEDEV_LIBRARY_FILE;

// The library's functions that spell calls, as the loaded library has them.
struct LibraryFunctions {
  roriravedev_translate_function wide = nullptr;
  roriravedev_translate_function narrow = nullptr;
  roriravedev_decimal_unicode_function decimalWide = nullptr;
  roriravedev_decimal_function decimalNarrow = nullptr;
  void *(*lock)(roriravedev_block) = nullptr;
  roriravedev_bool (*unlock)(roriravedev_block) = nullptr;
  roriravedev_block (*free)(roriravedev_block) = nullptr;
};
// Shared by all the forwarding functions and written in one place, once every lookup has
// succeeded.
LibraryFunctions loaded;

// The folder of the running program, with its final "/"; empty when it
// cannot be told, which leaves the library to dlopen's search.
std::string ProgramFolder() {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  // readlink cuts a long path without an error and adds no final zero, so a result that fills the
  // buffer may be incomplete and is not used.
  if (length <= 0 || static_cast<std::size_t>(length) == path.size()) return "";
  path.resize(static_cast<std::size_t>(length));
  // Keeps the slash: "/opt/bin/spell" gives "/opt/bin/". With no slash, npos + 1 is 0 and the
  // result is empty.
  return path.substr(0, path.find_last_of('/') + 1);
}

template <typename Function>
bool Find(void *library, const char *name, Function &function, std::string &problem) {
  void *found = dlsym(library, name);
  if (found == nullptr) {
    problem = std::string(LibraryFile) + " has no export " + name;
    return false;
  }
  // dlsym gives a bare address with no type to check, so the field's declared type must match the
  // library's function.
  function = reinterpret_cast<Function>(found);
  return true;
}

}  // namespace

bool LoadSharedLibrary(std::string &problem) {
  // RTLD_NOW resolves the library's function references here, so one that is missing fails with a
  // message and not at a later call. RTLD_LOCAL keeps its names, which are also defined below, out
  // of the global scope.
  void *library = dlopen((ProgramFolder() + LibraryFile).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char *reason = dlerror();
    problem = std::string("cannot load ") + LibraryFile + " (" +
              (reason != nullptr ? reason : "no reason given") + ")";
    return false;
  }
  // Filled apart from loaded, so that a lookup that fails halfway leaves no partly filled table
  // behind. The first failure ends the chain, and problem names that export.
  LibraryFunctions found;
  if (!(Find(library, ExportName(TextWidth::Wide), found.wide, problem) &&
        Find(library, ExportName(TextWidth::Narrow), found.narrow, problem) &&
        Find(library, DecimalExportName(TextWidth::Wide), found.decimalWide, problem) &&
        Find(library, DecimalExportName(TextWidth::Narrow), found.decimalNarrow, problem) &&
        Find(library, "GlobalLock", found.lock, problem) &&
        Find(library, "GlobalUnlock", found.unlock, problem) &&
        Find(library, "GlobalFree", found.free, problem)))
    return false;
  loaded = found;
  return true;
}

}  // namespace spell

using spell::loaded;

// The library's functions as spell calls them (in spell_core and in host/),
// each going to the loaded library's own.
extern "C" {

roriravedev_block TranslateNumberToWordsUnicode(double value, roriravedev_uint places,
                                                roriravedev_uint reserved) {
  return loaded.wide(value, places, reserved);
}

roriravedev_block TranslateNumberToWords(double value, roriravedev_uint places,
                                         roriravedev_uint reserved) {
  return loaded.narrow(value, places, reserved);
}

roriravedev_block TranslateDecimalToWordsUnicode(const roriravedev_utf16 *amount,
                                                 roriravedev_uint places,
                                                 roriravedev_uint reserved) {
  return loaded.decimalWide(amount, places, reserved);
}

roriravedev_block TranslateDecimalToWords(const char *amount, roriravedev_uint places,
                                          roriravedev_uint reserved) {
  return loaded.decimalNarrow(amount, places, reserved);
}

// A block that the library returned is locked, unlocked and freed by the same library's functions,
// not by another implementation.
void *GlobalLock(roriravedev_block block) { return loaded.lock(block); }

roriravedev_bool GlobalUnlock(roriravedev_block block) { return loaded.unlock(block); }

roriravedev_block GlobalFree(roriravedev_block block) { return loaded.free(block); }

}  // extern "C"
