#!/usr/bin/env python3
"""Checks a package archive: one folder named like the archive, holding
exactly the files that host authors are promised, each the one the build
made.

check_package.py ARCHIVE --same PATH_IN_PACKAGE=FILE... [--def FILE]

--same: the member's bytes must equal FILE's.
--def:  lib/roriravedev.def must be FILE with LIBRARY roriravedev.dll.
"""
import argparse
import fnmatch
import os
import sys
import tarfile
import zipfile

WINDOWS = [
    "README.md",
    "examples/*",
    "bin/roriravedev.dll",
    "include/roriravedev.h",
    "lib/libroriravedev.dll.a",
    "lib/roriravedev.def",
    "lib/roriravedev.lib",
]
LINUX = [
    "README.md",
    "examples/*",
    "include/roriravedev.h",
    "lib/cmake/roriravedev/roriravedevConfig.cmake",
    "lib/cmake/roriravedev/roriravedevConfigVersion.cmake",
    "lib/cmake/roriravedev/roriravedevTargets-*.cmake",
    "lib/cmake/roriravedev/roriravedevTargets.cmake",
    "lib/libroriravedev.so",
    "lib/libroriravedev.so.1",
    "lib/libroriravedev.so.1.0.0",
    "lib/pkgconfig/roriravedev.pc",
]
LINUX_LINKS = {"lib/libroriravedev.so": "libroriravedev.so.1",
               "lib/libroriravedev.so.1": "libroriravedev.so.1.0.0"}


def read_zip(path):
    """{member: bytes}, {member: link target}, for the files of a zip."""
    with zipfile.ZipFile(path) as archive:
        return ({info.filename: archive.read(info) for info in archive.infolist()
                 if not info.is_dir()}, {})


def read_tar(path):
    files, links = {}, {}
    with tarfile.open(path) as archive:
        for member in archive.getmembers():
            if member.issym():
                links[member.name] = member.linkname
                files[member.name] = b""
            elif member.isfile():
                files[member.name] = archive.extractfile(member).read()
    return files, links


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("archive")
    parser.add_argument("--same", action="append", default=[])
    parser.add_argument("--def", dest="link_def")
    args = parser.parse_args()

    name = os.path.basename(args.archive)
    windows = name.endswith(".zip")
    folder = name[:-len(".zip")] if windows else name[:-len(".tar.gz")]
    files, links = read_zip(args.archive) if windows else read_tar(args.archive)
    problems = []

    outside = [member for member in files if not member.startswith(folder + "/")]
    if outside:
        problems.append(f"members outside {folder}/: {outside}")
    members = {member[len(folder) + 1:]: content for member, content in files.items()}
    links = {member[len(folder) + 1:]: target for member, target in links.items()}

    promised = WINDOWS if windows else LINUX
    unexpected = [m for m in members if not any(fnmatch.fnmatch(m, p) for p in promised)]
    missing = [p for p in promised if not fnmatch.filter(members, p)]
    if unexpected:
        problems.append(f"files not promised: {sorted(unexpected)}")
    if missing:
        problems.append(f"files missing: {missing}")

    if not windows:
        for link, target in LINUX_LINKS.items():
            if links.get(link) != target:
                problems.append(f"{link} links to {links.get(link)!r}, not {target!r}")
        pc = members.get("lib/pkgconfig/roriravedev.pc", b"").decode()
        for line in ("prefix=${pcfiledir}/../..", "Version: 1.0.0",
                     "Libs: -L${libdir} -lroriravedev", "Cflags: -I${includedir}"):
            if line not in pc.splitlines():
                problems.append(f"roriravedev.pc lacks the line {line!r}")

    for pair in args.same:
        member, path = pair.split("=", 1)
        with open(path, "rb") as file:
            if members.get(member) != file.read():
                problems.append(f"{member} is not {path}")

    if args.link_def:
        with open(args.link_def, encoding="ascii") as file:
            lines = file.read().splitlines()
        expected = ["LIBRARY roriravedev.dll"] + lines[1:]
        shipped = members.get("lib/roriravedev.def", b"").decode("ascii").splitlines()
        if not lines[0].startswith("LIBRARY ") or shipped != expected:
            problems.append(f"lib/roriravedev.def is {shipped}, not {expected}")

    for problem in problems:
        print(f"{name}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
