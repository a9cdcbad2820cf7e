# What the scripts share to build a preset's tree and run its programs,
# sourced by each of them from the source tree's root, which they make the
# working folder first. Brings packages.sh along.
#   script_name      the calling script, for messages (scripts/spell)
#   build_jobs       the build's job count: CMAKE_BUILD_PARALLEL_LEVEL when
#                    it is set, else one per core
#   step_log         a file for the output of a step, shown only when the
#                    step fails; removed on exit
source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"

script_name=scripts/$(basename "$0")
build_jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
step_log=$(mktemp)
trap 'rm -f "$step_log"' EXIT

# fail_setup MESSAGE: shows the failed step's output and gives up with the
# status of a failed build or set-up, 3.
fail_setup() {
  cat "$step_log" >&2
  echo "$script_name: $*" >&2
  exit 3
}

# require_packages PRESET...: gives up when the presets' trees lack Debian
# packages, naming them and how to install them.
require_packages() {
  local missing
  missing=$(missing_packages "$@")
  missing=${missing% }
  [ -z "$missing" ] || fail_setup "the $* build needs these packages: $missing
  $(install_hint "$missing")"
}

# build_target PRESET TARGET: configures build/PRESET from its preset when
# the tree has no cache yet (from then on the build configures it again
# whenever a CMake file changes), and brings TARGET up to date. A configure
# that fails leaves no cache behind, so that the next run starts afresh.
build_target() {
  if [ ! -f "build/$1/CMakeCache.txt" ]; then
    if ! cmake --preset "$1" >"$step_log" 2>&1; then
      rm -f "build/$1/CMakeCache.txt"
      fail_setup "configuring build/$1 failed"
    fi
  fi
  cmake --build --preset "$1" --target "$2" -j "$build_jobs" >"$step_log" 2>&1 ||
    fail_setup "building $2 in build/$1 failed"
}

# prepare_wine PRESET: makes the Wine prefix of a Windows tree, which its
# runner build/PRESET/wine-run (cmake/wine/Wine.cmake) uses, and its tests
# too, when it is not there yet.
prepare_wine() {
  "build/$1/wine-run" >"$step_log" 2>&1 </dev/null ||
    fail_setup "preparing the Wine prefix of build/$1 failed"
}
