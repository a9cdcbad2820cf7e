#!/usr/bin/env python3
"""Checks the VBA module as the package ships it, which cannot run here (no
Office): what its text alone shows.

check_vba_module.py MODULE HEADER

- Its lines end in CRLF, every one: the VBA editor's importer reads a module
  of LF-only lines wrongly (the Attribute line arrives as code). The first
  line is that Attribute line.
- It picks the DLL's folder by the width of the Office that runs it: an
  `#If Win64 Then` block whose first branch names x64 and whose `#Else`
  branch names x86.
- Its errors for a DLL that is not there (53) and for one that cannot be
  loaded (48) name both folders, x86\\ and x64\\, with the module's string
  constants read in.
- It declares the exports that its functions call, in both branches of its
  `#If VBA7` block of declarations, each with the types of its declaration
  in HEADER (the package's roriravedev.h), every argument ByVal: in the
  VBA7 branch PtrSafe, with LongPtr for a pointer or a handle, in the
  `#Else` branch (VB6, older VBA) Long for them; Long for a 32-bit
  integer, Double for a double.
- Its public functions are there, and each ends in an error handler that
  gives the error to ShownInCell, which shows "#roriravedev: " and why in a
  worksheet cell (where an error shows as a bare #VALUE!) and raises it
  again elsewhere.
- Its code names neither WorksheetFunction nor Application.Caller, which
  Word's and Access's Application lack, so that it compiles there.
"""
import re
import sys

FOLDERS = ("x86\\", "x64\\")
# The exports that the module's functions call: the UTF-16 ones, since a
# Basic string is UTF-16, and the version.
CALLED_EXPORTS = ("TranslateNumberToWordsUnicode", "TranslateDecimalToWordsUnicode",
                  "RoriravedevVersion", "TranslateDecimalToChequeLinesUnicode",
                  "ExplainChequeLinesUnicode")
PUBLIC_FUNCTIONS = ("AmountInWords", "AmountInWordsOfDouble", "ChequeLines", "LibraryVersion")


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


def header_types(header):
    """{export: (its result, [its arguments])} from the header's
    declarations, each type "pointer" (a pointer or a handle), "uint" or
    "double"."""
    with open(header, encoding="utf-8") as file:
        text = file.read()

    def kind(declaration):
        if "*" in declaration or "roriravedev_block" in declaration:
            return "pointer"
        if "roriravedev_uint" in declaration:
            return "uint"
        if re.fullmatch(r"double \w+", declaration.strip()):
            return "double"
        raise SystemExit(f"{header}: no VBA type for {declaration!r}")

    exports = {}
    for found in re.finditer(r"^RORIRAVEDEV_API (.+?)RORIRAVEDEV_CALL (\w+)\(\s*(.*?)\);",
                             text, re.M | re.S):
        arguments = [] if found.group(3) == "void" else found.group(3).split(",")
        exports[found.group(2)] = (kind(found.group(1)), [kind(argument) for argument in arguments])
    return exports


# The VBA type of each kind, in the VBA7 branch and in the #Else one.
VBA_TYPES = {"VBA7": {"pointer": "LongPtr", "uint": "Long", "double": "Double"},
             "#Else": {"pointer": "Long", "uint": "Long", "double": "Double"}}


def declaration_problems(code, header):
    exports = header_types(header)
    blocks = [found for found in re.finditer(r"^#If VBA7 Then\n(.*?)^#Else\n(.*?)^#End If\n",
                                             code, re.M | re.S) if "Declare " in found.group(1)]
    if len(blocks) != 1:
        return [f"{len(blocks)} #If VBA7 blocks of declarations, not one"]
    problems = []
    for branch, text in (("VBA7", blocks[0].group(1)), ("#Else", blocks[0].group(2))):
        types = VBA_TYPES[branch]
        declared = {}
        for statement in statements(text.split("\n")):
            found = re.match(r'Private Declare (PtrSafe )?Function (\w+) Lib "roriravedev\.dll" '
                             r'*\((.*)\) As (\w+)$', statement)
            if not found:
                if 'Lib "roriravedev.dll"' in statement:
                    problems.append(f"{branch}: a declaration of an unknown form: {statement}")
                continue
            name = found.group(2)
            declared[name] = True
            if name not in exports:
                problems.append(f"{branch}: {name} is no export of the header")
                continue
            result, arguments = exports[name]
            given = [re.fullmatch(r"ByVal \w+ As (\w+)", argument.strip())
                     for argument in found.group(3).split(",") if argument.strip()]
            expected = [types[argument] for argument in arguments]
            if (bool(found.group(1)) != (branch == "VBA7") or None in given or
                    [argument.group(1) for argument in given] != expected or
                    found.group(4) != types[result]):
                problems.append(f"{branch}: {statement}: expected "
                                f"{'PtrSafe, ' if branch == 'VBA7' else 'no PtrSafe, '}"
                                f"ByVal {', ByVal '.join(expected) or 'no arguments'} "
                                f"and a result As {types[result]}")
        missing = sorted(set(CALLED_EXPORTS) - set(declared))
        if missing:
            problems.append(f"{branch}: no declaration of {missing}")
    return problems


def code_lines(code):
    """The module's lines without their comments (a ' outside a string)."""
    return [re.sub(r"""^((?:[^'"]|"[^"]*")*)'.*$""", r"\1", line) for line in code.split("\n")]


def function_problems(code):
    problems = []
    lines = code_lines(code)
    text = "\n".join(lines)
    for name in PUBLIC_FUNCTIONS:
        found = re.search(rf"^Public Function {name}\(.*?^End Function$", text, re.M | re.S)
        if not found:
            problems.append(f"no Public Function {name}")
            continue
        handler = re.search(r"^\s*On Error GoTo (\w+)$", found.group(0), re.M)
        if not handler or not re.search(
                rf"^{handler.group(1)}:\n\s*{name} = ShownInCell\(Err\.Number, Err\.Source, "
                r"Err\.Description\)\nEnd Function$", found.group(0), re.M):
            problems.append(f"{name} does not end in an error handler that gives its error to "
                            "ShownInCell")
    shown = re.search(r"^Private Function ShownInCell\(.*?^End Function$", text, re.M | re.S)
    if not shown or '"#roriravedev: "' not in shown.group(0) or "Err.Raise" not in shown.group(0):
        problems.append("no ShownInCell that shows \"#roriravedev: \" in a cell and raises "
                        "elsewhere")
    for name in ("WorksheetFunction", "Application.Caller"):
        if name in text:
            problems.append(f"its code names {name}, which Word and Access lack")
    return problems


def main():
    with open(sys.argv[1], "rb") as file:
        data = file.read()
    code = data.decode("ascii").replace("\r\n", "\n")
    problems = (line_ending_problems(data) + width_branch_problems(code) + error_problems(code) +
                declaration_problems(code, sys.argv[2]) + function_problems(code))
    for problem in problems:
        print(f"{sys.argv[1]}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
