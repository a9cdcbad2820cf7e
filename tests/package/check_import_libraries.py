#!/usr/bin/env python3
"""Checks the import libraries that ship to Windows hosts, as the LLVM tools
read them: both name the file roriravedev.dll (never the export table's
module name), define the symbols that a caller compiled against the WINAPI
header references (_TranslateNumberToWords@16 on 32-bit x86), and import the
undecorated export names.

check_import_libraries.py --machine i386|x86_64 --gnu libroriravedev.dll.a
    --msvc roriravedev.lib --nm llvm-nm --readobj llvm-readobj
"""
import argparse
import os
import re
import subprocess
import sys

# The exports and file names as the image checks state them.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "image"))
import expected_image  # pylint: disable=wrong-import-position

DLL = expected_image.DLL_FILE_NAME
EXPORTS = [name for name, _ in expected_image.ENTRY_POINTS]
# The export table's module name, without its extension: no import library
# may hold it, in any case.
EXPORT_MODULE = os.path.splitext(expected_image.DLL_EXPORT_MODULE_NAME)[0]


def caller_symbol(name, machine):
    """The symbol that a WINAPI call of the export compiles to."""
    return f"_{name}@{expected_image.ARGUMENT_BYTES[name]}" if machine == "i386" else name


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def nm_symbols(nm, library):
    """The defined symbols of an archive, as (kind letter, name)."""
    found = set()
    for line in run(nm, library).splitlines():
        fields = line.split()
        if len(fields) == 3 and fields[1] in "TI":
            found.add((fields[1], fields[2]))
    return found


def string_dump(readobj, library, section):
    """The strings of one section in every member of an archive."""
    output = subprocess.run([readobj, f"--string-dump={section}", library],
                            check=True, capture_output=True, text=True).stdout
    return [m.group(1) for m in re.finditer(r"^\[\s*[0-9a-f]+\] (.*)$", output, re.M)]


def check_no_module_name(library, problems):
    with open(library, "rb") as file:
        if EXPORT_MODULE.lower().encode() in file.read().lower():
            problems.append(f"{library} mentions {EXPORT_MODULE}")


def check_gnu(args, problems):
    library = args.gnu
    symbols = nm_symbols(args.nm, library)
    for name in EXPORTS:
        symbol = caller_symbol(name, args.machine)
        for expected in (("T", symbol), ("I", "__imp_" + symbol)):
            if expected not in symbols:
                problems.append(f"{library}: no {expected[1]}")
    # The module name sits in .idata$7, the hint and name of each import in
    # .idata$6 (its string starts after the two-byte hint).
    modules = string_dump(args.readobj, library, ".idata$7")
    if modules != [DLL]:
        problems.append(f"{library}: module names {modules}, not [{DLL!r}]")
    imported = sorted(s for s in string_dump(args.readobj, library, ".idata$6") if len(s) > 1)
    if imported != sorted(EXPORTS):
        problems.append(f"{library}: imports {imported}, not {EXPORTS}")
    check_no_module_name(library, problems)


def import_name(symbol, name_type):
    """The name that the loader looks up, from a short import's symbol."""
    if name_type == "name":
        return symbol
    if name_type == "noprefix":
        return symbol.lstrip("?@_")
    if name_type == "undecorate":
        return symbol.lstrip("?@_").split("@")[0]
    return None


def check_msvc(args, problems):
    library = args.msvc
    output = run(args.readobj, library)
    members = re.findall(r"File: (\S+)\nFormat: COFF-import-file\nType: (\w+)\n"
                         r"Name type: (\w+)\nSymbol: (\S+)\nSymbol: (\S+)", output)
    imported = {}
    for module, kind, name_type, thunk_symbol, symbol in members:
        if module != DLL:
            problems.append(f"{library}: an import from {module}")
        if kind != "code" or thunk_symbol != "__imp_" + symbol:
            problems.append(f"{library}: {symbol} is not a code import")
        imported[symbol] = import_name(symbol, name_type)
    expected = {caller_symbol(name, args.machine): name for name in EXPORTS}
    if imported != expected:
        problems.append(f"{library}: imports {imported}, not {expected}")
    if f"__IMPORT_DESCRIPTOR_{DLL[:-4]}" not in {s for _, s in nm_symbols(args.nm, library)}:
        problems.append(f"{library}: no import descriptor for {DLL}")
    check_no_module_name(library, problems)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--machine", choices=["i386", "x86_64"], required=True)
    for option in ("--gnu", "--msvc", "--nm", "--readobj"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    problems = []
    check_gnu(args, problems)
    check_msvc(args, problems)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
