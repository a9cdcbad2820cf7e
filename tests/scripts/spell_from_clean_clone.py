#!/usr/bin/env python3
"""scripts/spell on a machine that has g++, CMake and make and nothing more.

usage: spell_from_clean_clone.py GIT SOURCE_DIR

From a clone of SOURCE_DIR's HEAD (what a newcomer gets; changes not yet
committed are not in it), with a PATH of a folder that holds the shell, the
base system's everyday tools, g++ and gcc with binutils, CMake and make, and
nothing else (no mono, Free Pascal, valgrind, python3, pkg-config, Wine,
mingw or LLVM):
  - the package check of scripts/spell's tree names cmake, g++ and make, and
    nothing else, when the PATH lacks all three;
  - `scripts/spell 1234.56 2` builds the library and spell, prints the
    sentence alone and exits with status 0.
Exits 1 when a check fails.
"""

import os
import shutil
import subprocess
import sys
import tempfile

# The shell and the tools of the base system (coreutils, grep, sed) that
# every Debian has.
BASE_PROGRAMS = """
    bash sh env basename cat cp cut date dirname expr grep head id ln ls mkdir
    mktemp mv nproc readlink rm sed sort tail tee touch tr uname wc
""".split()
# CMake, make, and what g++ brings: gcc and binutils.
BUILD_PROGRAMS = """
    cmake make g++ gcc cpp gcc-ar gcc-nm gcc-ranlib
    as ld ld.bfd ar ranlib nm objcopy objdump readelf strip
""".split()
# The names under which builds look for a C and a C++ compiler, given to
# the GNU ones whatever the system's alternatives choose.
COMPILER_NAMES = {"cc": "gcc", "c++": "g++"}
SENTENCE = b"one thousand two hundred thirty-four and 56 / 100\n"
SPELL_TIMEOUT = 540  # seconds: the first run builds the library and spell


def program_folder(path, programs, renamed=None):
    """A folder of links to the named programs, as the test's PATH finds them."""
    os.mkdir(path)
    for name, target in {**{p: p for p in programs}, **(renamed or {})}.items():
        found = shutil.which(target)
        if found is None:
            sys.exit(f"spell_from_clean_clone: {target} is not on the PATH")
        os.symlink(os.path.realpath(found), os.path.join(path, name))
    return path


def bare_environment(path):
    """The environment of a fresh login: the PATH given, and no compiler or
    CMake setting of the caller's but the build's job count."""
    environment = {"PATH": path, "HOME": os.environ.get("HOME", "/"), "LC_ALL": "C"}
    for name in ("TMPDIR", "CMAKE_BUILD_PARALLEL_LEVEL"):
        if name in os.environ:
            environment[name] = os.environ[name]
    return environment


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    git, source = sys.argv[1:]
    failures = []
    with tempfile.TemporaryDirectory(prefix="spell-clean-clone-") as work:
        clone = os.path.join(work, "clone")
        subprocess.run([git, "clone", "--quiet", source, clone], check=True)
        base = program_folder(os.path.join(work, "base"), BASE_PROGRAMS)
        tools = program_folder(os.path.join(work, "tools"), BASE_PROGRAMS + BUILD_PROGRAMS,
                               COMPILER_NAMES)

        check = subprocess.run(
            ["bash", "-c", "source scripts/lib/packages.sh && missing_packages spell"],
            cwd=clone, env=bare_environment(base), capture_output=True)
        named = sorted(check.stdout.decode("ascii", "replace").split())
        if check.returncode != 0 or named != ["cmake", "g++", "make"]:
            failures.append(f"without cmake, make and g++ the spell tree's package check "
                            f"names {named} (status {check.returncode}), not cmake, g++ "
                            f"and make: {check.stderr.decode(errors='replace')}")

        # From another folder, so that the script finds its tree by itself.
        spell = subprocess.run(
            [os.path.join(clone, "scripts", "spell"), "1234.56", "2"],
            cwd=work, env=bare_environment(tools), capture_output=True, timeout=SPELL_TIMEOUT)
        if spell.returncode != 0 or spell.stdout != SENTENCE or spell.stderr:
            failures.append(f"scripts/spell 1234.56 2 exited with status {spell.returncode}, "
                            f"printed {spell.stdout!r} and wrote to standard error:\n"
                            f"{spell.stderr.decode(errors='replace')}")

    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
