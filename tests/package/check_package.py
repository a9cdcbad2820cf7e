#!/usr/bin/env python3
"""Checks a package archive: one folder named like the archive, holding
exactly the files that host authors are promised, each the one the build
made.

check_package.py ARCHIVE --version X.Y.Z --same PATH_IN_PACKAGE=FILE...

--same: the member's bytes must equal FILE's.

The README says once which version it is for, the one given by --version;
elsewhere it writes <version> in file names, but in the code blocks, the
commands to copy, where every version that it writes is that one, and the
Linux library's major version is its. SHA256SUMS beside the archive gives
its SHA-256.
"""
import argparse
import fnmatch
import hashlib
import os
import re
import sys
import tarfile
import zipfile

WINDOWS = [
    "LICENSE",
    "README.md",
    "examples/*",
    "bin/roriravedev.dll",
    "include/roriravedev.h",
    "lib/cmake/roriravedev/roriravedevConfig.cmake",
    "lib/cmake/roriravedev/roriravedevConfigVersion.cmake",
    "lib/cmake/roriravedev/roriravedevTargets.cmake",
    "lib/libroriravedev.dll.a",
    "lib/pkgconfig/roriravedev.pc",
    "lib/roriravedev.def",
    "lib/roriravedev.lib",
]
LINUX = [
    "LICENSE",
    "README.md",
    "examples/*",
    "include/roriravedev.h",
    "lib/cmake/roriravedev/roriravedevConfig.cmake",
    "lib/cmake/roriravedev/roriravedevConfigVersion.cmake",
    "lib/cmake/roriravedev/roriravedevTargets.cmake",
    "lib/libroriravedev.so",
    "lib/libroriravedev.so.{major}",
    "lib/libroriravedev.so.{version}",
    "lib/pkgconfig/roriravedev.pc",
]
LINUX_LINKS = {"lib/libroriravedev.so": "libroriravedev.so.{major}",
               "lib/libroriravedev.so.{major}": "libroriravedev.so.{version}"}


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


# Where the README says which version it is for.
README_VERSION = re.compile(r"This manual is for roriravedev (\S+)\.")
# A block that the README quotes from the header, in the header's words:
# its "1.2.3" is a text that the decimal exports refuse, not a version.
HEADER_QUOTE = re.compile(r"^<!-- quote: \S+ -->\n(`{3,}).*?^\1$", re.M | re.S)


def check_readme_versions(readme, version):
    """The README says once that it is for VERSION, and every version that it
    writes (x.y.z, and the major version of libroriravedev.so.N) is that
    one; outside code blocks it writes none but in that sentence."""
    readme = HEADER_QUOTE.sub("", readme)
    problems = []
    stated = README_VERSION.findall(readme)
    if stated != [version]:
        problems.append(f"README.md says it is for {stated}, not once for {version}")
    for found in re.findall(r"\b\d+\.\d+\.\d+\b", readme):
        if found != version:
            problems.append(f"README.md names the version {found}, not {version}")
    major = version.split(".")[0]
    for found in re.findall(r"libroriravedev\.so\.(\d+)\b(?!\.\d)", readme):
        if found != major:
            problems.append(f"README.md names libroriravedev.so.{found}, not .so.{major}")
    prose = README_VERSION.sub("", re.sub(r"^```.*?^```", "", readme, flags=re.M | re.S))
    for found in re.findall(r"\b\d+\.\d+\.\d+\b", prose):
        problems.append(f"README.md names the version {found} outside a code block: "
                        "<version> stands for it there")
    return problems


def check_checksum(archive):
    """The archive's line in SHA256SUMS beside it, as sha256sum -c reads it."""
    sums = os.path.join(os.path.dirname(os.path.abspath(archive)), "SHA256SUMS")
    if not os.path.exists(sums):
        return [f"no {sums}"]
    with open(archive, "rb") as file:
        expected = f"{hashlib.sha256(file.read()).hexdigest()}  {os.path.basename(archive)}"
    with open(sums, encoding="ascii") as file:
        if expected not in file.read().splitlines():
            return [f"SHA256SUMS lacks the line {expected!r}"]
    return []


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("archive")
    parser.add_argument("--version", required=True)
    parser.add_argument("--same", action="append", default=[])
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

    names = {"version": args.version, "major": args.version.split(".")[0]}
    promised = [p.format(**names) for p in (WINDOWS if windows else LINUX)]
    unexpected = [m for m in members if not any(fnmatch.fnmatch(m, p) for p in promised)]
    missing = [p for p in promised if not fnmatch.filter(members, p)]
    if unexpected:
        problems.append(f"files not promised: {sorted(unexpected)}")
    if missing:
        problems.append(f"files missing: {missing}")

    if not windows:
        for link, target in LINUX_LINKS.items():
            link, target = link.format(**names), target.format(**names)
            if links.get(link) != target:
                problems.append(f"{link} links to {links.get(link)!r}, not {target!r}")
    pc = members.get("lib/pkgconfig/roriravedev.pc", b"").decode()
    for line in ("prefix=${pcfiledir}/../..", f"Version: {args.version}",
                 "Libs: -L${libdir} -lroriravedev", "Cflags: -I${includedir}"):
        if line not in pc.splitlines():
            problems.append(f"roriravedev.pc lacks the line {line!r}")

    problems += check_readme_versions(members.get("README.md", b"").decode("utf-8"),
                                      args.version)

    problems += check_checksum(args.archive)

    for pair in args.same:
        member, path = pair.split("=", 1)
        with open(path, "rb") as file:
            if members.get(member) != file.read():
                problems.append(f"{member} is not {path}")

    for problem in problems:
        print(f"{name}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
