# What each build needs, as Debian packages, and the checks that tell whether
# it is here. Sourced by scripts/test and scripts/spell.

# Prints the packages that configuring and running any build lacks.
build_tools_missing_packages() {
  local missing=()
  command -v cmake >/dev/null || missing+=(cmake)
  command -v make >/dev/null || missing+=(make)
  echo "${missing[*]}"
}

# Prints the packages that the native build and its tests lack.
native_missing_packages() {
  local missing=($(build_tools_missing_packages))
  command -v g++ >/dev/null || missing+=(g++)
  command -v readelf >/dev/null || missing+=(binutils)
  command -v python3 >/dev/null || missing+=(python3)
  [ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
  [ -d /usr/src/googletest/googletest ] || missing+=(googletest)
  # Test-only: ICU's spellout is the oracle of the sentences and the
  # benchmark's contender; valgrind's memcheck runs part of the suite and
  # callgrind counts the benchmark's instructions. The benchmark program is
  # built, and its amounts checked, with the suite.
  [ -f /usr/include/unicode/rbnf.h ] || missing+=(libicu-dev)
  command -v valgrind >/dev/null || missing+=(valgrind)
  [ -f /usr/include/benchmark/benchmark.h ] || missing+=(libbenchmark-dev)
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

# Prints the packages that building the Win32 programs and running them under
# Wine lack.
win32_build_missing_packages() {
  local missing=()
  command -v i686-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-i686)
  command -v wine >/dev/null || missing+=(wine)
  # The 32-bit loader: without it wine cannot start 32-bit programs.
  [ -x /usr/lib/wine/wine ] || dpkg -s wine32:i386 >/dev/null 2>&1 || missing+=(wine32:i386)
  [ -d /usr/src/googletest/googletest ] || missing+=(googletest)
  echo "${missing[*]}"
}

# Prints the packages that the Win32 build and its tests lack.
win32_missing_packages() {
  local missing=($(win32_build_missing_packages))
  # The image checks run on Debian's own python3, whose modules apt installs.
  [ -x /usr/bin/python3 ] || missing+=(python3)
  /usr/bin/python3 -c 'import pefile' 2>/dev/null || missing+=(python3-pefile)
  echo "${missing[*]}"
}

# Prints the packages that the Win64 build and its wine64 runs lack.
win64_missing_packages() {
  local missing=()
  command -v x86_64-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-x86-64-posix)
  [ -x /usr/lib/wine/wine64 ] || missing+=(wine64)
  echo "${missing[*]}"
}

# Prints the packages that the host packages and their host tests lack: the
# import library tools, and the hosts that run here (pkg-config, Free Pascal,
# mono).
package_missing_packages() {
  local missing=()
  { command -v llvm-dlltool && command -v llvm-nm && command -v llvm-readobj; } >/dev/null \
    || missing+=(llvm)
  command -v fpc >/dev/null || missing+=(fp-compiler)
  # The C# example runs on mono against the Linux library.
  command -v mcs >/dev/null || missing+=(mono-mcs)
  command -v mono >/dev/null || missing+=(mono-runtime)
  command -v pkg-config >/dev/null || missing+=(pkgconf)
  # The public header is compiled after X11's <X11/Xmd.h>, whose BOOL is its
  # own.
  [ -f /usr/include/X11/Xmd.h ] || missing+=(x11proto-dev)
  echo "${missing[*]}"
}

# Installs the packages named in $2 (a space-separated list, possibly empty)
# when run as root on Debian; elsewhere names them and fails. $1 names the
# calling script in messages.
install_missing_packages() {
  local who=$1 missing=$2
  missing="${missing## }"; missing="${missing%% }"
  [ -z "${missing// }" ] && return 0
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
    echo "$who: installing $missing" >&2
    case " $missing " in
      *":i386 "*) dpkg --add-architecture i386 ;;
    esac
    apt-get update -q >&2 && DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing >&2 || {
      echo "$who: could not install: $missing" >&2
      return 1
    }
  else
    echo "$who: missing packages: $missing" >&2
    echo "  install them (as root: dpkg --add-architecture i386; apt-get update; apt-get install $missing)" >&2
    return 1
  fi
}
