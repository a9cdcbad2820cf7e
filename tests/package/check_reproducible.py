#!/usr/bin/env python3
"""Builds what ships twice, from clean build trees in two folders of
different names and depths, a second or more apart (in the system's
temporary folder, so that no check of the build tree finds them; WORK keeps
the builds' log), and checks that both give the same bytes: the stripped library and its debug file, the import libraries
and the package's archives with SHA256SUMS. Each tree configures the
library alone (no tests, tools or benchmarks) with the given toolchain or
compilers and builds the target shipped_files, then packs it as
scripts/package does. No file that ships names either build folder or the
source folder, and a PE image's time stamp is the build's
(CPACK_RORIRAVEDEV_SOURCE_DATE_EPOCH of its CPackConfig.cmake).

check_reproducible.py --source DIR --work DIR --cmake CMAKE --cpack CPACK
    --build-type TYPE (--toolchain FILE | --c-compiler CC --cxx-compiler CXX)
    [--define NAME=VALUE...]

--define: a cache entry for both configures, such as the calling tree's
compiler flags.
"""
import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

# What a build gives that ships, by folder of the build tree; the package's
# archives, SHA256SUMS and the unpacked package land in package/. The
# archives, being compressed, are not searched for folder names: the files
# unpacked from them are.
SHIPPED_FOLDERS = ("shipped", "import", "package")
ARCHIVES = (".zip", ".tar.gz")
PE_SIGNATURE = b"PE\0\0"
PE_HEADER_OFFSET = 0x3C  # where the MZ header gives the PE header's offset
PE_TIME_STAMP = 8  # the time stamp's offset in the PE header


def run(command, log):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    log.write(f"$ {' '.join(command)}\n{result.stdout}")
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} failed:\n{result.stdout}")


def build(args, tree, log):
    """Configures, builds, packs and unpacks TREE; its shipped files by
    their paths in it."""
    configure = [args.cmake, "-S", args.source, "-B", tree, "-G", "Unix Makefiles",
                 f"-DCMAKE_BUILD_TYPE={args.build_type}", "-DRORIRAVEDEV_BUILD_TESTS=OFF",
                 "-DRORIRAVEDEV_BUILD_TOOLS=OFF", "-DRORIRAVEDEV_BUILD_BENCH=OFF"]
    if args.toolchain:
        configure.append(f"-DCMAKE_TOOLCHAIN_FILE={args.toolchain}")
    else:
        configure += [f"-DCMAKE_C_COMPILER={args.c_compiler}",
                      f"-DCMAKE_CXX_COMPILER={args.cxx_compiler}"]
    configure += [f"-D{definition}" for definition in args.define]
    run(configure, log)
    run([args.cmake, "--build", tree, "--target", "shipped_files"], log)
    package = os.path.join(tree, "package")
    run([args.cpack, "--config", os.path.join(tree, "CPackConfig.cmake"), "-B", package], log)
    run([args.cmake, f"-DBUILD_DIR={tree}", f"-DPACKAGE_DIR={package}", "-P",
         os.path.join(args.source, "cmake", "packaging", "UnpackPackage.cmake")], log)
    files = {}
    for folder in SHIPPED_FOLDERS:
        for directory, _, names in os.walk(os.path.join(tree, folder)):
            for name in names:
                path = os.path.join(directory, name)
                if os.path.isfile(path) and not os.path.islink(path):
                    files[os.path.relpath(path, tree)] = path
    return files


def source_date(tree):
    with open(os.path.join(tree, "CPackConfig.cmake"), encoding="utf-8") as file:
        found = re.search(r'set\(CPACK_RORIRAVEDEV_SOURCE_DATE_EPOCH "(\d+)"\)', file.read())
    return int(found.group(1)) if found else None


def pe_time_stamp(content):
    """The time stamp of a PE image, or None for another file."""
    if content[:2] != b"MZ" or len(content) < PE_HEADER_OFFSET + 4:
        return None
    header = struct.unpack_from("<I", content, PE_HEADER_OFFSET)[0]
    if content[header:header + 4] != PE_SIGNATURE:
        return None
    return struct.unpack_from("<I", content, header + PE_TIME_STAMP)[0]


def main():
    parser = argparse.ArgumentParser()
    for option in ("--source", "--work", "--cmake", "--cpack", "--build-type"):
        parser.add_argument(option, required=True)
    for option in ("--toolchain", "--c-compiler", "--cxx-compiler"):
        parser.add_argument(option)
    parser.add_argument("--define", action="append", default=[])
    args = parser.parse_args()
    if not args.toolchain and not (args.c_compiler and args.cxx_compiler):
        parser.error("--toolchain, or --c-compiler and --cxx-compiler, are needed")
    args.source = os.path.realpath(args.source)

    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    problems = []
    with tempfile.TemporaryDirectory(prefix="roriravedev-") as temporary, \
            open(os.path.join(args.work, "builds.log"), "w", encoding="utf-8") as log:
        temporary = os.path.realpath(temporary)
        trees = [os.path.join(temporary, "first"),
                 os.path.join(temporary, "second", "another-build-tree")]
        builds = []
        for tree in trees:
            if builds:
                time.sleep(1.5)  # a clock that stamped its time would show it
            builds.append(build(args, tree, log))
        first, second = builds
        if sorted(first) != sorted(second):
            problems.append(f"the builds made {sorted(first)} and {sorted(second)}")
        folders = [os.fsencode(folder) for folder in trees + [args.source]]
        epoch = source_date(trees[0])
        for name in sorted(set(first) & set(second)):
            with open(first[name], "rb") as file:
                content = file.read()
            with open(second[name], "rb") as file:
                if file.read() != content:
                    problems.append(f"{name} differs between {trees[0]} and {trees[1]}")
            if not name.endswith(ARCHIVES):
                problems += [f"{name} names the folder {os.fsdecode(folder)}"
                             for folder in folders if folder in content]
            stamp = pe_time_stamp(content)
            if stamp is not None and stamp != epoch:
                problems.append(f"{name} is stamped {stamp}, not the build's time {epoch}")
        if not problems:
            print(f"{len(first)} files the same from {trees[0]} and {trees[1]}, stamped {epoch}")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
