/*
 * Locates the package and the checker in the folder of the running executable, and supplies the
 * wasm build's LibraryFile and BuildName.
 */
#include "package_files.h"

#include "library_file.h"

#include <unistd.h>

#include <climits>

namespace roriravedev::prove {

namespace {

// The folder of this program, with a slash at its end.
std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  // readlink adds no null and cuts silently, so a full buffer counts as failure.
  if (length <= 0 || length == static_cast<ssize_t>(sizeof path)) return "./";
  const std::string file(path, static_cast<std::size_t>(length));
  // /a/b/prove gives /a/b/, ready for a file name.
  return file.substr(0, file.rfind('/') + 1);
}

}  // namespace

std::string PackageFile() { return ProgramFolder() + "npm-package/package/roriravedev.mjs"; }

std::string CheckerFile() { return ProgramFolder() + "prove_checker.wasm"; }

std::string NodeProgram() { return RORIRAVEDEV_PROVE_NODE; }

std::string WorkerScript() { return RORIRAVEDEV_PROVE_WORKER_SCRIPT; }

std::string LibraryFile() { return PackageFile(); }

const char *BuildName() { return "wasm"; }

}  // namespace roriravedev::prove
