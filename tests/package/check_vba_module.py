#!/usr/bin/env python3
"""Checks the VBA module as the package ships it, which cannot run here (no
Office): what its text alone shows.

check_vba_module.py MODULE

- Its lines end in CRLF, every one: the VBA editor's importer reads a module
  of LF-only lines wrongly (the Attribute line arrives as code). The first
  line is that Attribute line.
- It picks the DLL's folder by the width of the Office that runs it: an
  `#If Win64 Then` block whose first branch names x64 and whose `#Else`
  branch names x86.
- Its errors for a DLL that is not there (53) and for one that cannot be
  loaded (48) name both folders, x86\\ and x64\\, with the module's string
  constants read in.
"""
import re
import sys

FOLDERS = ("x86\\", "x64\\")


def line_ending_problems(data):
    problems = []
    lines = data.split(b"\n")
    if lines[-1]:
        problems.append("its last line has no line ending")
    bare = [number for number, line in enumerate(lines[:-1], 1) if not line.endswith(b"\r")]
    lone = [number for number, line in enumerate(lines, 1) if b"\r" in line[:-1]]
    if bare:
        problems.append(f"{len(bare)} lines end in LF alone, the first line {bare[0]}")
    if lone:
        problems.append(f"{len(lone)} lines hold a CR alone, the first line {lone[0]}")
    if not data.startswith(b'Attribute VB_Name = "'):
        problems.append("its first line is not its Attribute VB_Name line")
    return problems


def statements(lines):
    """The module's statements: lines joined across their " _" continuations."""
    joined, current = [], ""
    for line in lines:
        if line.endswith(" _"):
            current += line[:-2] + " "
        else:
            joined.append(current + line)
            current = ""
    return joined


def string_constants(joined):
    """{name: the text of a string constant}, for constants whose value is
    one literal."""
    found = (re.match(r'(?:Private |Public )?Const (\w+) As String = +"((?:[^"]|"")*)"\s*$',
                      statement) for statement in joined)
    return {match.group(1): match.group(2).replace('""', '"') for match in found if match}


def width_branch_problems(code):
    found = re.search(r"^#If Win64 Then\n(.*?)^#Else\n(.*?)^#End If\n", code, re.M | re.S)
    if not found:
        return ["no #If Win64 Then ... #Else ... #End If block"]
    problems = []
    for branch, folder in ((found.group(1), "x64"), (found.group(2), "x86")):
        if f'"{folder}"' not in branch or f'"{"x86" if folder == "x64" else "x64"}"' in branch:
            problems.append(f"the #If Win64 branch of {folder} does not name {folder} alone")
    return problems


def error_problems(code):
    joined = statements(code.split("\n"))
    constants = string_constants(joined)
    problems = []
    for number in (53, 48):
        raised = [statement for statement in joined
                  if re.match(rf"\s*(?:If .* Then )?Err\.Raise {number},", statement)]
        if not raised:
            problems.append(f"it raises no error {number}")
        # Every 53 names both folders; of the 48s, the one of a DLL of the
        # other width at least.
        naming = [statement for statement in raised
                  if all(folder in re.sub(r"\b(\w+)\b",
                                          lambda name: constants.get(name.group(1), name.group(1)),
                                          statement) for folder in FOLDERS)]
        if raised and (len(naming) < len(raised) if number == 53 else not naming):
            problems.append(f"its error {number} does not name both folders {FOLDERS}")
    return problems


def main():
    with open(sys.argv[1], "rb") as file:
        data = file.read()
    code = data.decode("ascii").replace("\r\n", "\n")
    problems = line_ending_problems(data) + width_branch_problems(code) + error_problems(code)
    for problem in problems:
        print(f"{sys.argv[1]}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
