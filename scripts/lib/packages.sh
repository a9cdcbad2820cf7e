# The Debian packages that each preset needs, by the table of
# cmake/development/preset_packages.txt, which names each check once with
# its package and its presets. Sourced through scripts/lib/build.sh by
# every script. It takes bash and the base system's sort and tr alone:
# scripts/spell runs it on a machine that may have little more.

if [[ ${BASH_SOURCE[0]} == */* ]]; then
  preset_packages_table=${BASH_SOURCE[0]%/*}
else
  preset_packages_table=.
fi
preset_packages_table=$(cd "$preset_packages_table/../.." && pwd)/cmake/development/preset_packages.txt

# missing_packages PRESET...: prints, once each, the packages that
# configuring and building the presets (spell, native, linux32, win32,
# win64, wasm, asan, tsan) lack: those of the table's lines of the presets whose
# checks fail. Fails with status 2 for a preset that the table does not
# name, or a line that it cannot check.
missing_packages() {
  local preset presets kind check package why wanted missing=()
  if [ ! -r "$preset_packages_table" ]; then
    echo "missing_packages: $preset_packages_table cannot be read" >&2
    return 2
  fi
  for preset in "$@"; do
    wanted=0
    while read -r presets kind check package why; do
      [[ -z $presets || $presets == \#* ]] && continue
      [[ ,$presets, == *,"$preset",* ]] && wanted=1 && break
    done <"$preset_packages_table"
    if [ "$wanted" = 0 ]; then
      echo "missing_packages: unknown preset \"$preset\"" >&2
      return 2
    fi
  done
  while read -r presets kind check package why; do
    [[ -z $presets || $presets == \#* ]] && continue
    wanted=0
    for preset in "$@"; do
      [[ ,$presets, == *,"$preset",* ]] && wanted=1
    done
    [ "$wanted" = 1 ] || continue
    preset_check "$kind" "$check"
    case $? in
      0) ;;
      1) missing+=("$package") ;;
      *) return 2 ;;
    esac
  done <"$preset_packages_table"
  [ ${#missing[@]} -eq 0 ] || printf '%s\n' "${missing[@]}" | sort -u | tr '\n' ' '
}

# preset_check KIND CHECK: 0 when the check of a line of the table passes,
# 1 when it fails, 2 (with a message) when it cannot be made.
preset_check() {
  local kind=$1 check=$2 program
  case "$kind" in
    program) command -v "$check" >/dev/null && return 0 ;;
    llvm-program)
      command -v "$check" >/dev/null && return 0
      for program in /usr/lib/llvm-*/bin/"$check"; do
        [ -x "$program" ] && return 0
      done
      ;;
    file) [ -f "$check" ] && return 0 ;;
    folder) [ -d "$check" ] && return 0 ;;
    executable) [ -x "$check" ] && return 0 ;;
    python) PYTHONNOUSERSITE=1 /usr/bin/python3 -c "import $check" >/dev/null 2>&1 && return 0 ;;
    dpkg) dpkg -s "$check" >/dev/null 2>&1 && return 0 ;;
    special)
      if ! declare -F "preset_check_$check" >/dev/null; then
        echo "missing_packages: no check preset_check_$check" >&2
        return 2
      fi
      "preset_check_$check" && return 0
      ;;
    *)
      echo "missing_packages: unknown kind of check \"$kind\" in $preset_packages_table" >&2
      return 2
      ;;
  esac
  return 1
}

# The table's special checks.
# g++'s 32-bit x86 C and C++ libraries: a program of the standard library
# links with -m32.
preset_check_multilib_cxx() {
  command -v g++ >/dev/null &&
    g++ -m32 -x c++ -o /dev/null - >/dev/null 2>&1 <<<'#include <string>
int main() { return static_cast<int>(std::to_string(1).size()); }'
}
# clang's libFuzzer runtime, and with it the sanitizers'.
preset_check_clang_fuzzer_runtime() {
  command -v clang++ >/dev/null &&
    [ -f "$(clang++ -print-runtime-dir)/libclang_rt.fuzzer-x86_64.a" ]
}
# clang's builtins for its wasm32-wasi target, where its driver takes them.
preset_check_clang_wasm_builtins() {
  command -v clang++ >/dev/null &&
    [ -f "$(clang++ --target=wasm32-wasi -print-libgcc-file-name)" ]
}
# Wine's 32-bit loader, where Debian's wine32 puts it, or the package.
preset_check_wine32_loader() {
  [ -x /usr/lib/wine/wine ] || dpkg -s wine32:i386 >/dev/null 2>&1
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
