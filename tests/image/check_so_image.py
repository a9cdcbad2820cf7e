"""Checks libroriravedev.so as a Linux host and the dynamic linker see it:
its SONAME, that it exports exactly the entry points and the global memory
calls (all functions, no data), that its own calls to them bind inside it,
so that another library's symbols of the same names can't interpose, and
its hardening: full RELRO (a GNU_RELRO segment, and every symbol bound at
load time, BIND_NOW and NOW), and with --cf-protection, given when the
compiler offers -fcf-protection, each export starting at an end-branch
instruction, a landing pad for indirect calls.

usage: check_so_image.py READELF LIBRARY VERSION [--cf-protection]
"""

import re
import subprocess
import sys

import expected_image as want
from check_report import run_checks


def readelf(tool, *arguments):
    return subprocess.run([tool, "--wide", *arguments], check=True, capture_output=True,
                          text=True).stdout


def check_soname(tool, library, version):
    sonames = [line.split("[", 1)[1].rstrip("]").strip()
               for line in readelf(tool, "--dynamic", library).splitlines()
               if "(SONAME)" in line]
    expected = want.SO_NAME.format(major=version.split(".")[0])
    return [] if sonames == [expected] else [f"SONAME {sonames}, expected {expected}"]


def defined_dynamic_symbols(tool, library):
    """(name, type, binding, address) of every symbol that the library
    defines for others, from its dynamic symbol table."""
    symbols = []
    for line in readelf(tool, "--dyn-syms", library).splitlines():
        fields = line.split()
        # Num: Value Size Type Bind Vis Ndx Name
        if len(fields) < 8 or not fields[0].rstrip(":").isdigit():
            continue
        value, kind, binding, index, name = fields[1], fields[3], fields[4], fields[6], fields[7]
        if index == "UND" or binding == "LOCAL":
            continue
        symbols.append((name.split("@", 1)[0], kind, binding, int(value, 16)))
    return symbols


def expected_names():
    return sorted([name for name, _ in want.ENTRY_POINTS] + want.SO_SERVICES)


def check_exports(tool, library):
    symbols = defined_dynamic_symbols(tool, library)
    failures = []
    names = sorted(name for name, _, _, _ in symbols)
    if names != expected_names():
        failures.append(f"exports {names}, expected {expected_names()}")
    failures += [f"{name} is {kind} {binding}, not a global function"
                 for name, kind, binding, _ in symbols if (kind, binding) != ("FUNC", "GLOBAL")]
    return failures


def check_own_calls_bind_inside(tool, library):
    exported = set(expected_names())
    failures = []
    for line in readelf(tool, "--relocs", library).splitlines():
        fields = line.split()
        if len(fields) >= 5 and fields[0][:1].isalnum() and fields[4].split("@", 1)[0] in exported:
            failures.append(f"relocation against {fields[4]}: {fields[2]}")
    return failures


def check_full_relro(tool, library):
    failures = []
    segments = [line.split()[0] for line in readelf(tool, "--program-headers", library).splitlines()
                if line.startswith("  ") and line.split()]
    if "GNU_RELRO" not in segments:
        failures.append("no GNU_RELRO segment")
    dynamic = {}
    for line in readelf(tool, "--dynamic", library).splitlines():
        tag = re.search(r"\((\w+)\)\s+(.*)$", line)
        if tag:
            dynamic[tag.group(1)] = tag.group(2).split()
    if "BIND_NOW" not in dynamic and "BIND_NOW" not in dynamic.get("FLAGS", []):
        failures.append(f"no BIND_NOW (FLAGS {dynamic.get('FLAGS')})")
    if "NOW" not in dynamic.get("FLAGS_1", []):
        failures.append(f"FLAGS_1 {dynamic.get('FLAGS_1')} lacks NOW")
    return failures


def file_offset(tool, library, address):
    """Where in the file the loaded address lies, by the LOAD segments."""
    for line in readelf(tool, "--program-headers", library).splitlines():
        fields = line.split()
        if fields[:1] == ["LOAD"]:
            offset, start, size = int(fields[1], 16), int(fields[2], 16), int(fields[4], 16)
            if start <= address < start + size:
                return offset + address - start
    return None


def check_end_branch(tool, library):
    with open(library, "rb") as file:
        image = file.read()
    landing_pad = want.END_BRANCH[image[want.ELF_CLASS_OFFSET]]
    failures = []
    for name, _, _, address in defined_dynamic_symbols(tool, library):
        offset = file_offset(tool, library, address)
        found = image[offset:offset + len(landing_pad)] if offset is not None else b""
        if found != landing_pad:
            failures.append(f"{name} starts with {found.hex()}, not {landing_pad.hex()}")
    return failures


def main(arguments):
    cf_protection = "--cf-protection" in arguments
    arguments = [argument for argument in arguments if argument != "--cf-protection"]
    if len(arguments) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    tool, library, version = arguments
    checks = [
        ("SONAME", lambda: check_soname(tool, library, version)),
        ("exports", lambda: check_exports(tool, library)),
        ("own calls bind inside", lambda: check_own_calls_bind_inside(tool, library)),
        ("full RELRO", lambda: check_full_relro(tool, library)),
    ]
    if cf_protection:
        checks.append(("end-branch landing pads", lambda: check_end_branch(tool, library)))
    return run_checks(checks)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
