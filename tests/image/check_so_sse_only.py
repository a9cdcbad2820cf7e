"""Checks that the x86-64 libroriravedev.so holds no x87 instruction: its
floating-point guard saves and restores MXCSR alone, which is right only as
long as nothing in the library can read or change the x87 state. (The C
library's fmod, the only math call, is SSE code on x86-64.)

usage: check_so_sse_only.py OBJDUMP LIBRARY
"""

import re
import subprocess
import sys

from check_report import run_checks

# objdump's AT&T mnemonics, without the raw bytes: every x87 instruction,
# and only those among what a compiler emits for x86-64, begins with "f"
# (fld, fstp, fnstcw, fprem ...); wait/fwait waits on x87 exceptions. A
# segment prefix shown on its own ("fs") is not one.
INSTRUCTION = re.compile(r"^\s*([0-9a-f]+):\s+([a-z][a-z0-9.]*)\s*([0-9a-f]*)")
X87 = re.compile(r"^(f[a-z0-9]*|wait)$")
NOT_X87 = {"fs"}
# UBSan's function check (the asan preset) starts each function with a short
# jump over its data, the function's type signature, which objdump shows as
# instructions: the bytes that a function's first jump skips are not code.
ENTRY_DATA_JUMP = 16


def x87_instructions(objdump, library):
    listing = subprocess.run([objdump, "--disassemble", "--no-show-raw-insn", library],
                             check=True, capture_output=True, text=True).stdout
    found, function, instructions = [], "?", 0
    entry, code_from = None, 0
    for line in listing.splitlines():
        if line.endswith(">:"):
            function = line.split("<", 1)[1].rstrip(">:")
            entry, code_from = int(line.split()[0], 16), 0
            continue
        match = INSTRUCTION.match(line)
        if not match:
            continue
        address, mnemonic, target = int(match.group(1), 16), match.group(2), match.group(3)
        if address == entry and mnemonic == "jmp" and target:
            jumped = int(target, 16)
            code_from = jumped if entry < jumped <= entry + ENTRY_DATA_JUMP else 0
        if address < code_from:
            continue
        instructions += 1
        if X87.match(mnemonic) and mnemonic not in NOT_X87:
            found.append(f"{function}: {line.strip()}")
    return found, instructions


def main(objdump, library):
    found, instructions = x87_instructions(objdump, library)

    def check_listing():
        return [] if instructions > 100 else [f"only {instructions} instructions disassembled"]

    def check_no_x87():
        return found

    return run_checks([("the library disassembles", check_listing),
                       ("no x87 instruction in the library", check_no_x87)])


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
