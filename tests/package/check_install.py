#!/usr/bin/env python3
"""Installs the library as a packager would, from a fresh build tree, and
builds the C++ example that it installs against the installed files:

    cmake -S SOURCE -B build -DCMAKE_INSTALL_PREFIX=/opt/roriravedev
          -DCMAKE_INSTALL_LIBDIR=LIBDIR -DCMAKE_INSTALL_INCLUDEDIR=include/roriravedev
    cmake --build build
    DESTDIR=stage cmake --install build

The staged prefix must hold exactly the library, its header, the CMake and
pkg-config files in the folders given, and the README, the licence and the
examples under share/doc/roriravedev; the exported target names its include
folder once.

check_install.py --source DIR --work DIR --libdir LIBDIR
    [--cmake CMAKE] [--cxx-compiler CXX]

LIBDIR is one that find_package searches under a prefix, other than lib:
lib/<multiarch> on Debian, lib64 elsewhere.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

from host_tests import Failure, run

HERE = os.path.dirname(os.path.abspath(__file__))
PREFIX = "/opt/roriravedev"
INCLUDEDIR = "include/roriravedev"
DOCDIR = "share/doc/roriravedev"


def project_version(build):
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as file:
        return re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.*)$", file.read(), re.M).group(1)


def expected_files(source, version, libdir, includedir):
    """The files of an install, the examples as the source tree has them
    but for the page of examples/web, which the npm package alone holds."""
    major = version.split(".")[0]
    config = f"{libdir}/cmake/roriravedev"
    return sorted([
        f"{includedir}/roriravedev.h",
        f"{libdir}/libroriravedev.so",
        f"{libdir}/libroriravedev.so.{major}",
        f"{libdir}/libroriravedev.so.{version}",
        f"{config}/roriravedevConfig.cmake",
        f"{config}/roriravedevConfigVersion.cmake",
        f"{config}/roriravedevTargets.cmake",
        f"{libdir}/pkgconfig/roriravedev.pc",
        f"{DOCDIR}/LICENSE",
        f"{DOCDIR}/README.md",
    ] + [f"{DOCDIR}/examples/{example}"
         for example in installed_files(os.path.join(source, "examples"))
         if not example.startswith("web/")])


def installed_files(root):
    """The files under ROOT, as paths relative to it."""
    return sorted(os.path.relpath(os.path.join(directory, name), root)
                  for directory, _, names in os.walk(root) for name in names)


def install_problems(root, source, build, libdir, includedir):
    """What is wrong with the install of the build tree BUILD (of SOURCE) in
    ROOT, of the given folders: the files that it holds, and the include
    folder of the target that it exports, named once."""
    problems = []
    found = installed_files(root)
    expected = expected_files(source, project_version(build), libdir, includedir)
    if found != expected:
        problems.append(f"installed {found}, expected {expected}")
    with open(os.path.join(root, libdir, "cmake/roriravedev/roriravedevTargets.cmake"),
              encoding="utf-8") as file:
        includes = re.findall(r'INTERFACE_INCLUDE_DIRECTORIES "([^"]*)"', file.read())
    if includes != ["${PACKAGE_PREFIX_DIR}/" + includedir]:
        problems.append(f"the exported target's include folders: {includes}")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--libdir", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--cxx-compiler", default="c++")
    args = parser.parse_args()
    libdir = args.libdir
    work = os.path.abspath(args.work)
    shutil.rmtree(work, ignore_errors=True)
    build, stage = os.path.join(work, "build"), os.path.join(work, "stage")
    problems = []
    try:
        run([args.cmake, "-S", args.source, "-B", build, "-DCMAKE_BUILD_TYPE=Release",
             "-DCMAKE_CXX_COMPILER=" + args.cxx_compiler, "-DCMAKE_INSTALL_PREFIX=" + PREFIX,
             "-DCMAKE_INSTALL_LIBDIR=" + libdir, "-DCMAKE_INSTALL_INCLUDEDIR=" + INCLUDEDIR,
             "-DRORIRAVEDEV_BUILD_TESTS=OFF", "-DRORIRAVEDEV_BUILD_TOOLS=OFF",
             "-DRORIRAVEDEV_BUILD_BENCH=OFF"])
        run([args.cmake, "--build", build])
        run([args.cmake, "--install", build], env=dict(os.environ, DESTDIR=stage))
        root = stage + PREFIX
        problems += install_problems(root, args.source, build, libdir, INCLUDEDIR)

        # The installed C++ example, through find_package and through
        # pkg-config.
        for host in ("cmake-cxx", "pkg-config-cxx"):
            result = subprocess.run(
                [sys.executable, os.path.join(HERE, "host_tests.py"), host,
                 "--package", root, "--libdir", libdir,
                 "--examples", os.path.join(root, DOCDIR, "examples"),
                 "--work", os.path.join(work, host),
                 "--cmake", args.cmake, "--compiler", args.cxx_compiler],
                capture_output=True, text=True)
            if result.returncode != 0:
                problems.append(f"{host} against the install: {result.stdout}{result.stderr}")
    except Failure as error:
        problems.append(str(error))
    for problem in problems:
        print(f"check_install: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
