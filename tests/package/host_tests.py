#!/usr/bin/env python3
"""Builds and runs the host programs of examples/ as the unpacked package
holds them, each with the commands that its own comment gives, run in a
copy of the package's folder: what we tell hosts to write and type is what
was run. README-hosts.md links the same files and shows their commands
(check_readme_examples.py).

Each host program spells the amounts of host_amounts.txt given on its
command line and prints, for each, the sentence of the ANSI export and then
that of the UTF-16 export (the Python module, that of the UTF-16 export
alone): by its exact path, through the decimal exports, and after --double
by its double path; an amount that a path refuses ends it with status 2. The Python, Pascal and C# programs print the loaded
library's version after --version; the C and C++ programs that link the
library check it with the header's roriravedev_version_compatible.
examples/c/cheque_line.c prints the cheque lines of each row of the
header's table of examples ("The cheque line"), or the library's
explanation of their refusal.

host_tests.py HOST --package DIR --work DIR [options] [-- RUNNER...]

HOST is one of:
  windows-c   examples/c/amount.c (--example amount), ordinal.c or
              cheque_line.c, built by
              the mingw-w64 command of its comment for the width of
              --compiler (its -dumpmachine), with --compiler in place
              of the command's compiler and, for amount.c, with
              --import-library roriravedev.lib in place of -lroriravedev
              when given; run from bin/ through RUNNER (wine). With
              --def-tool, amount.c links an import library made from the
              package's .def by that dlltool (GNU's, or LLVM's for
              --llvm-machine), by the lines of README.md's shell block that
              make it with that tool and link with it, run as written; with
              --link-dll, it is linked with the DLL itself and must name
              ZAREVOROZ.dll, as README.md warns (it is not run). With
              --readme-command START, the example (amount, or cheque of
              examples/cpp) is built instead by the lines of README.md's
              shell block whose command begins with START, for --triple in
              place of i686-w64-mingw32. --objdump reads what each program
              imports.
  linux-c     examples/c/amount.c (--example amount, the default) or
              cheque_line.c, built by the Linux command of its comment, and
              for cheque_line.c run by its comment's command too.
  linux-system  the README's shell block that installs the library, its
              pkg-config and CMake files into /usr/local and runs ldconfig,
              its lines run in order (without sudo; with --compiler for cc)
              in a mount namespace of the test's own (--unshare), where
              those folders are fresh and /etc is overlaid: amount.c, built
              with no run path, finds the library only after ldconfig, and
              cheque.cpp is built through pkg-config and find_package with
              no path named. The machine's folders and loader cache must be
              as they were; --readelf reads the run path.
  cmake-cxx   examples/cpp, built with CMake through find_package; with
              --toolchain NAME, cross-built for Windows by the commands that
              the comment of the package's examples/cpp/NAME gives, run as
              written from the package's folder (linked with -static, or
              with --shared-runtime not), and run where the build put it,
              beside the DLL, through RUNNER; with --embed SOURCE, built
              with roriravedev's source tree added to the host's build
              (with --toolchain, that file), and installed. With --refused SYSTEM, find_package must refuse the
              package, naming SYSTEM, the package's.
  cmake-c-own-entry  a C program of no C runtime, with an entry of its own,
              that checks the loaded library's version: built by CMake with
              --compiler (for clang's --target when given, with
              --linker-flags) against the package's target, which must
              hand over --import-library, and run through RUNNER.
  pkg-config-cxx  examples/cpp/cheque.cpp, built with the flags of pkg-config:
              natively by the lines of its comment, as written, in a copy
              of the unpacked package (in an install, by the compiler);
              with RUNNER, cross-built for Windows and run beside the
              package's DLL.
  (--libdir: the package's library folder, lib unless it was installed with
  another CMAKE_INSTALL_LIBDIR; --examples: its examples folder, examples
  unless it was installed into a prefix.)
  python      examples/python/roriravedev.py, beside the library and through
              its environment variable.
  pascal      examples/pascal, built by the fpc command of cheque.pas; and
              wrapper_calls/wrapper_calls.pas, built with the package's unit,
              for its cheque lines and its integer types.
  csharp      examples/csharp, built and run by the mcs and mono commands of
              Roriravedev.cs, with mono's own library map switched off; and
              wrapper_calls/WrapperCalls.cs, built with the package's
              Roriravedev.cs, for its cheque lines and its integer types.
"""
import argparse
import difflib
import errno
import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
from decimal import Decimal

HERE = os.path.dirname(os.path.abspath(__file__))
# The exports and file names as the image checks state them.
sys.path.insert(0, os.path.join(HERE, "..", "image"))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import expected_image  # pylint: disable=wrong-import-position
import program_deadline  # pylint: disable=wrong-import-position

DLL = expected_image.DLL_FILE_NAME
# What each C and C++ example that links the library calls of it, and so
# imports, by its name in examples/ (cheque for cheque.cpp): the version,
# which each checks, and the exports of what it prints.
WORDS_EXPORTS = ["TranslateNumberToWords", "TranslateNumberToWordsUnicode",
                 "TranslateDecimalToWords", "TranslateDecimalToWordsUnicode"]
PROGRAM_EXPORTS = {
    "amount": ["RoriravedevVersion"] + WORDS_EXPORTS,
    "cheque": ["RoriravedevVersion"] + WORDS_EXPORTS,
    "cheque_line": ["RoriravedevVersion", "TranslateDecimalToChequeLines", "ExplainChequeLines"],
}
# The export table's module name, in lower case, which no program may import.
EXPORT_MODULE = expected_image.DLL_EXPORT_MODULE_NAME.lower()
# What a warning must do to a build: fail it, as an error would.
STRICT_C = "-std=c99 -Wall -Wextra -Werror -pedantic"
STRICT_CXX = "-Wall -Wextra -Werror -pedantic"
# The DLLs that a Windows program may import without bringing them: the
# system's own.
SYSTEM_DLLS = ("kernel32.dll", "msvcrt.dll")
# The error value of invalid input that the decimal exports report, as a
# host reads it: ERROR_INVALID_PARAMETER from GetLastError on Windows, EINVAL
# from errno on Linux.
WINDOWS_INVALID = 87
LINUX_INVALID = errno.EINVAL
# What host_amounts.txt writes in place of a sentence for an amount that a
# path refuses: more decimals than places (the library's refusal, or a host
# of whole cents' own), and no number at all.
REFUSED = "refused"
NOT_A_NUMBER = "not a number"


class Failure(Exception):
    pass


def program_exports(example):
    """The exports that the example imports, sorted; each must be one of
    the library's."""
    unknown = set(PROGRAM_EXPORTS[example]) - {name for name, _ in expected_image.ENTRY_POINTS}
    if unknown:
        raise Failure(f"{example} is held to {sorted(unknown)}, which the library does not export")
    return sorted(PROGRAM_EXPORTS[example])


def command_in(path, start):
    """The command on the line of PATH's comment that begins with START:
    from START to the end of that line."""
    with open(path, encoding="utf-8") as file:
        found = re.search(r"^[ */'{]*(?:[\w ,-]+: +)?(" + re.escape(start) + r".*)$",
                          file.read(), re.M)
    if not found:
        raise Failure(f"{path} gives no command beginning with {start!r}")
    return found.group(1).strip()


def comment_commands(path, start):
    """The commands of PATH's comment that begin with START, each with the
    lines that its trailing backslashes continue it on, as a shell reads
    them."""
    with open(path, encoding="utf-8") as file:
        lines = [re.sub(r"^#\s*", "", line.rstrip("\n")) for line in file
                 if line.startswith("#")]
    commands, current = [], None
    for line in lines:
        if current is not None:
            current += "\n" + line
        elif line.startswith(start):
            current = line
        if current is not None and not current.endswith("\\"):
            commands.append(current)
            current = None
    if not commands:
        raise Failure(f"{path} gives no command beginning with {start!r}")
    return commands


def package_copy(args):
    """A copy of the unpacked package in the work folder, for a host to
    build in as a host author would, in the package's folder."""
    copy = os.path.join(args.work, "package")
    shutil.copytree(args.package, copy, symlinks=True)
    return copy


def shell(command, cwd, **options):
    """Runs a command line as a shell runs it."""
    return run(["/bin/sh", "-c", command], cwd=cwd, **options)


def amounts():
    """The rows of host_amounts.txt: (amount, double path, exact path)."""
    table = []
    with open(os.path.join(HERE, "host_amounts.txt"), encoding="utf-8") as file:
        for line in file:
            if line.strip() and not line.startswith("#"):
                amount, double_path, exact_path = line.rstrip("\n").split("\t")
                table.append((amount, double_path, exact_path))
    return table


# The seconds that one run of a program (a compiler, a host program) may
# take: far beyond any program's own time here, and short of the tests'
# own limit of 300, so that a program that hangs is reported with why
# (program_deadline.py) rather than the test ended with nothing said.
PROGRAM_DEADLINE = 120


def run_program(command, **options):
    """subprocess.run of a host program, its output captured as text. Wine
    now and then fails to start a program while many start at once: status
    1 and no output at all, which no host program here gives of its own
    (each says why it fails), so such a start is tried three times."""
    for _ in range(3):
        try:
            result = program_deadline.run_within(command, PROGRAM_DEADLINE, **options)
        except program_deadline.ProgramHung as hung:
            raise Failure(str(hung)) from None
        if result.returncode != 1 or result.stdout or result.stderr:
            break
    return result


def run(command, **options):
    result = run_program(command, **options)
    if result.returncode != 0:
        raise Failure(f"{' '.join(command)} exited with {result.returncode}\n"
                      f"{result.stdout}{result.stderr}")
    return result


def check_spelling(command, invalid, exports=2, skip=(), **options):
    """Runs a host program by both its paths and compares what it prints:
    the amounts that a path spells, together, each through `exports`
    exports, and each that it refuses alone, which must end the program
    with status 2 and a message that names it; with the error value
    `invalid`, where the exact path's refusal of an amount of too many
    decimals is the library's (None for a host that refuses such amounts
    itself). The amounts of `skip` are left out."""
    table = [row for row in amounts() if row[0] not in skip]
    for flags, column in (([], 2), (["--double"], 1)):
        spelled = [(row[0], row[column]) for row in table
                   if row[column] not in (REFUSED, NOT_A_NUMBER)]
        result = run(command + flags + [amount for amount, _ in spelled], **options)
        printed = result.stdout.replace("\r\n", "\n").split("\n")
        expected = [line for _, sentence in spelled for line in [sentence] * exports] + [""]
        if printed != expected:
            difference = "\n".join(difflib.unified_diff(expected, printed, "expected", "printed",
                                                       lineterm=""))
            raise Failure(f"{' '.join(command[:1] + flags)} printed other sentences:\n{difference}")
        for row in table:
            if row[column] in (REFUSED, NOT_A_NUMBER):
                reported = invalid if row[column] == REFUSED else None
                check_refusal(command + flags, row[0], reported, **options)


def check_refusal(command, amount, invalid, **options):
    """A host program given an amount that it must refuse: status 2,
    nothing printed, the amount named, and the error value `invalid` too
    when it is given."""
    result = run_program(command + [amount], **options)
    if (result.returncode != 2 or result.stdout or amount not in result.stderr or
            (invalid is not None and f"error {invalid}" not in result.stderr)):
        expected = f" with error {invalid}" if invalid is not None else ""
        raise Failure(f"{' '.join(command)} {amount} exited with {result.returncode}, "
                      f"printing {result.stdout!r} and {result.stderr!r}; expected status 2, "
                      f"nothing printed and a message that names it{expected}")


def header_version(package):
    """The version that the package's header states, "major.minor.patch"."""
    with open(os.path.join(package, "include", "roriravedev.h"), encoding="utf-8") as file:
        numbers = dict(re.findall(r"^#define RORIRAVEDEV_VERSION_(MAJOR|MINOR|PATCH) (\d+)$",
                                  file.read(), re.M))
    return f"{numbers['MAJOR']}.{numbers['MINOR']}.{numbers['PATCH']}"


def check_version(command, package, **options):
    """A host program's --version prints the loaded library's version, which
    is the package header's."""
    printed = run(command + ["--version"], **options).stdout.strip()
    if printed != header_version(package):
        raise Failure(f"{' '.join(command)} --version printed {printed!r}, "
                      f"not {header_version(package)!r}")


def with_library_path(directory):
    environment = dict(os.environ)
    environment["LD_LIBRARY_PATH"] = directory
    return environment


def windows_imports(objdump, program):
    """The program's imports, as GNU objdump reads them: {dll name in lower
    case: [imported names]}."""
    output = run([objdump, "-p", program]).stdout
    imports = {}
    for block in re.finditer(r"^\tDLL Name: (\S+)\n.*?\n((?:\t[0-9a-f]+\s+\d+\s+\S+\n)*)",
                             output, re.M):
        names = re.findall(r"^\t[0-9a-f]+\s+\d+\s+(\S+)$", block.group(2), re.M)
        imports[block.group(1).lower()] = names
    return imports


def check_imports(args, program, expected):
    """What a Windows program imports from the library: the undecorated
    exports from roriravedev.dll (expected, sorted; None for a program that
    loads it at run time), and never anything from the export table's
    module name."""
    imports = windows_imports(args.objdump, program)
    found = sorted(imports[DLL]) if DLL in imports else None
    if found != expected or EXPORT_MODULE in imports:
        raise Failure(f"{program} imports {imports}; from {DLL} expected {expected}")


def own_import_library(args, root):
    """Makes an import library from the package's .def with --def-tool and
    links amount.c with it, in the package's folder, by the lines of the
    README's shell block that makes it, run as written; the package's own
    import libraries are removed first. Returns the link's command."""
    for shipped in ("libroriravedev.dll.a", "roriravedev.lib"):
        os.remove(os.path.join(root, "lib", shipped))
    tool = re.sub(r"-[0-9]+$", "", os.path.basename(args.def_tool))
    if args.llvm_machine:
        making = f"{tool} -m {args.llvm_machine} -k -d lib/roriravedev.def -l roriravedev.lib"
    else:
        making = f"{tool} -k -d lib/roriravedev.def -l libroriravedev.dll.a"
    with open(os.path.join(root, "README.md"), encoding="utf-8") as file:
        blocks = re.findall(r"^```sh\n(.*?)^```", file.read(), re.M | re.S)
    lines = next((block.splitlines() for block in blocks if making in block.splitlines()), None)
    if lines is None:
        raise Failure(f"the README shows no shell block that runs {making!r}")
    links = [line for line in lines if re.search(r"-o bin/amount\.exe$", line)]
    if len(links) != 1:
        raise Failure(f"the README's block of {making!r} links amount.c {len(links)} times, "
                      "not once")
    for line in lines:
        shell(line, root)
    return links[0]


def readme_commands(args):
    """The lines of a shell block of the package's README that build with
    the command beginning with --readme-command: the variables that the
    block sets before it, then the command, for --triple, with the warnings
    that fail a build."""
    with open(os.path.join(args.package, "README.md"), encoding="utf-8") as file:
        blocks = re.findall(r"^```sh\n(.*?)^```", file.read(), re.M | re.S)
    for block in blocks:
        lines = block.splitlines()
        for index, line in enumerate(lines):
            if line.startswith(args.readme_command):
                compiler, rest = line.split(" ", 1)
                warnings = STRICT_CXX if compiler.endswith("++") else STRICT_C
                variables = [earlier for earlier in lines[:index] if re.match(r"\w+=", earlier)]
                commands = "\n".join(variables + [f"{compiler} {warnings} {rest}"])
                return commands.replace("i686-w64-mingw32", args.triple)
    raise Failure(f"the README shows no command beginning with {args.readme_command!r}")


def check_cannot_start(args, program, why):
    """A Windows program that lacks a DLL that it imports cannot start:
    under Wine, with its messages off, it only exits with 53, as the README
    says."""
    result = run_program(args.runner + [program, "1"], cwd=os.path.dirname(program))
    if result.returncode != 53:
        raise Failure(f"{program} {why} exited with {result.returncode}, not 53")


def check_needs_library(args, program):
    """Elsewhere, without the library's DLL beside it, a program linked with
    it cannot start."""
    alone = os.path.join(args.work, "alone")
    os.makedirs(alone)
    check_cannot_start(args, shutil.copy(program, alone), "without the DLL")


def toolchain_runtime(args, program):
    """The runtime DLLs of the toolchain that a Windows program needs, those
    that it imports and theirs, copied beside it as the README tells: from
    gcc's runtime folder and the toolchain's own lib folder (of --compiler,
    mingw-w64's gcc), each named by the README. Before, the program cannot
    start. Returns their names: none for a program linked with -static."""
    folders = [
        os.path.dirname(run([args.compiler, "-print-libgcc-file-name"]).stdout.strip()),
        os.path.join("/usr", run([args.compiler, "-dumpmachine"]).stdout.strip(), "lib")]
    found, pending = {}, [program]
    while pending:
        for name in windows_imports(args.objdump, pending.pop()):
            if name in SYSTEM_DLLS or name == DLL or name in found:
                continue
            places = [os.path.join(folder, name) for folder in folders
                      if os.path.exists(os.path.join(folder, name))]
            if not places:
                raise Failure(f"{program} needs {name}, which is in none of {folders}")
            found[name] = places[0]
            pending.append(places[0])
    if found:
        check_cannot_start(args, program, "without the toolchain's DLLs")
        with open(os.path.join(args.package, "README.md"), encoding="utf-8") as file:
            readme = file.read().lower()
        unnamed = [name for name in found if name not in readme]
        if unnamed:
            raise Failure(f"the README does not name {unnamed}, which {program} needs")
        for path in found.values():
            shutil.copy(path, os.path.dirname(program))
    return sorted(found)


def windows_c(args):
    root = package_copy(args)
    source = os.path.join("examples", "c", args.example + ".c")
    if args.readme_command:
        command = readme_commands(args)
    else:
        # The command of the comment for the package's width.
        named = run([args.compiler, "-dumpmachine"]).stdout.strip() + "-gcc "
        command = command_in(os.path.join(root, source), named)
        command = command.replace(named, f"{args.compiler} {STRICT_C} ", 1)
    if args.link_dll:
        # The trap: GNU ld, pointed at bin/, finds no import library there,
        # links the DLL itself and takes the module name of its export
        # table. The program is made outside the build tree, whose files
        # must not name that module.
        with tempfile.TemporaryDirectory() as outside_build_tree:
            direct = os.path.join(outside_build_tree, "direct.exe")
            command = command.replace("-Llib -lroriravedev", "-Lbin -lroriravedev")
            shell(re.sub(r"-o \S+", "-o " + direct, command), root)
            imports = windows_imports(args.objdump, direct)
        if list(imports.get(EXPORT_MODULE, [])) == [] or DLL in imports:
            raise Failure(f"linked with the DLL itself, the program imports {imports}")
        return
    if args.import_library:
        # The same link through the other import library of the package.
        command = command.replace("-Llib -lroriravedev",
                                  os.path.join("lib", args.import_library))
    if args.def_tool:
        # The import library made in the package's folder, and the link
        # with it, by the README's lines.
        command = own_import_library(args, root)
    else:
        shell(command, root)
    program = re.search(r"-o (\S+)", command).group(1)

    # Linked implicitly, the program names the file and its undecorated
    # exports; loading at run time, it imports nothing of the library.
    linked = "-lroriravedev" in command or args.import_library or args.def_tool
    check_imports(args, os.path.join(root, program),
                  program_exports(args.example) if linked else None)

    # Started from the package's folder, not its own: the DLL is found
    # beside the program, and so are the toolchain's DLLs that it needs.
    # amount.c holds whole cents and refuses more decimals itself; ordinal.c
    # and cheque.cpp pass the text as it is.
    toolchain_runtime(args, os.path.join(root, program))
    if args.example == "cheque_line":
        check_cheque_line_program(args.runner + [program], root, source, WINDOWS_ERRORS, cwd=root)
    else:
        invalid = None if args.example == "amount" else WINDOWS_INVALID
        check_spelling(args.runner + [program], invalid, cwd=root)
    if linked:
        check_needs_library(args, os.path.join(root, program))


def without_library_path():
    environment = dict(os.environ)
    environment.pop("LD_LIBRARY_PATH", None)
    return environment


def linux_c(args):
    root = package_copy(args)
    source = os.path.join("examples", "c", args.example + ".c")
    command = command_in(os.path.join(root, source), "cc ")
    command = command.replace("cc ", f"{args.compiler} {STRICT_C} ", 1)
    shell(command, root)
    # The run path leads the program to the library.
    program = [os.path.join(root, re.search(r"-o (\S+)", command).group(1))]
    if args.example == "cheque_line":
        check_cheque_line_program(program, root, source, LINUX_ERRORS, "./cheque_line ",
                                  env=without_library_path())
    else:
        check_spelling(program, None, env=without_library_path())


# The error value of each kind of refusal of the cheque-line exports, as a
# host reads it (GetLastError on Windows, errno on Linux): the amount or the
# places, the style, the fit.
WINDOWS_ERRORS = {"amount": WINDOWS_INVALID, "style": 13, "fit": 122}
LINUX_ERRORS = {"amount": LINUX_INVALID, "style": errno.EBADMSG, "fit": errno.ERANGE}


def header_cheque_examples(package):
    """The rows of the table of examples that ends the package header's
    section "The cheque line": (amount, places, style, lines), where lines
    is the list of the field's lines, or the explanation of a refusal as a
    str ("fit: ..."). A row's style may go on over lines at its column;
    "(empty)" is the empty style."""
    with open(os.path.join(package, "include", "roriravedev.h"), encoding="utf-8") as file:
        comment = file.read().split("*/", 1)[0]
    lines = [re.sub(r"^ \*(?: |$)", "", line) for line in comment.splitlines()]
    heads = [number for number, line in enumerate(lines)
             if re.fullmatch(r"    amount +places +style +the lines", line)]
    if len(heads) != 1:
        raise Failure(f"the header has {len(heads)} tables of cheque lines, not one")
    style_column = lines[heads[0]].index("style")
    rows = []
    for line in lines[heads[0] + 1:]:
        row = re.fullmatch(r"    (\S+) +(\d+) +(\S.*)", line)
        if row:
            style = row.group(3).strip()
            rows.append([row.group(1), row.group(2), "" if style == "(empty)" else style, []])
        elif rows and line.startswith(" " * style_column) and not rows[-1][3]:
            rows[-1][2] += line.strip()
        elif rows and re.match(r"      \S", line):
            rows[-1][3].append(line[6:])
        elif line.strip():
            raise Failure(f"the header's table of cheque lines has a line of no row: {line!r}")
    for row in rows:
        refused = re.fullmatch(r"refused, (.*)", row[3][0]) if len(row[3]) == 1 else None
        if refused:
            row[3] = refused.group(1)
    if len(rows) < 10 or not any(isinstance(row[3], str) for row in rows):
        raise Failure(f"the header's table of cheque lines has {len(rows)} rows")
    return [tuple(row) for row in rows]


def check_cheque_line_program(command, root, source, errors, run_line=None, **options):
    """cheque_line.c, built: every row of the header's table of cheque lines
    given as AMOUNT PLACES STYLE prints its lines, one output line each, or
    is refused with status 2, nothing printed, and the library's
    explanation and error value of the kind that it names; and the default
    style gives the lines that the program's comment shows, run by the
    comment's command that begins with run_line, as written, when given."""
    for amount, places, style, expected in header_cheque_examples(root):
        result = run_program(command + [amount, places, style], **options)
        printed = result.stdout.replace("\r\n", "\n")
        if isinstance(expected, str):
            kind = expected.split(":", 1)[0]
            if (result.returncode != 2 or result.stdout or expected not in result.stderr or
                    f"(error {errors[kind]})" not in result.stderr):
                raise Failure(f"{' '.join(command)} {amount} {places} {style!r} exited with "
                              f"{result.returncode}, printing {result.stdout!r} and "
                              f"{result.stderr!r}; expected status 2 and {expected!r} with "
                              f"error {errors[kind]}")
        elif result.returncode != 0 or result.stderr or printed != "\n".join(expected) + "\n":
            raise Failure(f"{' '.join(command)} {amount} {places} {style!r} exited with "
                          f"{result.returncode}, printing {printed!r} and {result.stderr!r}; "
                          f"expected {expected}")
    with open(os.path.join(root, source), encoding="utf-8") as file:
        shown = re.search(r"in which (\S+)\s+(?:\* )?reads\n((?: \*   \S.*\n)+)", file.read())
    if not shown:
        raise Failure(f"{source} does not show the lines of its default style")
    expected = "".join(line[len(" *   "):] + "\n" for line in shown.group(2).splitlines())
    if run_line:
        # The comment's command that runs it, as written, from the package's
        # folder.
        line = command_in(os.path.join(root, source), run_line)
        if line != run_line + shown.group(1):
            raise Failure(f"{source} runs {line!r}, not the amount whose lines it shows")
        result = shell(line, root, **options)
    else:
        result = run(command + [shown.group(1)], **options)
    if result.stdout.replace("\r\n", "\n") != expected:
        raise Failure(f"{' '.join(command)} {shown.group(1)} printed {result.stdout!r}, "
                      f"not the lines that {source} shows: {expected!r}")


# The folders that the README's install writes into, each a fresh tmpfs in
# the test's mount namespace; and the loader's cache. ldconfig writes the new
# cache beside the old one and renames it into place, which a file mounted
# over the old one would refuse, so there the whole of /etc is overlaid by a
# layer in the work folder, which takes what ldconfig writes.
SYSTEM_FOLDERS = ("/usr/local/lib", "/usr/local/include")
LOADER_CACHE = "/etc/ld.so.cache"


def install_block(args):
    """The lines of the package README's shell block that runs ldconfig,
    with a leading sudo dropped (the test is root, or root of its own user
    namespace)."""
    with open(os.path.join(args.package, "README.md"), encoding="utf-8") as file:
        blocks = re.findall(r"^```sh\n(.*?)^```", file.read(), re.M | re.S)
    for block in blocks:
        lines = [re.sub(r"^sudo ", "", line) for line in block.splitlines() if line.strip()]
        if any(re.match(r"ldconfig\b", line) for line in lines):
            return lines
    raise Failure("the README shows no shell block that runs ldconfig")


def linux_system(args):
    """The README's install into the system folders, run in a mount
    namespace of the test's own, so that the machine's folders and loader
    cache stay as they were: the program that the block builds, with no run
    path, finds the library through the cache that ldconfig made."""
    package_copy(args)
    with open(LOADER_CACHE, "rb") as file:
        cache = file.read()
    folders = {folder: sorted(os.listdir(folder)) for folder in SYSTEM_FOLDERS}
    # As root, a mount namespace; otherwise, in a user namespace too.
    namespace = [args.unshare, "--mount", "--propagation", "private"]
    if os.geteuid() != 0:
        namespace.insert(2, "--map-root-user")
    inside = [sys.executable, os.path.abspath(__file__), "linux-system",
              "--package", args.package, "--work", args.work, "--compiler", args.compiler,
              "--readelf", args.readelf, "--mount", args.mount,
              "--in-namespace", os.readlink("/proc/self/ns/mnt")]
    result = subprocess.run(namespace + inside, capture_output=True, text=True)
    if result.returncode != 0:
        raise Failure(f"in a mount namespace of its own ({' '.join(namespace)}), the install "
                      f"failed with {result.returncode}:\n{result.stdout}{result.stderr}")
    with open(LOADER_CACHE, "rb") as file:
        if file.read() != cache:
            raise Failure(f"the machine's {LOADER_CACHE} changed")
    for folder, names in folders.items():
        if sorted(os.listdir(folder)) != names:
            raise Failure(f"the machine's {folder} changed: {names} -> {os.listdir(folder)}")
    # The cache that ldconfig wrote, in the overlay's layer, is the one that
    # lists the library.
    with open(os.path.join(args.work, "etc-layer", "upper", "ld.so.cache"), "rb") as file:
        if b"libroriravedev.so.1" not in file.read():
            raise Failure("the loader cache that ldconfig wrote does not list libroriravedev.so.1")


def private_system_folders(args, outside):
    """Inside the test's namespace, not the machine's: fresh system folders,
    and /etc overlaid by a layer in the work folder."""
    if os.readlink("/proc/self/ns/mnt") == outside:
        raise Failure("not in a mount namespace of its own: the system folders are the machine's")
    for folder in SYSTEM_FOLDERS:
        run([args.mount, "-t", "tmpfs", "tmpfs", folder])
        if os.listdir(folder):
            raise Failure(f"{folder} is not a fresh tmpfs")
    layer = os.path.join(args.work, "etc-layer")
    os.makedirs(os.path.join(layer, "upper"))
    os.makedirs(os.path.join(layer, "work"))
    run([args.mount, "-t", "overlay", "overlay", "-o",
         f"lowerdir=/etc,upperdir={layer}/upper,workdir={layer}/work", "/etc"])


# Where the README's install puts the package's pkg-config and CMake files.
SYSTEM_PKG_CONFIG = "/usr/local/lib/pkgconfig"
SYSTEM_CMAKE_PACKAGE = "/usr/local/lib/cmake/roriravedev"


def without_search_paths():
    """The environment with no folder named for the loader, pkg-config or
    CMake: only the system's own folders can lead to the library."""
    environment = without_library_path()
    for name in ("PKG_CONFIG_PATH", "CMAKE_PREFIX_PATH", "roriravedev_DIR"):
        environment.pop(name, None)
    return environment


def linux_system_inside(args):
    """Runs the README's install block line by line in the package's folder,
    building amount.c with --compiler and the warnings that fail a build,
    and the C++ example's lines, by pkg-config and by CMake, as written.
    Before ldconfig, the program that the block builds first cannot load
    the library; after it, each program spells, with no library path and no
    run path but the CMake build tree's; pkg-config and find_package take
    the files that the block copied into /usr/local/lib."""
    private_system_folders(args, args.in_namespace)
    root = os.path.join(args.work, "package")
    lines = install_block(args)
    builds = [line for line in lines if line.startswith("cc ")]
    if len(builds) != 1:
        raise Failure(f"the install block builds with {len(builds)} cc lines, not one")
    build = builds[0].replace("cc ", f"{args.compiler} {STRICT_C} ", 1)
    program = os.path.join(root, re.search(r"-o (\S+)", build).group(1))
    environment = without_search_paths()
    used = set()
    for line in lines:
        if re.match(r"ldconfig\b", line):
            shell(build, root, env=environment)
            check_not_found(program)
            shell(line, root, env=environment)
        elif line.startswith("cc "):
            shell(build, root, env=environment)
            check_no_run_path(args, program)
        elif line.startswith("c++ "):
            check_system_pkg_config(environment)
            shell(line, root, env=environment)
            check_no_run_path(args, os.path.join(root, re.search(r"-o (\S+)", line).group(1)))
            used.add("pkg-config")
        elif re.match(r"(\./|build/)", line):
            built = line.split()[0]
            invalid = None if os.path.basename(built) == "amount" else LINUX_INVALID
            check_spelling([os.path.join(root, built)], invalid, cwd=root, env=environment)
        else:
            shell(line, root, env=environment)
            if re.match(r"cmake -S ", line):
                check_system_cmake_package(os.path.join(root, re.search(r"-B (\S+)", line)
                                                        .group(1)))
                used.add("find_package")
    if used != {"pkg-config", "find_package"}:
        raise Failure(f"the install block builds through {sorted(used)}, "
                      "not through both pkg-config and find_package")


def check_system_pkg_config(environment):
    """pkg-config finds the package's file in the system's folder, which
    leads to the system's header and library folders."""
    found = {variable: run(["pkg-config", "--variable=" + variable, "roriravedev"],
                           env=environment).stdout.strip()
             for variable in ("pcfiledir", "includedir", "libdir")}
    expected = {"pcfiledir": SYSTEM_PKG_CONFIG, "includedir": "/usr/local/include",
                "libdir": "/usr/local/lib"}
    if {name: os.path.normpath(value) for name, value in found.items()} != expected:
        raise Failure(f"pkg-config found {found}, not {expected}")


def check_system_cmake_package(build):
    """find_package took the package's files in the system's folder, whose
    target names the system's library and header folder."""
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as file:
        found = re.search(r"^roriravedev_DIR:[A-Z]+=(.*)$", file.read(), re.M)
    if not found or os.path.normpath(found.group(1)) != SYSTEM_CMAKE_PACKAGE:
        raise Failure(f"find_package took {found and found.group(1)}, not {SYSTEM_CMAKE_PACKAGE}")


def check_not_found(program):
    """Before ldconfig, the loader does not find the library in
    /usr/local/lib."""
    result = subprocess.run([program, "1"], capture_output=True, text=True,
                            env=without_library_path())
    if (result.returncode == 0 or "error while loading shared libraries: libroriravedev.so.1"
            not in result.stderr):
        raise Failure(f"before ldconfig, {program} exited with {result.returncode} "
                      f"({result.stderr!r}): it should not find the library")


def check_no_run_path(args, program):
    """The program needs the library and names no folder to find it in."""
    dynamic = run([args.readelf, "-d", program]).stdout
    if "(RPATH)" in dynamic or "(RUNPATH)" in dynamic or "[libroriravedev.so.1]" not in dynamic:
        raise Failure(f"{program} has a run path or does not need libroriravedev.so.1:\n{dynamic}")


EMBEDDING_PROJECT = """cmake_minimum_required(VERSION 3.25)
project(embedding LANGUAGES C CXX)
include(FetchContent)
FetchContent_Declare(roriravedev SOURCE_DIR "{roriravedev}" OVERRIDE_FIND_PACKAGE)
FetchContent_MakeAvailable(roriravedev)
if(NOT TARGET roriravedev::roriravedev)
  message(FATAL_ERROR "add_subdirectory gave no roriravedev::roriravedev")
endif()
foreach(target engine_tests export_tests tool_tests oracle_tests spell roriravedev_bench)
  if(TARGET ${{target}})
    message(FATAL_ERROR "the embedded roriravedev defines ${{target}}")
  endif()
endforeach()
add_subdirectory("{host}" cheque)
install(TARGETS cheque)
"""


def check_embedded_build(args, build, program):
    """Only the library was built of the roriravedev inside the host's
    build: no tests, tools, benchmark, nor the static form or the Wine
    runner that serve them, nor what its package alone needs (the stripped
    copy, the MSVC import library); and the host's install holds its own
    program alone."""
    embedded = os.path.join(build, "_deps")
    built = [os.path.relpath(os.path.join(folder, name), embedded)
             for folder, _, names in os.walk(embedded) for name in names
             if re.search(r"((_tests|spell|_bench)(\.exe)?|roriravedev_static\.a|roriravedev\.lib"
                          r"|wine-run)$", name) or os.path.basename(folder) == "shipped"]
    if built:
        raise Failure(f"the embedded roriravedev built {built}")
    stage = os.path.join(args.work, "stage")
    run([args.cmake, "--install", build, "--prefix", stage])
    installed = sorted(os.path.relpath(os.path.join(folder, name), stage)
                       for folder, _, names in os.walk(stage) for name in names)
    if installed != [os.path.join("bin", os.path.basename(program))]:
        raise Failure(f"the host's install holds {installed}")


def check_refused(args, configure):
    """find_package refuses the package of another system, naming the
    package's system, --refused, among the configurations considered."""
    result = subprocess.run(configure, capture_output=True, text=True)
    output = result.stdout + result.stderr
    considered = re.search(r"roriravedevConfig\.cmake, version: \S+ \(([^)]*)\)", output)
    if (result.returncode == 0 or 'configuration file for package "roriravedev"' not in output
            or not considered or args.refused not in considered.group(1)):
        raise Failure(f"find_package took the package for {args.refused}, or refused it "
                      f"without naming {args.refused}:\n{output}")


def cmake_cxx_cross(args):
    """examples/cpp cross-built for Windows by the commands of the
    toolchain file's comment, as written, in a copy of the unpacked package:
    the warnings that fail a build and, unless --shared-runtime, -static
    come through CXXFLAGS and LDFLAGS, which CMake reads when it first
    configures. The program is run where the build put it, beside the DLL
    that the build copied there."""
    root = package_copy(args)
    commands = comment_commands(os.path.join(root, "examples", "cpp", args.toolchain), "cmake ")
    environment = dict(os.environ, CXXFLAGS="-Wall -Wextra -Werror", CMAKE_BUILD_TYPE="Release")
    for name in ("CMAKE_PREFIX_PATH", "roriravedev_DIR", "LDFLAGS"):
        environment.pop(name, None)
    if not args.shared_runtime:
        environment["LDFLAGS"] = "-static"
    for command in commands:
        shell(command, root, env=environment)
    configure = next(command for command in commands if "-DCMAKE_TOOLCHAIN_FILE=" in command)
    build = os.path.join(root, re.search(r"-B (\S+)", configure).group(1))
    check_found_package(build, os.path.join(root, "lib", "cmake", "roriravedev"))
    program = os.path.join(build, "cheque.exe")
    check_cross_program(args, build, program)


def check_found_package(build, package_config):
    """find_package took the package's config folder, package_config."""
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as file:
        found = re.search(r"^roriravedev_DIR:[A-Z]+=(.*)$", file.read(), re.M)
    if not found or os.path.realpath(found.group(1)) != os.path.realpath(package_config):
        raise Failure(f"find_package took {found and found.group(1)}, not {package_config}")


def check_cross_program(args, folder, program):
    """The cross-built cheque.exe imports the DLL's exports, has the DLL
    beside it, needs the toolchain's runtime DLLs only with
    --shared-runtime, spells, and cannot start without the DLL."""
    check_imports(args, program, program_exports("cheque"))
    # The build put the DLL beside the program, as $<TARGET_RUNTIME_DLLS>
    # names it.
    if not os.path.exists(os.path.join(folder, DLL)):
        raise Failure(f"the build put no {DLL} beside {program}")
    runtime = toolchain_runtime(args, program)
    if bool(runtime) != args.shared_runtime:
        raise Failure(f"{program} needs the toolchain's {runtime}")
    check_spelling(args.runner + [program], WINDOWS_INVALID, cwd=folder)
    check_needs_library(args, program)


def cmake_cxx(args):
    if args.toolchain and not args.embed and not args.refused:
        cmake_cxx_cross(args)
        return
    source = os.path.join(args.examples, "cpp")
    build = os.path.join(args.work, "build")
    package_config = os.path.join(args.package, args.libdir, "cmake", "roriravedev")
    configure = [args.cmake, "-B", build, "-DCMAKE_BUILD_TYPE=Release",
                 "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror"]
    if args.toolchain:
        # The toolchain file that the package's examples give.
        configure += ["-DCMAKE_TOOLCHAIN_FILE=" + os.path.join(args.examples, "cpp", args.toolchain)]
        # The toolchain's own runtime is linked in, unless the test is of
        # its DLLs.
        if not args.shared_runtime:
            configure += ["-DCMAKE_EXE_LINKER_FLAGS=-static"]
    if args.embed:
        # The library's source tree inside the host's build, through
        # add_subdirectory; the host's own project finds its target.
        embedding = os.path.join(args.work, "embedding")
        os.makedirs(embedding)
        with open(os.path.join(embedding, "CMakeLists.txt"), "w", encoding="utf-8") as file:
            file.write(EMBEDDING_PROJECT.format(roriravedev=args.embed, host=source))
        configure += ["-S", embedding]
    elif args.toolchain:
        # A cross toolchain looks for packages under its find root only, so
        # the package's config folder is named, as the README says.
        configure += ["-S", source, "-Droriravedev_DIR=" + package_config]
    else:
        configure += ["-S", source, "-DCMAKE_PREFIX_PATH=" + args.package]
    if args.refused:
        check_refused(args, configure)
        return
    run(configure)
    if not args.embed:
        check_found_package(build, package_config)
    run([args.cmake, "--build", build])
    folder = os.path.join(build, "cheque") if args.embed else build
    program = os.path.join(folder, "cheque.exe" if args.toolchain else "cheque")
    if args.embed:
        check_embedded_build(args, build, program)
    if args.toolchain:
        check_cross_program(args, folder, program)
    else:
        # The build tree's run path leads to the library, the package's or
        # the embedded build's.
        check_spelling([program], LINUX_INVALID, env=without_library_path())


OWN_ENTRY_PROJECT = """cmake_minimum_required(VERSION 3.21)
project(own_entry LANGUAGES C)
find_package(roriravedev {version} REQUIRED)
add_executable(own_entry own_entry.c)
target_link_libraries(own_entry PRIVATE roriravedev::roriravedev)
add_custom_command(TARGET own_entry POST_BUILD
  COMMAND ${{CMAKE_COMMAND}} -E copy $<TARGET_RUNTIME_DLLS:own_entry> $<TARGET_FILE_DIR:own_entry>
  COMMAND_EXPAND_LISTS)
file(GENERATE OUTPUT import-library.txt
  CONTENT "$<TARGET_LINKER_FILE_NAME:roriravedev::roriravedev>")
"""

# The program's entry is the one that the linkers, GNU's and MSVC's, take
# for a console program; it returns the process's exit status.
OWN_ENTRY_SOURCE = """#ifdef _WIN64
#define LIBRARY_CALL
#else
#define LIBRARY_CALL __stdcall
#endif
__declspec(dllimport) const char *LIBRARY_CALL RoriravedevVersion(void);

int mainCRTStartup(void) {{
  const char *loaded = RoriravedevVersion();
  const char *expected = "{version}";
  while (*loaded != '\\0' && *loaded == *expected) {{
    ++loaded;
    ++expected;
  }}
  return *loaded == *expected ? 0 : 1;
}}
"""


def cmake_c_own_entry(args):
    """A Windows program with no C runtime, so that a compiler of MSVC's ABI
    links it here without MSVC's libraries, built by CMake against the
    package's target: the import library that the target gives the
    compiler's linker binds the program to the DLL, which it starts with."""
    version = header_version(args.package)
    source, build = os.path.join(args.work, "source"), os.path.join(args.work, "build")
    os.makedirs(source)
    for name, text in (("CMakeLists.txt", OWN_ENTRY_PROJECT), ("own_entry.c", OWN_ENTRY_SOURCE)):
        with open(os.path.join(source, name), "w", encoding="utf-8") as file:
            file.write(text.format(version=version))
    configure = [args.cmake, "-S", source, "-B", build, "-DCMAKE_BUILD_TYPE=Release",
                 "-DCMAKE_SYSTEM_NAME=Windows", "-DCMAKE_C_COMPILER=" + args.compiler,
                 "-DCMAKE_C_FLAGS=-Wall -Wextra -Werror",
                 # Nothing is linked but the program and the import library.
                 "-DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY", "-DCMAKE_C_STANDARD_LIBRARIES=",
                 "-DCMAKE_EXE_LINKER_FLAGS=" + " ".join(["-nostdlib"] + args.linker_flags),
                 "-Droriravedev_DIR=" + os.path.join(args.package, "lib", "cmake", "roriravedev")]
    if args.target:
        configure.append("-DCMAKE_C_COMPILER_TARGET=" + args.target)
    run(configure)
    run([args.cmake, "--build", build])
    with open(os.path.join(build, "import-library.txt"), encoding="utf-8") as file:
        handed = file.read()
    if handed != args.import_library:
        raise Failure(f"the package's target handed over {handed}, not {args.import_library}")
    program = os.path.join(build, "own_entry.exe")
    check_imports(args, program, ["RoriravedevVersion"])
    result = run_program(args.runner + [program], cwd=build)
    if result.returncode != 0:
        raise Failure(f"{program} exited with {result.returncode}: the loaded library's version "
                      f"is not {version}\n{result.stdout}{result.stderr}")
    check_needs_library(args, program)


def pkg_config_cxx(args):
    source = os.path.join(args.examples, "cpp", "cheque.cpp")
    environment = dict(os.environ)
    environment["PKG_CONFIG_PATH"] = os.path.join(args.package, args.libdir, "pkgconfig")
    flags = run(["pkg-config", "--cflags", "--libs", "roriravedev"], env=environment).stdout.split()
    if args.runner:
        # Cross-built for Windows with the toolchain's runtime linked in, and
        # run beside the package's DLL.
        program = os.path.join(args.work, "cheque.exe")
        run([args.compiler, "-Wall", "-Wextra", "-Werror", source] + flags +
            ["-static", "-o", program])
        check_imports(args, program, program_exports("cheque"))
        shutil.copy(os.path.join(args.package, "bin", DLL), args.work)
        check_spelling(args.runner + [program], WINDOWS_INVALID, cwd=args.work)
        return
    program = os.path.join(args.work, "cheque")
    if os.path.abspath(args.examples) != os.path.join(os.path.abspath(args.package), "examples"):
        # An install into a prefix, where the examples lie elsewhere.
        run([args.compiler, "-Wall", "-Wextra", "-Werror", source] + flags + ["-o", program])
        check_spelling([program], LINUX_INVALID,
                       env=with_library_path(os.path.join(args.package, args.libdir)))
        return
    # The unpacked package: the lines of the example's comment as written,
    # from a copy of it; the run path leads the program to the library.
    root = package_copy(args)
    lines = [command_in(source, start) for start in ("export PKG_CONFIG_PATH=", "c++ ",
                                                    "./cheque ")]
    result = shell("\n".join(lines), root)
    if result.stdout.splitlines()[:1] != ["one thousand two hundred thirty-four and 56 / 100"]:
        raise Failure(f"{lines} printed {result.stdout!r}")
    check_spelling([os.path.join(root, "cheque")], LINUX_INVALID)


# What the Python module's float() reads as NaN or infinity, which it
# spells: its package's words() refuses them.
PYTHON_NON_FINITE = ("nan", "inf", "1e999")


def python_host(args):
    root = package_copy(args)
    module = os.path.join(root, "examples", "python", "roriravedev.py")
    environment = without_library_path()
    environment.pop("RORIRAVEDEV_LIBRARY", None)
    # Beside the library, with nothing set.
    beside = shutil.copy(module, os.path.join(root, "lib"))
    check_spelling([sys.executable, beside], LINUX_INVALID, 1, PYTHON_NON_FINITE, env=environment)
    # Where it stands in the package, through its variable, as its
    # docstring runs it; and with the variable naming the file itself.
    line = command_in(module, "RORIRAVEDEV_LIBRARY=lib python3 ").replace(" 1234.56", "")
    line = line.replace(" python3 ", f" {sys.executable} ", 1)
    check_spelling(["/bin/sh", "-c", line + ' "$@"', "python"], LINUX_INVALID, 1, PYTHON_NON_FINITE,
                   cwd=root, env=environment)
    named = dict(environment,
                 RORIRAVEDEV_LIBRARY=os.path.join(root, "lib", "libroriravedev.so.1"))
    check_spelling([sys.executable, module], LINUX_INVALID, 1, PYTHON_NON_FINITE, env=named)
    check_version([sys.executable, module], root, env=named)
    python_values(module, named)
    # Neither, and none that the system loader finds: a message that names
    # the three.
    result = subprocess.run([sys.executable, module, "1"], env=environment, capture_output=True,
                            text=True)
    if result.returncode == 0 or not all(place in result.stderr for place in
                                         ("RORIRAVEDEV_LIBRARY", "libroriravedev.so.1",
                                          "ctypes.util.find_library")):
        raise Failure(f"without the library beside it: {result.returncode} {result.stderr}")


def python_values(module_path, environment):
    """The module's words() given the other values that a Python host holds
    for the exact path (the script passes the str): each amount as a
    Decimal, also in the E notation that str() gives it, and as an int where
    it is whole, spelled or refused as host_amounts.txt says; a str with a
    NUL (which the library would read up to the NUL) and a value of no
    amount's type refused. (The wheel's tests try every type and refusal.)"""
    os.environ["RORIRAVEDEV_LIBRARY"] = environment["RORIRAVEDEV_LIBRARY"]
    spec = importlib.util.spec_from_file_location("roriravedev", module_path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    problems = []
    for amount, _, exact_path in amounts():
        if exact_path == NOT_A_NUMBER:
            continue
        values = [Decimal(amount), Decimal(amount).normalize()]
        if re.fullmatch(r"-?[0-9]+", amount):
            values.append(int(amount))
        for value in values:
            try:
                got = module.words(value)
            except ValueError as refused:
                # The module refuses a Decimal of more decimals than the
                # places itself, before the library.
                got = REFUSED if "decimals for 2 places" in str(refused) else str(refused)
            if got != exact_path:
                problems.append(f"words({value!r}): {got!r}, not {exact_path!r}")
    for value, refusal in (("5\x005", ValueError), (1j, TypeError)):
        try:
            problems.append(f"words({value!r}) gave {module.words(value)!r}")
        except refusal:
            pass
    if problems:
        raise Failure("the Python module:\n" + "\n".join(problems))


def pascal(args):
    root = package_copy(args)
    program = os.path.join(root, "examples", "pascal", "cheque.pas")
    command = command_in(program, "fpc ")
    # -Sew: a warning fails the build, as an error would.
    shell(command.replace("fpc ", f"{args.fpc} -Sew ", 1), root)
    # The run path leads the program to the library.
    cheque = [os.path.join(root, "examples", "pascal", "cheque")]
    check_spelling(cheque, LINUX_INVALID, env=without_library_path())
    check_version(cheque, root, env=without_library_path())
    pascal_calls(args, root)


def pascal_calls(args, root):
    """The unit's ChequeLines, of a text and of a Currency, and
    AmountInWords of each integer type, called by
    wrapper_calls/wrapper_calls.pas, built with the package's unit as
    cheque.pas's command builds it: the header's table of cheque lines, each
    refusal an EChequeLinesRefused of its fault; the integer types by the
    decimal path; and AmountInWords of a real literal, which the build warns
    of as deprecated, naming AmountInWordsOfDouble."""
    units = os.path.join(args.work, "units")
    os.makedirs(units)
    library = os.path.join(root, "lib")
    build = run([args.fpc, "-Fu" + os.path.join(root, "examples", "pascal"), "-FU" + units,
                 "-FE" + args.work, "-Fl" + library, "-k-rpath=" + library,
                 os.path.join(WRAPPER_CALLS, "wrapper_calls.pas")])
    warnings = [line for line in build.stdout.splitlines() if "Warning:" in line]
    if (len(warnings) != 1 or 'Symbol "AmountInWords" is deprecated' not in warnings[0] or
            "AmountInWordsOfDouble" not in warnings[0]):
        raise Failure(f"building wrapper_calls.pas warned {warnings}, not once that "
                      "AmountInWords of a Double is deprecated, naming AmountInWordsOfDouble")
    command = [os.path.join(args.work, "wrapper_calls")]
    options = dict(env=without_library_path())
    faults = {"amount": "cfAmount", "style": "cfStyle", "fit": "cfFit"}
    for mode in ("lines", "currency-lines"):
        check_wrapper_lines(command + [mode], faults, root, **options)
    currency = 922337203685477
    rest = check_whole_amounts(command, {"currency": (-currency, currency),
                                         "integer": (-2**31, 2**31 - 1),
                                         "int64": (-2**63, 2**63 - 1), "uint64": (0, 2**64 - 1)},
                               "double", **options)
    if [line.split("\t")[0] for line in rest] != ["deprecated"]:
        raise Failure(f"wrapper_calls words printed {rest} after the amounts")


def csharp(args):
    root = package_copy(args)
    classes = os.path.join(root, "examples", "csharp", "Roriravedev.cs")
    # mono's own configuration maps kernel32.dll onto its runtime; an empty
    # one leaves every library name as the program gives it.
    config = os.path.join(args.work, "empty-mono.config")
    with open(config, "w", encoding="ascii") as file:
        file.write("<configuration>\n</configuration>\n")
    environment = dict(without_library_path(), MONO_CONFIG=config)
    # The compiler is a mono program that needs the map itself.
    build = command_in(classes, "mcs ").replace("mcs ", f"{args.mcs} ", 1)
    shell(build, root)
    run_line = command_in(classes, "LD_LIBRARY_PATH=lib mono ")
    program = run_line.split()[2]
    command = ["/bin/sh", "-c", f'LD_LIBRARY_PATH=lib {args.mono} {program} "$@"', "cheque"]
    check_spelling(command, LINUX_INVALID, cwd=root, env=environment)
    check_version(command, root, cwd=root, env=environment)
    csharp_calls(args, root, classes, environment)
    csharp_windows_form(args, root, classes)


# The wrappers' calls of every type, beside the examples: the programs of
# wrapper_calls/ that host_tests.py builds with a wrapper of the package.
WRAPPER_CALLS = os.path.join(HERE, "wrapper_calls")
# Whole amounts for the integer types: the rows of host_amounts.txt that are
# whole, then one that no double holds (2^53 + 1), the largest ulong and
# the smallest long.
NO_DOUBLE_HOLDS = "9007199254740993"
WHOLE_AMOUNTS = [NO_DOUBLE_HOLDS, "18446744073709551615", "-9223372036854775808"]


def check_wrapper_lines(command, faults, package, **options):
    """A wrapper's cheque lines, through a program of wrapper_calls/ (its
    command, with its mode) given the rows of the package header's table on
    its standard input, "AMOUNT<TAB>PLACES<TAB>STYLE": for each row, "lines"
    and its lines, or "refused", the fault that the wrapper names for the
    header's kind of refusal (faults) and the explanation, each after a
    tab."""
    examples = header_cheque_examples(package)
    rows = "".join(f"{amount}\t{places}\t{style}\n" for amount, places, style, _ in examples)
    printed = run(command, input=rows, **options).stdout.splitlines()
    expected = ["\t".join(["refused", faults[lines.split(":", 1)[0]], lines])
                if isinstance(lines, str) else "\t".join(["lines"] + lines)
                for _, _, _, lines in examples]
    if printed != expected:
        difference = "\n".join(difflib.unified_diff(expected, printed, "expected", "printed",
                                                   lineterm=""))
        raise Failure(f"{' '.join(command)} gave other cheque lines for the header's table:\n"
                      f"{difference}")


def check_whole_amounts(command, types, double_type, **options):
    """A wrapper's words of whole amounts by each type that holds them,
    through a program of wrapper_calls/ given "words" and the amounts: for
    each amount, lines "TYPE<TAB>words" and "TYPE ansi<TAB>words", for each
    of types, {name: (lowest, highest)}, that holds it, in order, then for
    double_type. The types all give the same words, host_amounts.txt's
    exact path where it has the amount; for NO_DOUBLE_HOLDS the double's
    words differ, so a type that took the double path would show. Returns
    the other lines that the program printed, after the amounts'."""
    exact = {amount: sentence for amount, _, sentence in amounts()}
    whole = [amount for amount in exact if re.fullmatch(r"-?[0-9]+", amount)] + WHOLE_AMOUNTS
    printed = run(command + ["words"] + whole, **options).stdout.splitlines()
    problems = []
    for amount in whole:
        kinds = [name for name, (lowest, highest) in types.items()
                 if lowest <= int(amount) <= highest] + [double_type]
        expected_kinds = [kind + suffix for kind in kinds for suffix in ("", " ansi")]
        block = [line.split("\t", 1) for line in printed[:len(expected_kinds)]]
        printed = printed[len(expected_kinds):]
        if [kind for kind, _ in block] != expected_kinds:
            raise Failure(f"{' '.join(command)} words printed {block} for {amount}, "
                          f"expected the kinds {expected_kinds}")
        words = dict(block)
        sentence = exact.get(amount, words[kinds[0]])
        for kind in expected_kinds[:-2]:
            if words[kind] != sentence:
                problems.append(f"{amount} as {kind}: {words[kind]!r}, not {sentence!r}")
        if amount == NO_DOUBLE_HOLDS and words[double_type] == sentence:
            problems.append(f"{amount} as {double_type} gave the exact words: the test cannot "
                            "tell the paths apart")
    if problems:
        raise Failure(f"{' '.join(command)} words:\n" + "\n".join(problems))
    return printed


def csharp_calls(args, root, classes, environment):
    """Roriravedev.cs's ChequeLines and AmountInWords of each integer type,
    called by wrapper_calls/WrapperCalls.cs, built with the package's
    Roriravedev.cs as its comment builds it: the header's table of cheque
    lines, each refusal a ChequeLinesException of its fault; the integer
    types by the decimal path; and AmountInWords of a double literal, which
    the build warns of, naming AmountInWordsOfDouble."""
    program = os.path.join(args.work, "calls.exe")
    build = run([args.mcs, "-define:RORIRAVEDEV_LINUX", classes,
                 os.path.join(WRAPPER_CALLS, "WrapperCalls.cs"), "-out:" + program])
    warnings = [line for line in (build.stdout + build.stderr).splitlines()
                if re.search(r"warning CS\d+", line)]
    if (len(warnings) != 1 or "CS0618" not in warnings[0] or
            "AmountInWords(double, uint)" not in warnings[0] or
            "AmountInWordsOfDouble" not in warnings[0]):
        raise Failure(f"building WrapperCalls.cs warned {warnings}, not once that "
                      "AmountInWords(double) is obsolete, naming AmountInWordsOfDouble")
    command = [args.mono, program]
    options = dict(cwd=root, env=dict(environment, LD_LIBRARY_PATH=os.path.join(root, "lib")))
    check_wrapper_lines(command + ["lines"], {"amount": "Amount", "style": "Style", "fit": "Fit"},
                        root, **options)
    rest = check_whole_amounts(command, {"decimal": (1 - 2**96, 2**96 - 1),
                                         "int": (-2**31, 2**31 - 1), "long": (-2**63, 2**63 - 1),
                                         "ulong": (0, 2**64 - 1)}, "double", **options)
    if [line.split("\t")[0] for line in rest] != ["obsolete"]:
        raise Failure(f"{program} words printed {rest} after the amounts")


# Where the Windows form of Roriravedev.cs finds the DLL under this 64-bit
# mono: the files beside the program, and whether the form takes one (and
# so goes on to LoadLibraryW, which mono lacks) or names both folders in a
# DllNotFoundException.
WINDOWS_FORM_LAYOUTS = (
    ([], False),
    (["x86/roriravedev.dll"], False),
    (["x64/roriravedev.dll"], True),
    (["roriravedev.dll"], True),
    (["x86/roriravedev.dll", "x64/roriravedev.dll"], True),
)


def csharp_windows_form(args, root, classes):
    """The Windows form, whose calls are kernel32's, cannot spell here; run
    with mono's own configuration, it shows which file it takes for its
    width, the library standing in for the DLL (it is not loaded)."""
    sources = [classes, os.path.join(root, "examples", "csharp", "Cheque.cs")]
    library = os.path.join(root, "lib", "libroriravedev.so.1")
    for number, (files, taken) in enumerate(WINDOWS_FORM_LAYOUTS):
        folder = os.path.join(args.work, f"windows-form-{number}")
        os.makedirs(folder)
        for name in files:
            os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
            shutil.copy(library, os.path.join(folder, name))
        program = os.path.join(folder, "cheque.exe")
        run([args.mcs] + sources + ["-out:" + program])
        result = subprocess.run([args.mono, program, "1"], cwd=folder, capture_output=True,
                                text=True, env=without_library_path())
        went_on = "EntryPointNotFoundException: LoadLibraryW" in result.stderr
        named = ("DllNotFoundException" in result.stderr and
                 "x86\\roriravedev.dll" in result.stderr and
                 "x64\\roriravedev.dll" in result.stderr and
                 os.path.join(folder, "x64") in result.stderr)
        if result.returncode == 0 or went_on != taken or named == taken:
            expected = "LoadLibraryW" if taken else "a DllNotFoundException naming both folders"
            raise Failure(f"the Windows form beside {files or 'nothing'} exited with "
                          f"{result.returncode}, expected {expected}:\n{result.stderr}")


HOSTS = {
    "windows-c": windows_c,
    "linux-c": linux_c,
    "linux-system": linux_system,
    "cmake-cxx": cmake_cxx,
    "cmake-c-own-entry": cmake_c_own_entry,
    "pkg-config-cxx": pkg_config_cxx,
    "python": python_host,
    "pascal": pascal,
    "csharp": csharp,
}


def main():
    argv = sys.argv[1:]
    runner = []
    if "--" in argv:
        runner = argv[argv.index("--") + 1:]
        argv = argv[:argv.index("--")]
    parser = argparse.ArgumentParser()
    parser.add_argument("host", choices=sorted(HOSTS))
    parser.add_argument("--package", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--example", default="amount")
    parser.add_argument("--compiler")
    parser.add_argument("--import-library")
    parser.add_argument("--objdump")
    parser.add_argument("--def-tool")
    parser.add_argument("--llvm-machine")
    parser.add_argument("--link-dll", action="store_true")
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--toolchain")
    parser.add_argument("--embed")
    parser.add_argument("--shared-runtime", action="store_true")
    parser.add_argument("--refused")
    parser.add_argument("--readme-command")
    parser.add_argument("--triple", default="i686-w64-mingw32")
    parser.add_argument("--target")
    parser.add_argument("--linker-flags", action="append", default=[])
    parser.add_argument("--libdir", default="lib")
    parser.add_argument("--examples")
    parser.add_argument("--fpc", default="fpc")
    parser.add_argument("--mcs", default="mcs")
    parser.add_argument("--mono", default="mono")
    parser.add_argument("--readelf", default="readelf")
    parser.add_argument("--unshare", default="unshare")
    parser.add_argument("--mount", default="mount")
    # The mount namespace outside, given to the run of linux-system inside
    # its own namespace, which works in the folder that the run outside
    # made.
    parser.add_argument("--in-namespace", help=argparse.SUPPRESS)
    args = parser.parse_args(argv)
    args.runner = runner
    args.work = os.path.abspath(args.work)
    args.package = os.path.abspath(args.package)
    args.examples = os.path.abspath(args.examples or os.path.join(args.package, "examples"))
    host = HOSTS[args.host]
    if args.in_namespace:
        host = linux_system_inside
    else:
        shutil.rmtree(args.work, ignore_errors=True)
        os.makedirs(args.work)
    try:
        host(args)
    except Failure as failure:
        print(f"{args.host}: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
