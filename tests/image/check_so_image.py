"""Checks libroriravedev.so as a Linux host and the dynamic linker see it:
its SONAME, that it exports exactly the entry points and the global memory
calls (all functions, no data), and that its own calls to them bind inside
it, so that another library's symbols of the same names can't interpose.

usage: check_so_image.py READELF LIBRARY VERSION
"""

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
    """(name, type, binding) of every symbol that the library defines for
    others, from its dynamic symbol table."""
    symbols = []
    for line in readelf(tool, "--dyn-syms", library).splitlines():
        fields = line.split()
        # Num: Value Size Type Bind Vis Ndx Name
        if len(fields) < 8 or not fields[0].rstrip(":").isdigit():
            continue
        kind, binding, index, name = fields[3], fields[4], fields[6], fields[7]
        if index == "UND" or binding == "LOCAL":
            continue
        symbols.append((name.split("@", 1)[0], kind, binding))
    return symbols


def expected_names():
    return sorted([name for name, _ in want.ENTRY_POINTS] + want.SO_SERVICES)


def check_exports(tool, library):
    symbols = defined_dynamic_symbols(tool, library)
    failures = []
    names = sorted(name for name, _, _ in symbols)
    if names != expected_names():
        failures.append(f"exports {names}, expected {expected_names()}")
    failures += [f"{name} is {kind} {binding}, not a global function"
                 for name, kind, binding in symbols if (kind, binding) != ("FUNC", "GLOBAL")]
    return failures


def check_own_calls_bind_inside(tool, library):
    exported = set(expected_names())
    failures = []
    for line in readelf(tool, "--relocs", library).splitlines():
        fields = line.split()
        if len(fields) >= 5 and fields[0][:1].isalnum() and fields[4].split("@", 1)[0] in exported:
            failures.append(f"relocation against {fields[4]}: {fields[2]}")
    return failures


def main(arguments):
    if len(arguments) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    tool, library, version = arguments
    checks = [
        ("SONAME", lambda: check_soname(tool, library, version)),
        ("exports", lambda: check_exports(tool, library)),
        ("own calls bind inside", lambda: check_own_calls_bind_inside(tool, library)),
    ]
    return run_checks(checks)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
