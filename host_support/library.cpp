/*
 * Opens the shipped library at run time and fills one table of function pointers through which
 * host programs call it. LoadLibraryBeside runs Load once. Load opens the module, then looks up
 * the exports by name, stopping at the first failure with its reason in `problem`. Library wraps
 * this for programs that must exit on failure. The platform branches supply OpenLibrary and
 * FindName with the same signatures, so the code after them is shared.
 */
#include "library.h"

#include <cstdio>
#include <cstdlib>

#ifndef _WIN32
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace roriravedev::host {
namespace {

#ifdef _WIN32

constexpr const char *LibraryFile = "roriravedev.dll";

// The DLL loaded from beside the program; null, with the reason in
// `problem`, when it cannot be.
void *OpenLibrary(std::string &problem) {
  HMODULE module = LoadLibraryW(LibraryPath().c_str());
  if (module == nullptr) {
    // Read before the message is built, since the string work may call system functions that
    // change the thread's last error.
    const DWORD error = GetLastError();
    problem = std::string("cannot load ") + LibraryFile + " (error " + std::to_string(error) + ")";
  }
  return reinterpret_cast<void *>(module);
}

void *FindName(void *module, const char *name) {
  return reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(module), name));
}

#else

// The library's file name (its SONAME), from the build.
constexpr const char *LibraryFile = RORIRAVEDEV_LIBRARY_FILE;

// The folder of the running program, with its final "/"; empty when it
// cannot be told, which leaves the library to dlopen's search.
std::string ProgramFolder() {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  // readlink adds no terminator and cuts a long path without an error, so a result that fills the
  // buffer is treated as possibly cut.
  if (length <= 0 || static_cast<std::size_t>(length) == path.size()) return "";
  path.resize(static_cast<std::size_t>(length));
  // For "/opt/app/spell" the last slash is at 8, so 9 characters stay: "/opt/app/". With no slash,
  // npos + 1 wraps to 0 and the folder is empty.
  return path.substr(0, path.find_last_of('/') + 1);
}

void *OpenLibrary(std::string &problem) {
  // RTLD_NOW makes an unresolved function symbol fail here rather than at a later call; RTLD_LOCAL
  // keeps the library's symbols from resolving those of libraries loaded afterwards.
  void *library = dlopen((ProgramFolder() + LibraryFile).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    // dlerror clears the error as it returns it, so it is called once and its result kept for the
    // null test.
    const char *reason = dlerror();
    problem = std::string("cannot load ") + LibraryFile + " (" +
              (reason != nullptr ? reason : "no reason given") + ")";
  }
  return library;
}

void *FindName(void *module, const char *name) { return dlsym(module, name); }

#endif

// Function is deduced from the field passed in. The cast checks nothing, so the name must belong
// to an export with exactly that field's signature and calling convention. On failure the field is
// left unchanged.
template <typename Function>
bool Find(void *module, const char *name, Function &function, std::string &problem) {
  void *found = FindName(module, name);
  if (found == nullptr) {
    problem = std::string(LibraryFile) + " has no export " + name;
    return false;
  }
  function = reinterpret_cast<Function>(found);
  return true;
}

// The library's functions, or the reason why they cannot be had.
bool Load(LibraryFunctions &library, std::string &problem) {
  library.module = OpenLibrary(problem);
  if (library.module == nullptr) return false;
  void *const module = library.module;
#ifdef _WIN32
  // The global memory functions of Windows hosts are the system's.
  library.lock = &GlobalLock;
  library.unlock = &GlobalUnlock;
  library.free = &GlobalFree;
  library.size = &GlobalSize;
  const bool memory = true;
#else
  const bool memory = Find(module, "GlobalLock", library.lock, problem) &&
                      Find(module, "GlobalUnlock", library.unlock, problem) &&
                      Find(module, "GlobalFree", library.free, problem) &&
                      Find(module, "GlobalSize", library.size, problem);
#endif
  // A new field of LibraryFunctions needs its lookup in this chain, or it stays null in a table
  // reported as loaded.
  return memory && Find(module, ExportName(TextWidth::Wide), library.wide, problem) &&
         Find(module, ExportName(TextWidth::Narrow), library.narrow, problem) &&
         Find(module, DecimalExportName(TextWidth::Wide), library.decimalWide, problem) &&
         Find(module, DecimalExportName(TextWidth::Narrow), library.decimalNarrow, problem) &&
         Find(module, "RoriravedevVersion", library.version, problem) &&
         Find(module, "TranslateDecimalToChequeLinesUnicode", library.chequeWide, problem) &&
         Find(module, "TranslateDecimalToChequeLines", library.chequeNarrow, problem) &&
         Find(module, "ExplainChequeLinesUnicode", library.explainWide, problem) &&
         Find(module, "ExplainChequeLines", library.explainNarrow, problem);
}

}  // namespace

const char *ExportName(TextWidth width) {
  return width == TextWidth::Narrow ? "TranslateNumberToWords" : "TranslateNumberToWordsUnicode";
}

const char *DecimalExportName(TextWidth width) {
  return width == TextWidth::Narrow ? "TranslateDecimalToWords" : "TranslateDecimalToWordsUnicode";
}

#ifdef _WIN32
const std::wstring &LibraryPath() {
  static const std::wstring path = [] {
    std::wstring program(32768, L'\0');
    const DWORD length =
        GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    // The length excludes the terminator and is 0 on failure, which leaves the bare file name as
    // the path.
    program.resize(length);
    const std::size_t slash = program.find_last_of(L"\\/");
    // "C:\app\spell.exe" has its last separator at 6, so 7 characters stay: "C:\app\".
    program.resize(slash == std::wstring::npos ? 0 : slash + 1);
    return program + L"roriravedev.dll";
  }();
  return path;
}
#endif

const LibraryFunctions *LoadLibraryBeside(std::string &problem) {
  // Static because the load is tried only once: a failure is kept too, and later calls must still
  // be able to report its reason.
  static std::string reason;
  static const LibraryFunctions *const loaded = []() -> const LibraryFunctions * {
    static LibraryFunctions library{};
    return Load(library, reason) ? &library : nullptr;
  }();
  if (loaded == nullptr) problem = reason;
  return loaded;
}

const LibraryFunctions &Library() {
  std::string problem;
  const LibraryFunctions *library = LoadLibraryBeside(problem);
  if (library == nullptr) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::exit(2);
  }
  return *library;
}

}  // namespace roriravedev::host
