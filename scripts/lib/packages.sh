# The Debian packages that each preset needs, and the checks that tell
# whether they are here. Sourced through scripts/lib/build.sh by every
# script.

# missing_packages PRESET...: prints, once each, the packages that
# configuring and building the presets (spell, native, linux32, win32,
# win64, asan, tsan) lack. The spell tree builds the library and spell
# alone, with CMake, make and g++ (which brings gcc and binutils); every
# other preset configures its tests, so each needs its tests' tools too.
missing_packages() {
  local missing=() preset
  for preset in "$@"; do
    case "$preset" in
      spell | native | linux32 | asan | tsan | win32 | win64) ;;
      *) echo "missing_packages: unknown preset \"$preset\"" >&2; return 2 ;;
    esac
    command -v cmake >/dev/null || missing+=(cmake)
    command -v make >/dev/null || missing+=(make)
    case "$preset" in
      spell | native | linux32 | asan | tsan) command -v g++ >/dev/null || missing+=(g++) ;;
    esac
    [ "$preset" = spell ] && continue
    # The image checks and the test drivers run on Debian's own python3,
    # whose modules apt installs.
    [ -x /usr/bin/python3 ] || missing+=(python3)
    # GoogleTest: the library natively, its source for the Windows and
    # 32-bit Linux builds.
    [ -d /usr/src/googletest/googletest ] || missing+=(googletest)
    case "$preset" in
      native | win32 | win64)
        # The Python wheel, which Debian's python3 builds with its own pip,
        # setuptools and wheel.
        PYTHONNOUSERSITE=1 /usr/bin/python3 -c 'import pip' 2>/dev/null || missing+=(python3-pip)
        PYTHONNOUSERSITE=1 /usr/bin/python3 -c 'import setuptools' 2>/dev/null \
          || missing+=(python3-setuptools)
        PYTHONNOUSERSITE=1 /usr/bin/python3 -c 'import wheel' 2>/dev/null || missing+=(python3-wheel)
        ;;
    esac
    case "$preset" in
      native | asan | tsan)
        command -v readelf >/dev/null || missing+=(binutils)
        [ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
        # Test-only: ICU's spellout is the oracle of the sentences and the
        # benchmark's contender; valgrind's memcheck runs part of the suite
        # and callgrind counts the benchmark's instructions. The benchmark
        # program is built, and its amounts checked, with the suite.
        [ -f /usr/include/unicode/rbnf.h ] || missing+=(libicu-dev)
        command -v valgrind >/dev/null || missing+=(valgrind)
        [ -f /usr/include/benchmark/benchmark.h ] || missing+=(libbenchmark-dev)
        # The hosts of the package tests that run here: Free Pascal, C# on
        # mono, pkg-config; the public header is compiled after X11's
        # <X11/Xmd.h>, whose BOOL is its own.
        command -v fpc >/dev/null || missing+=(fp-compiler)
        command -v mcs >/dev/null || missing+=(mono-mcs)
        command -v mono >/dev/null || missing+=(mono-runtime)
        command -v pkg-config >/dev/null || missing+=(pkgconf)
        [ -f /usr/include/X11/Xmd.h ] || missing+=(x11proto-dev)
        # and by clang++ as well as the build's compiler.
        command -v clang++ >/dev/null || missing+=(clang)
        # scripts/spell's test runs it from a clone of the source tree.
        command -v git >/dev/null || missing+=(git)
        ;;&
      native)
        # The package tests' mingw-w64 builds, which must refuse the Linux
        # package.
        command -v i686-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-i686-posix)
        command -v x86_64-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-x86-64-posix)
        # The README's install into /usr/local, run in a mount namespace of
        # the test's own.
        command -v unshare >/dev/null || missing+=(util-linux)
        command -v mount >/dev/null || missing+=(mount)
        ;;
    esac
    case "$preset" in
      native)
        # The wheel's tests: a fresh virtual environment (with pip, which
        # python3-venv brings), where pytest runs from the system's site.
        PYTHONNOUSERSITE=1 /usr/bin/python3 -c 'import ensurepip' 2>/dev/null || missing+=(python3-venv)
        PYTHONNOUSERSITE=1 /usr/bin/python3 -c 'import pytest' 2>/dev/null || missing+=(python3-pytest)
        ;;
      linux32)
        command -v readelf >/dev/null || missing+=(binutils)
        # The compilers' 32-bit x86 C and C++ libraries, which a program of
        # the standard library must link against.
        local program='#include <string>
int main() { return static_cast<int>(std::to_string(1).size()); }'
        if ! command -v g++ >/dev/null ||
          ! g++ -m32 -x c++ -o /dev/null - <<<"$program" >/dev/null 2>&1; then
          missing+=(g++-multilib)
        fi
        # valgrind's memcheck runs the suite; it cannot start a 32-bit
        # program without the debugging symbols of the 32-bit loader.
        command -v valgrind >/dev/null || missing+=(valgrind)
        dpkg -s libc6-dbg:i386 >/dev/null 2>&1 || missing+=(libc6-dbg:i386)
        [ -f /usr/include/X11/Xmd.h ] || missing+=(x11proto-dev)
        ;;
      win32 | win64)
        /usr/bin/python3 -c 'import pefile' 2>/dev/null || missing+=(python3-pefile)
        # The import libraries and their checks.
        { command -v llvm-dlltool && command -v llvm-nm && command -v llvm-readobj; } >/dev/null \
          || missing+=(llvm)
        command -v pkg-config >/dev/null || missing+=(pkgconf)
        # The package tests' other hosts: clang for the mingw-w64 and MSVC
        # targets, with lld-link, and a Linux build that must refuse the
        # Windows package.
        command -v clang >/dev/null || missing+=(clang)
        command -v lld-link >/dev/null || missing+=(lld)
        command -v g++ >/dev/null || missing+=(g++)
        ;;
    esac
    case "$preset" in
      asan | tsan)
        # clang and its sanitizer and libFuzzer runtimes.
        if ! command -v clang++ >/dev/null; then
          missing+=(clang libclang-rt-dev)
        elif [ ! -f "$(clang++ -print-runtime-dir)/libclang_rt.fuzzer-x86_64.a" ]; then
          missing+=(libclang-rt-dev)
        fi
        ;;
      win32)
        command -v i686-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-i686-posix)
        command -v wine >/dev/null || missing+=(wine)
        # The 32-bit loader: without it wine cannot start 32-bit programs.
        [ -x /usr/lib/wine/wine ] || dpkg -s wine32:i386 >/dev/null 2>&1 || missing+=(wine32:i386)
        ;;
      win64)
        command -v x86_64-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-x86-64-posix)
        [ -x /usr/lib/wine/wine64 ] || missing+=(wine64)
        ;;
    esac
  done
  [ ${#missing[@]} -eq 0 ] || printf '%s\n' "${missing[@]}" | sort -u | tr '\n' ' '
}

# install_hint PACKAGES: how to install the space-separated PACKAGES on
# Debian.
install_hint() {
  local architecture=
  case " $1 " in
    *":i386 "*) architecture="dpkg --add-architecture i386; " ;;
  esac
  echo "install them (as root: ${architecture}apt-get update; apt-get install $1)"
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
    echo "  $(install_hint "$missing")" >&2
    return 1
  fi
}
