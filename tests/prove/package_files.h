// What the npm package's proof runs, found beside the prove program of the
// wasm tree: the package's ESM file as its tarball holds it
// (npm-package/package/roriravedev.mjs, the tarball unpacked) and the checker built as WebAssembly
// (prove_checker.wasm); and, where the build found them, Node.js and the
// worker's script (wasm/prove_worker.mjs).
#ifndef RORIRAVEDEV_PROVE_PACKAGE_FILES_H
#define RORIRAVEDEV_PROVE_PACKAGE_FILES_H

#include <string>

namespace roriravedev::prove {

std::string PackageFile();
std::string CheckerFile();
std::string NodeProgram();
std::string WorkerScript();

}  // namespace roriravedev::prove

#endif
