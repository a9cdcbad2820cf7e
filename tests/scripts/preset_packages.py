#!/usr/bin/env python3
"""The table of what each preset needs (cmake/development/preset_packages.txt),
as scripts/lib/packages.sh and the configure read it.

usage: preset_packages.py CMAKE SOURCE_DIR

  - missing_packages names, for each preset of the table, only packages
    that dpkg has not installed (on a machine that has them all, none), and
    refuses a preset that the table does not name;
  - with a PATH that lacks some programs, it names the packages of the
    checks that fail then, besides those it names with the whole PATH: a
    table of cases;
  - roriravedev_require_program, in a CMake script whose PATH lacks the
    program, stops the configure naming the table's package; in the tree
    of a preset that the program's line does not list, it stops for that.
Exits 1 when a check fails.
"""

import os
import shutil
import subprocess
import sys
import tempfile

PRESETS = ["spell", "native", "linux32", "win32", "win64", "wasm", "asan", "tsan"]
# (preset, the programs taken off the PATH, the packages named for them)
WITHOUT_PROGRAMS = [
    # g++, and with it the special check of its 32-bit libraries.
    ("linux32", ["g++"], ["g++", "g++-multilib"]),
    # clang++, and with it the special check of its fuzzer runtime.
    ("asan", ["clang++"], ["clang", "libclang-rt-dev"]),
    ("win32", ["wine"], ["wine"]),
    ("native", ["unshare", "fpc"], ["fp-compiler", "util-linux"]),
    # LLVM's tools are found beside Debian's default version as well.
    ("win64", ["llvm-dlltool", "llvm-nm", "llvm-readobj"], []),
]
# (the preset of the tree, the program required, what the message says)
REQUIRED_PROGRAMS = [
    ("native", "fpc", "install the package fp-compiler"),
    ("win64", "fpc", "The win64 tree requires fpc, whose line of"),
]


def path_without(folder, programs):
    """A folder of links to every program of the PATH but the named ones."""
    os.mkdir(folder)
    for directory in os.environ["PATH"].split(os.pathsep):
        if not os.path.isdir(directory):
            continue
        for name in os.listdir(directory):
            path = os.path.join(directory, name)
            link = os.path.join(folder, name)
            if (name not in programs and not os.path.lexists(link) and os.path.isfile(path)
                    and os.access(path, os.X_OK)):
                os.symlink(path, link)
    return folder


def missing_packages(source, preset, path=None):
    environment = dict(os.environ, PATH=path or os.environ["PATH"])
    result = subprocess.run(
        [shutil.which("bash"), "-c", f"source scripts/lib/packages.sh && missing_packages {preset}"],
        cwd=source, env=environment, capture_output=True, text=True)
    return result.returncode, sorted(result.stdout.split()), result.stderr


def installed(package):
    return subprocess.run(["dpkg", "-s", package], capture_output=True).returncode == 0


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    cmake, source = sys.argv[1:]
    failures = []
    named = {}
    for preset in PRESETS:
        status, named[preset], errors = missing_packages(source, preset)
        wrong = [package for package in named[preset] if installed(package)]
        if status != 0 or wrong:
            failures.append(f"missing_packages {preset} exited with {status} and names "
                            f"{wrong}, which are installed: {errors}")
    status, packages, errors = missing_packages(source, "nosuch")
    if status != 2 or packages or "unknown preset" not in errors:
        failures.append(f"missing_packages nosuch exited with {status}, named {packages}")

    with tempfile.TemporaryDirectory(prefix="preset-packages-") as work:
        for number, (preset, programs, expected) in enumerate(WITHOUT_PROGRAMS):
            path = path_without(os.path.join(work, f"path{number}"), programs)
            status, packages, errors = missing_packages(source, preset, path)
            expected = sorted(set(expected) | set(named[preset]))
            if status != 0 or packages != expected:
                failures.append(f"without {programs}, missing_packages {preset} exited with "
                                f"{status} and named {packages}, not {expected}: {errors}")

        script = os.path.join(work, "require.cmake")
        for preset, program, message in REQUIRED_PROGRAMS:
            with open(script, "w", encoding="utf-8") as file:
                file.write("cmake_minimum_required(VERSION 3.25)\n"
                           f"set(RORIRAVEDEV_PRESET {preset})\n"
                           f"include({source}/cmake/development/RequiredPrograms.cmake)\n"
                           f"roriravedev_require_program(PROGRAM {program})\n")
            path = os.path.join(work, f"without-{preset}-{program}")
            result = subprocess.run([cmake, "-P", script], capture_output=True, text=True,
                                    env=dict(os.environ, PATH=path_without(path, [program])))
            output = " ".join((result.stdout + result.stderr).split())
            if result.returncode == 0 or message not in output:
                failures.append(f"requiring {program} in the {preset} tree without it exited "
                                f"with {result.returncode}, not saying {message!r}: {output}")

    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
