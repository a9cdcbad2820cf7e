#!/usr/bin/env python3
"""Checks the Python wheel that a build made, as pip and a host would find
it, where no Python of its platform runs:
- its name, roriravedev-<version>-py3-none-<tag>.whl, with the tag of the
  build's system and machine, and the same tag alone in its WHEEL file,
  which installs it into purelib (pure Python but for the library);
- its files: exactly the package roriravedev (__init__.py, which is the
  example module; __main__.py; _release.py, which states the version; the
  shipped library under the name that the module loads) and its dist-info
  (METADATA, WHEEL, RECORD, LICENSE, top_level.txt);
- METADATA: the name, the version, the MIT licence, the Python versions,
  and no dependency;
- RECORD: every other file with its size and SHA-256;
- the library is of the tag's machine. On Linux, where the tag is
  manylinux_X_Y, readelf shows that the library needs only glibc's
  libraries, and of them no symbol version above GLIBC_X.Y. For a Windows
  wheel, the module, imported here from the unpacked wheel with its DLL
  named in RORIRAVEDEV_LIBRARY, says that the file is a Windows DLL of
  its width.

check_wheel.py WHEEL --version X.Y.Z --system {linux,windows} --machine M
    --library FILE --module FILE --main FILE --license FILE --work DIR
    [--readelf READELF]
"""
import argparse
import base64
import hashlib
import os
import re
import shutil
import subprocess
import sys
import zipfile

# The tag of each system and machine that a wheel is built for.
TAGS = {("windows", "i386"): "win32", ("windows", "x86_64"): "win_amd64",
        ("linux", "x86_64"): "manylinux_2_17_x86_64"}
LIBRARY_FILES = {"windows": "roriravedev.dll", "linux": "libroriravedev.so.1"}
# A library's machine as its header states it: the PE machine field, the
# ELF e_machine field.
PE_MACHINES = {"i386": 0x014C, "x86_64": 0x8664}
PE_WIDTHS = {"i386": 32, "x86_64": 64}
ELF_MACHINES = {"x86_64": 0x3E}
# What a manylinux library may need: glibc's own libraries.
GLIBC_LIBRARIES = {"libc.so.6", "libm.so.6", "libdl.so.2", "librt.so.1", "libpthread.so.0"}


def record_hash(content):
    digest = hashlib.sha256(content).digest()
    return "sha256=" + base64.urlsafe_b64encode(digest).rstrip(b"=").decode("ascii")


def metadata_fields(text):
    """{field: [values]} of an email-style header block."""
    fields = {}
    for line in text.split("\n\n", 1)[0].splitlines():
        name, _, value = line.partition(": ")
        fields.setdefault(name, []).append(value)
    return fields


def check_files(members, args, tag):
    problems = []
    info = f"roriravedev-{args.version}.dist-info"
    library = LIBRARY_FILES[args.system]
    expected = {f"roriravedev/{name}" for name in
                ("__init__.py", "__main__.py", "_release.py", library)}
    expected |= {f"{info}/{name}" for name in
                 ("METADATA", "WHEEL", "RECORD", "LICENSE", "top_level.txt")}
    if set(members) != expected:
        problems.append(f"files {sorted(set(members) - expected)} not expected, "
                        f"{sorted(expected - set(members))} missing")
    for member, path in ((f"roriravedev/{library}", args.library),
                         ("roriravedev/__init__.py", args.module),
                         ("roriravedev/__main__.py", args.main),
                         (f"{info}/LICENSE", args.license)):
        with open(path, "rb") as file:
            if members.get(member) != file.read():
                problems.append(f"{member} is not {path}")
    release = members.get("roriravedev/_release.py", b"").decode("utf-8")
    if not re.search(r'^RORIRAVEDEV_VERSION = "' + re.escape(args.version) + '"$', release,
                     re.M):
        problems.append(f"_release.py does not state the version {args.version}: {release!r}")

    wheel = metadata_fields(members.get(f"{info}/WHEEL", b"").decode("utf-8"))
    for field, values in (("Wheel-Version", ["1.0"]), ("Root-Is-Purelib", ["true"]),
                          ("Tag", [f"py3-none-{tag}"])):
        if wheel.get(field) != values:
            problems.append(f"WHEEL gives {field} {wheel.get(field)}, not {values}")
    metadata = metadata_fields(members.get(f"{info}/METADATA", b"").decode("utf-8"))
    for field, values in (("Name", ["roriravedev"]), ("Version", [args.version]),
                          ("License", ["MIT"]), ("Requires-Python", [">=3.8"]),
                          ("Requires-Dist", None)):
        if metadata.get(field) != values:
            problems.append(f"METADATA gives {field} {metadata.get(field)}, not {values}")
    if "License :: OSI Approved :: MIT License" not in metadata.get("Classifier", []):
        problems.append("METADATA lacks the MIT licence's classifier")
    if members.get(f"{info}/top_level.txt", b"").split() != [b"roriravedev"]:
        problems.append("top_level.txt names other than roriravedev")

    rows = [line.split(",") for line in
            members.get(f"{info}/RECORD", b"").decode("utf-8").splitlines()]
    recorded = {row[0]: row[1:] for row in rows}
    for member, content in members.items():
        wanted = ["", ""] if member == f"{info}/RECORD" else [record_hash(content),
                                                             str(len(content))]
        if recorded.get(member) != wanted:
            problems.append(f"RECORD gives {member} {recorded.get(member)}, not {wanted}")
    if set(recorded) != set(members):
        problems.append(f"RECORD lists {sorted(set(recorded) - set(members))}, which are not "
                        "in the wheel")
    return problems


def glibc_version(name):
    return tuple(int(part) for part in name[len("GLIBC_"):].split("."))


def check_linux_library(path, tag, readelf):
    """The ELF machine, and what readelf shows that the library needs."""
    problems = []
    with open(path, "rb") as file:
        head = file.read(20)
    if head[:4] != b"\x7fELF" or int.from_bytes(head[18:20], "little") != ELF_MACHINES["x86_64"]:
        problems.append(f"{path} is not an x86-64 ELF library")
    most = tuple(int(part) for part in re.match(r"manylinux_(\d+)_(\d+)_", tag).groups())
    dynamic = subprocess.run([readelf, "-d", "-W", path], capture_output=True, text=True,
                             check=True).stdout
    needed = set(re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamic))
    if not needed or not needed <= GLIBC_LIBRARIES:
        problems.append(f"the library needs {sorted(needed)}: for {tag} only glibc's "
                        f"{sorted(GLIBC_LIBRARIES)} may be needed")
    versions = subprocess.run([readelf, "-V", "-W", path], capture_output=True, text=True,
                              check=True).stdout
    needs = versions[versions.index("Version needs section"):] if "Version needs section" \
        in versions else ""
    names = re.findall(r"Name: (\S+)", needs)
    if not names:
        problems.append("readelf shows no symbol version that the library needs")
    for name in names:
        if not re.fullmatch(r"GLIBC_\d+(\.\d+)*", name) or glibc_version(name) > most:
            problems.append(f"the library needs {name}: for {tag} only GLIBC_ versions up to "
                            f"{'.'.join(map(str, most))} may be needed")
    return problems


def check_windows_library(path, machine, unpacked):
    """The PE machine, and what the module says when a Linux Python is given
    the DLL."""
    import pefile  # pylint: disable=import-outside-toplevel
    problems = []
    found = pefile.PE(path, fast_load=True).FILE_HEADER.Machine
    if found != PE_MACHINES[machine]:
        problems.append(f"the DLL's machine is {found:#x}, not {PE_MACHINES[machine]:#x}")
    environment = dict(os.environ, PYTHONPATH=unpacked, RORIRAVEDEV_LIBRARY=path)
    result = subprocess.run([sys.executable, "-c", "import roriravedev"], env=environment,
                            capture_output=True, text=True)
    said = f"it is a Windows DLL of {PE_WIDTHS[machine]} bits"
    if result.returncode == 0 or said not in result.stderr:
        problems.append(f"importing the module with the DLL gave {result.returncode} and "
                        f"{result.stderr!r}, not a failure that says {said!r}")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("wheel")
    for option in ("--version", "--machine", "--library", "--module", "--main", "--license",
                   "--work"):
        parser.add_argument(option, required=True)
    parser.add_argument("--system", required=True, choices=sorted(LIBRARY_FILES))
    parser.add_argument("--readelf")
    args = parser.parse_args()

    tag = TAGS[args.system, args.machine]
    problems = []
    expected_name = f"roriravedev-{args.version}-py3-none-{tag}.whl"
    if os.path.basename(args.wheel) != expected_name:
        problems.append(f"the wheel is {os.path.basename(args.wheel)}, not {expected_name}")
    with zipfile.ZipFile(args.wheel) as archive:
        members = {info.filename: archive.read(info) for info in archive.infolist()
                   if not info.is_dir()}
        shutil.rmtree(args.work, ignore_errors=True)
        archive.extractall(args.work)
    problems += check_files(members, args, tag)
    library = os.path.join(args.work, "roriravedev", LIBRARY_FILES[args.system])
    if os.path.isfile(library):
        if args.system == "linux":
            problems += check_linux_library(library, tag, args.readelf)
        else:
            problems += check_windows_library(library, args.machine, args.work)

    for problem in problems:
        print(f"{os.path.basename(args.wheel)}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
