#!/usr/bin/env python3
"""Checks that the package's library ships stripped and that the debug
archive gives its debug information back: the binary has no debug section
and no symbol table, its .gnu_debuglink names LIBRARY.debug with the CRC-32
of that file, the debug archive holds exactly that file beside where the
binary lies (and LICENSE), and the debug file holds the DWARF information.

check_debug_files.py --package DIR --debug-archive ARCHIVE --library PATH_IN_PACKAGE
    --objdump OBJDUMP --objcopy OBJCOPY
"""
import argparse
import os
import re
import subprocess
import sys
import tarfile
import tempfile
import zipfile
import zlib


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def sections(objdump, path):
    return re.findall(r"^\s*\d+\s+(\S+)\s+[0-9a-f]{8}", run(objdump, "-h", path), re.M)


def debug_link(objcopy, path, work):
    """The name and CRC that the binary's .gnu_debuglink records."""
    dump = os.path.join(work, "debuglink")
    run(objcopy, "--dump-section", f".gnu_debuglink={dump}", path, os.path.join(work, "copy"))
    with open(dump, "rb") as file:
        data = file.read()
    name = data.split(b"\0", 1)[0].decode()
    return name, int.from_bytes(data[-4:], "little")


def archive_members(path):
    """{member: bytes} of the files of a zip or tar.gz."""
    if path.endswith(".zip"):
        with zipfile.ZipFile(path) as archive:
            return {i.filename: archive.read(i) for i in archive.infolist() if not i.is_dir()}
    with tarfile.open(path) as archive:
        return {m.name: archive.extractfile(m).read() for m in archive.getmembers() if m.isfile()}


def main():
    parser = argparse.ArgumentParser()
    for option in ("--package", "--debug-archive", "--library", "--objdump", "--objcopy"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    folder = os.path.basename(os.path.normpath(args.package))
    binary = os.path.join(args.package, args.library)
    problems = []

    found = sections(args.objdump, binary)
    debug_sections = [s for s in found if s.startswith((".debug", ".zdebug"))]
    if debug_sections:
        problems.append(f"{args.library} keeps the sections {debug_sections}")
    if "no symbols" not in run(args.objdump, "-t", binary):
        problems.append(f"{args.library} keeps a symbol table")

    members = archive_members(args.debug_archive)
    debug_member = f"{folder}/{args.library}.debug"
    expected = sorted([f"{folder}/LICENSE", debug_member])
    if sorted(members) != expected:
        problems.append(f"{args.debug_archive} holds {sorted(members)}, not {expected}")

    with tempfile.TemporaryDirectory() as work:
        if ".gnu_debuglink" not in found:
            problems.append(f"{args.library} has no .gnu_debuglink")
        else:
            name, crc = debug_link(args.objcopy, binary, work)
            if name != os.path.basename(args.library) + ".debug":
                problems.append(f"the debug link names {name!r}")
            if debug_member in members and crc != zlib.crc32(members[debug_member]):
                problems.append(f"the debug link's CRC {crc:#010x} is not that of {debug_member}")
        if debug_member in members:
            debug_file = os.path.join(work, os.path.basename(debug_member))
            with open(debug_file, "wb") as file:
                file.write(members[debug_member])
            if ".debug_info" not in sections(args.objdump, debug_file):
                problems.append(f"{debug_member} holds no .debug_info")

    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
