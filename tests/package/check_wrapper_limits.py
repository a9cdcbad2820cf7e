#!/usr/bin/env python3
"""Checks that the wrappers' limits are the public header's.

check_wrapper_limits.py HEADER EXAMPLES

The header's RORIRAVEDEV_MAX_PLACES and RORIRAVEDEV_MAX_WHOLE_DIGITS are the
limits of the decimal exports. The Python module, the VBA module, the Pascal
unit and the C# class cannot include a C header, so each writes the two
numbers as a constant of its own; each must be the header's.
"""
import re
import sys
from pathlib import Path

# For each wrapper (its file under EXAMPLES): the pattern of the constant
# that carries each of the header's limits, its number in group 1.
WRAPPER_CONSTANTS = (
    ("python/roriravedev.py", {
        "RORIRAVEDEV_MAX_PLACES": r"^MAX_DECIMAL_PLACES = (\d+)$",
        "RORIRAVEDEV_MAX_WHOLE_DIGITS": r"^MAX_WHOLE_DIGITS = (\d+)$"}),
    ("vba/AmountInWords.bas", {
        "RORIRAVEDEV_MAX_PLACES": r"^Public Const RoriravedevMaxPlaces As Long = (\d+)\r?$",
        "RORIRAVEDEV_MAX_WHOLE_DIGITS": r"^Public Const RoriravedevMaxWholeDigits As Long = (\d+)\r?$"}),
    ("pascal/roriravedev.pas", {
        "RORIRAVEDEV_MAX_PLACES": r"^  RoriravedevMaxPlaces = (\d+);$",
        "RORIRAVEDEV_MAX_WHOLE_DIGITS": r"^  RoriravedevMaxWholeDigits = (\d+);$"}),
    ("csharp/Roriravedev.cs", {
        "RORIRAVEDEV_MAX_PLACES": r"^    public const uint MaxPlaces = (\d+);$",
        "RORIRAVEDEV_MAX_WHOLE_DIGITS": r"^    public const int MaxWholeDigits = (\d+);$"}),
)


def header_limits(header):
    text = header.read_text()
    limits = {}
    for name in ("RORIRAVEDEV_MAX_PLACES", "RORIRAVEDEV_MAX_WHOLE_DIGITS"):
        found = re.findall(rf"^#define {name} (\d+)$", text, re.MULTILINE)
        if len(found) != 1:
            sys.exit(f"{header}: {len(found)} definitions of {name}, not one")
        limits[name] = int(found[0])
    return limits


def main():
    header, examples = Path(sys.argv[1]), Path(sys.argv[2])
    limits = header_limits(header)
    problems = []
    for file, constants in WRAPPER_CONSTANTS:
        text = (examples / file).read_bytes().decode()
        for name, pattern in constants.items():
            found = re.findall(pattern, text, re.MULTILINE)
            if len(found) != 1:
                problems.append(f"{file}: {len(found)} constants for {name}, not one")
            elif int(found[0]) != limits[name]:
                problems.append(f"{file}: {found[0]} for {name}, the header says {limits[name]}")
    for problem in problems:
        print(problem)
    if problems:
        sys.exit(1)
    print(f"the {len(WRAPPER_CONSTANTS)} wrappers carry the header's limits {limits}")


main()
