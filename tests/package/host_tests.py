#!/usr/bin/env python3
"""Builds and runs the host programs of the host authors' README against an
unpacked package, with the code taken from the README itself, so that what
we tell hosts to write is what was run.

Each host program spells the amounts of host_amounts.txt given on its
command line and prints, for each, the sentence of the ANSI export and then
that of the UTF-16 export.

host_tests.py HOST --readme README.md --package DIR --work DIR [options] [-- RUNNER...]

HOST is one of:
  windows-c   a C program for Windows (--snippet c-implicit or c-ordinal),
              compiled with --compiler against the package's header and, with
              --import-library, one of its import libraries; run beside the
              package's DLL through RUNNER (wine). With --def-tool, the import
              library is made from the package's .def by that dlltool (GNU's
              or LLVM's, for --llvm-machine) with the README's command; with
              --link-dll, the program is linked with the DLL itself and must
              name ZAREVOROZ.dll, as the README warns (it is not run).
              --objdump reads what each program imports.
  cmake-cxx   the C++ program, built with CMake through find_package; with
              --toolchain, cross-built for Windows, and run beside the
              package's DLL through RUNNER; with --embed SOURCE, built with
              roriravedev's source tree added to the host's build.
  pkg-config-cxx  the C++ program, built with the flags of pkg-config; with
              RUNNER, cross-built for Windows and run beside the package's DLL.
  (--libdir: the package's library folder, lib unless it was installed with
  another CMAKE_INSTALL_LIBDIR.)
  python      the ctypes module, run as a script.
  pascal      the Pascal unit and program, built with fpc.
"""
import argparse
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DLL = "roriravedev.dll"
EXPORTS = ["TranslateNumberToWords", "TranslateNumberToWordsUnicode"]


class Failure(Exception):
    pass


def snippet(readme, name):
    """The code block that follows <!-- snippet: NAME --> in the README."""
    with open(readme, encoding="utf-8") as file:
        text = file.read()
    found = re.search(r"<!-- snippet: " + re.escape(name) + r" -->\n```[a-z]*\n(.*?)^```$",
                      text, re.S | re.M)
    if not found:
        raise Failure(f"{readme} has no snippet {name}")
    return found.group(1)


def write_snippet(args, name, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write(snippet(args.readme, name))
    return path


def amounts():
    """The amounts and their sentences, from host_amounts.txt."""
    table = []
    with open(os.path.join(HERE, "host_amounts.txt"), encoding="utf-8") as file:
        for line in file:
            if line.strip() and not line.startswith("#"):
                amount, sentence = line.rstrip("\n").split("\t")
                table.append((amount, sentence))
    return table


def run(command, **options):
    result = subprocess.run(command, capture_output=True, text=True, **options)
    if result.returncode != 0:
        raise Failure(f"{' '.join(command)} exited with {result.returncode}\n"
                      f"{result.stdout}{result.stderr}")
    return result


def check_spelling(command, **options):
    """Runs a host program on every amount and compares what it prints."""
    table = amounts()
    result = run(command + [amount for amount, _ in table], **options)
    printed = result.stdout.replace("\r\n", "\n").split("\n")
    expected = [line for _, sentence in table for line in (sentence, sentence)] + [""]
    if printed != expected:
        difference = "\n".join(difflib.unified_diff(expected, printed, "expected", "printed",
                                                   lineterm=""))
        raise Failure(f"{command[0]} printed other sentences:\n{difference}")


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
    if found != expected or any("zarevoroz" in module for module in imports):
        raise Failure(f"{program} imports {imports}; from {DLL} expected {expected}")


def readme_command(args, command):
    """Fails unless the README shows the command, with the tool's bare name."""
    shown = " ".join([re.sub(r"-[0-9]+$", "", os.path.basename(command[0]))] + command[1:])
    with open(args.readme, encoding="utf-8") as file:
        if shown not in file.read():
            raise Failure(f"the README does not show the command {shown!r}")


def own_import_library(args):
    """Makes an import library from the package's .def with --def-tool, as
    the README says, in a folder that holds only the header, the DLL and the
    .def. Returns the folder and the library's file name."""
    folder = os.path.join(args.work, "unpacked")
    for part in ("include", "bin"):
        shutil.copytree(os.path.join(args.package, part), os.path.join(folder, part))
    os.makedirs(os.path.join(folder, "lib"))
    shutil.copy(os.path.join(args.package, "lib", "roriravedev.def"), os.path.join(folder, "lib"))
    if args.llvm_machine:
        library = "roriravedev.lib"
        command = [args.def_tool, "-m", args.llvm_machine, "-k", "-d", "lib/roriravedev.def",
                   "-l", library]
    else:
        library = "libroriravedev.dll.a"
        command = [args.def_tool, "-k", "-d", "lib/roriravedev.def", "-l", library]
    readme_command(args, command)
    run(command, cwd=folder)
    return folder, library


def windows_c(args):
    source = write_snippet(args, args.snippet, os.path.join(args.work, args.snippet + ".c"))
    program = os.path.join(args.work, args.snippet + ".exe")
    command = [args.compiler, "-std=c99", "-Wall", "-Wextra", "-Werror", "-pedantic",
               "-I", os.path.join(args.package, "include"), source, "-o", program]
    library_dir, library = os.path.join(args.package, "lib"), args.import_library
    if args.def_tool:
        library_dir, library = own_import_library(args)
    if args.link_dll:
        # The trap: GNU ld, finding no import library in bin/, links the DLL
        # itself and takes the module name of its export table.
        with tempfile.TemporaryDirectory() as outside_build_tree:
            program = os.path.join(outside_build_tree, "direct.exe")
            run(command[:-2] + ["-L", os.path.join(args.package, "bin"), "-lroriravedev",
                                "-o", program])
            imports = windows_imports(args.objdump, program)
        if list(imports.get("zarevoroz.dll", [])) == [] or DLL in imports:
            raise Failure(f"linked with the DLL itself, the program imports {imports}")
        return
    if library == "libroriravedev.dll.a":
        # As the README has it: GNU ld takes libroriravedev.dll.a first.
        command[-2:-2] = ["-L", library_dir, "-lroriravedev"]
    elif library:
        command.insert(-2, os.path.join(library_dir, library))
    run(command)
    shutil.copy(os.path.join(args.package, "bin", DLL), args.work)

    # Linked implicitly, the program names the file and its undecorated
    # exports; loading at run time, it imports nothing of the library.
    check_imports(args, program, sorted(EXPORTS) if library else None)
    check_spelling(args.runner + [program], cwd=args.work)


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
"""


def cmake_cxx(args):
    source = os.path.join(args.work, "source")
    write_snippet(args, "cmake-project", os.path.join(source, "CMakeLists.txt"))
    write_snippet(args, "cxx-host", os.path.join(source, "cheque.cpp"))
    build = os.path.join(args.work, "build")
    package_config = os.path.join(args.package, args.libdir, "cmake", "roriravedev")
    configure = [args.cmake, "-B", build, "-DCMAKE_BUILD_TYPE=Release",
                 "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror"]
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
        # the package's config folder is named, as the README says. The
        # toolchain's own runtime is linked in: Wine would find no DLL of it.
        configure += ["-S", source, "-DCMAKE_TOOLCHAIN_FILE=" + args.toolchain,
                      "-Droriravedev_DIR=" + package_config, "-DCMAKE_EXE_LINKER_FLAGS=-static"]
    else:
        configure += ["-S", source, "-DCMAKE_PREFIX_PATH=" + args.package]
    run(configure)
    if not args.embed:
        with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as file:
            found = re.search(r"^roriravedev_DIR:[A-Z]+=(.*)$", file.read(), re.M)
        if not found or os.path.realpath(found.group(1)) != os.path.realpath(package_config):
            raise Failure(f"find_package took {found and found.group(1)}, not {package_config}")
    run([args.cmake, "--build", build])
    if args.embed:
        # Only the library was built of roriravedev: no tests, tools,
        # benchmark, nor the static form that serves them.
        built = [name for _, _, names in os.walk(os.path.join(build, "_deps")) for name in names
                 if re.search(r"(_tests|spell|_bench|roriravedev_static\.a)$", name)]
        if built:
            raise Failure(f"the embedded roriravedev built {built}")
        check_spelling([os.path.join(build, "cheque", "cheque")])
    elif args.toolchain:
        program = os.path.join(build, "cheque.exe")
        check_imports(args, program, sorted(EXPORTS))
        shutil.copy(os.path.join(args.package, "bin", DLL), build)
        check_spelling(args.runner + [program], cwd=build)
    else:
        # The build tree's run path leads to the package's library.
        check_spelling([os.path.join(build, "cheque")])


def pkg_config_cxx(args):
    source = write_snippet(args, "cxx-host", os.path.join(args.work, "cheque.cpp"))
    environment = dict(os.environ)
    environment["PKG_CONFIG_PATH"] = os.path.join(args.package, args.libdir, "pkgconfig")
    flags = run(["pkg-config", "--cflags", "--libs", "roriravedev"], env=environment).stdout.split()
    if args.runner:
        # Cross-built for Windows with the toolchain's runtime linked in, and
        # run beside the package's DLL.
        program = os.path.join(args.work, "cheque.exe")
        run([args.compiler, "-Wall", "-Wextra", "-Werror", source] + flags +
            ["-static", "-o", program])
        check_imports(args, program, sorted(EXPORTS))
        shutil.copy(os.path.join(args.package, "bin", DLL), args.work)
        check_spelling(args.runner + [program], cwd=args.work)
        return
    program = os.path.join(args.work, "cheque")
    run([args.compiler, "-Wall", "-Wextra", "-Werror", source] + flags + ["-o", program])
    check_spelling([program], env=with_library_path(os.path.join(args.package, args.libdir)))


def python_host(args):
    module = write_snippet(args, "python-ctypes", os.path.join(args.work, "roriravedev_host.py"))
    check_spelling([sys.executable, module],
                   env=with_library_path(os.path.join(args.package, "lib")))


def pascal(args):
    write_snippet(args, "pascal-unit", os.path.join(args.work, "roriravedev.pas"))
    program = write_snippet(args, "pascal-program", os.path.join(args.work, "cheque.pas"))
    library = os.path.join(args.package, "lib")
    # -Sew: a warning fails the build, as an error would.
    run([args.fpc, "-Sew", "-Fu" + args.work, "-FE" + args.work, "-Fl" + library, program])
    check_spelling([os.path.join(args.work, "cheque")], env=with_library_path(library))


HOSTS = {
    "windows-c": windows_c,
    "cmake-cxx": cmake_cxx,
    "pkg-config-cxx": pkg_config_cxx,
    "python": python_host,
    "pascal": pascal,
}


def main():
    argv = sys.argv[1:]
    runner = []
    if "--" in argv:
        runner = argv[argv.index("--") + 1:]
        argv = argv[:argv.index("--")]
    parser = argparse.ArgumentParser()
    parser.add_argument("host", choices=sorted(HOSTS))
    parser.add_argument("--readme", required=True)
    parser.add_argument("--package", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--snippet")
    parser.add_argument("--compiler")
    parser.add_argument("--import-library")
    parser.add_argument("--objdump")
    parser.add_argument("--def-tool")
    parser.add_argument("--llvm-machine")
    parser.add_argument("--link-dll", action="store_true")
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--toolchain")
    parser.add_argument("--embed")
    parser.add_argument("--libdir", default="lib")
    parser.add_argument("--fpc", default="fpc")
    args = parser.parse_args(argv)
    args.runner = runner
    args.work = os.path.abspath(args.work)
    args.package = os.path.abspath(args.package)
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    try:
        HOSTS[args.host](args)
    except Failure as failure:
        print(f"{args.host}: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
