# What each build needs, as Debian packages, and the checks that tell whether
# it is here. Sourced by scripts/test and scripts/spell.

# Prints the packages that the native build and its tests lack.
native_missing_packages() {
  local missing=()
  command -v cmake >/dev/null || missing+=(cmake)
  command -v g++ >/dev/null || missing+=(g++)
  command -v make >/dev/null || missing+=(make)
  command -v python3 >/dev/null || missing+=(python3)
  [ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
  [ -d /usr/src/googletest/googletest ] || missing+=(googletest)
  # Test-only: ICU's spellout is the oracle of the sentences; valgrind's
  # memcheck runs part of the suite.
  [ -f /usr/include/unicode/rbnf.h ] || missing+=(libicu-dev)
  command -v valgrind >/dev/null || missing+=(valgrind)
  echo "${missing[*]}"
}

# Prints the packages that the sanitizer builds (asan, tsan) and the fuzz
# target lack: clang and its sanitizer and libFuzzer runtimes.
sanitizer_missing_packages() {
  local missing=()
  if ! command -v clang++ >/dev/null; then
    missing+=(clang libclang-rt-dev)
  elif [ ! -f "$(clang++ -print-runtime-dir)/libclang_rt.fuzzer-x86_64.a" ]; then
    missing+=(libclang-rt-dev)
  fi
  echo "${missing[*]}"
}

# Prints the packages that the Win32 build and its Wine runs lack.
win32_missing_packages() {
  local missing=()
  command -v i686-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-i686)
  command -v wine >/dev/null || missing+=(wine)
  # The 32-bit loader: without it wine cannot start 32-bit programs.
  [ -x /usr/lib/wine/wine ] || dpkg -s wine32:i386 >/dev/null 2>&1 || missing+=(wine32:i386)
  [ -d /usr/src/googletest/googletest ] || missing+=(googletest)
  python3 -c 'import pefile' 2>/dev/null || missing+=(python3-pefile)
  echo "${missing[*]}"
}
