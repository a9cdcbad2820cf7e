"""Checks roriravedev.dll and the Windows build tree as hosts and their
builds see them: machine, export table, imports, what loading it runs,
version resource, that no import library or other file points at the
export table's module name, and the hardening of the DLL and of the
stripped DLL that ships (SHIPPED_DLL).

usage: check_dll_image.py DLL BUILD_TREE PROGRAMS_DIR i386|x86_64 VERSION SHIPPED_DLL
"""

import os
import re
import struct
import sys

import pefile

import expected_image as want
from check_report import run_checks
from coff_symbols import coff_symbols
from version_resource import parse_node

RT_VERSION = 16
IMAGE_FILE_RELOCS_STRIPPED = 0x0001
IMAGE_FILE_DLL = 0x2000
IMAGE_SCN_MEM_EXECUTE = 0x20000000
IMAGE_DIRECTORY_ENTRY_TLS = 9
# What the build makes for hosts is checked, and not Wine's own state,
# CTest's logs, or the tests' folders: their programs and what the tests make
# as they run (the host tests' builds, each with a library of its own) are
# no host's, and differ with the tests that have run.
NOT_BUILT = {"wineprefix", "Testing", "tests"}


def check_machine(pe, machine):
    failures = []
    if pe.FILE_HEADER.Machine != want.MACHINES[machine]:
        failures.append(f"machine {pe.FILE_HEADER.Machine:#06x}, not {machine}")
    if not pe.FILE_HEADER.Characteristics & IMAGE_FILE_DLL:
        failures.append("not marked as a DLL")
    return failures


def check_exports(pe):
    if not hasattr(pe, "DIRECTORY_ENTRY_EXPORT"):
        return ["no export table"]
    table = pe.DIRECTORY_ENTRY_EXPORT
    failures = []
    module = pe.get_string_at_rva(table.struct.Name).decode("ascii", "replace")
    if module != want.DLL_EXPORT_MODULE_NAME:
        failures.append(f"export table names module {module!r}")
    found = sorted((s.name.decode() if s.name else None, s.ordinal) for s in table.symbols)
    expected = sorted(want.ENTRY_POINTS)
    if found != expected:
        failures.append(f"exports {found}, expected {expected}")
    for symbol in table.symbols:
        label = symbol.name.decode() if symbol.name else f"ordinal {symbol.ordinal}"
        if symbol.forwarder:
            failures.append(f"{label} is forwarded to {symbol.forwarder!r}")
            continue
        section = pe.get_section_by_rva(symbol.address)
        if section is None or not section.Characteristics & IMAGE_SCN_MEM_EXECUTE:
            failures.append(f"{label} is not code (data export?)")
    return failures


def imported_dlls(pe):
    names = []
    for attribute in ("DIRECTORY_ENTRY_IMPORT", "DIRECTORY_ENTRY_DELAY_IMPORT"):
        for entry in getattr(pe, attribute, []):
            names.append(entry.dll.decode("ascii", "replace").lower())
    return names


def check_imports(path, allowed, exactly=False):
    """What the image imports from: within `allowed`, or, `exactly`, all
    of it and nothing else."""
    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories(directories=[
        pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"],
        pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT"],
    ])
    imported = set(imported_dlls(pe))
    extra = sorted(imported - allowed)
    name = os.path.basename(path)
    failures = [f"{name} imports {', '.join(extra)}"] if extra else []
    if exactly and imported != allowed:
        failures.append(f"{name} imports {sorted(imported)}, not exactly {sorted(allowed)}")
    return failures


def check_load_behaviour(pe, machine):
    """Loading the DLL runs its own entry and nothing else: no TLS directory
    (static thread-local data or TLS callbacks, with which a module cannot
    switch off its thread notifications), no constructors or destructors
    (nothing would run them), no exit-time registration (it would run after
    the DLL is gone)."""
    failures = []
    tls = pe.OPTIONAL_HEADER.DATA_DIRECTORY[IMAGE_DIRECTORY_ENTRY_TLS]
    if tls.VirtualAddress or tls.Size:
        failures.append(f"TLS directory at {tls.VirtualAddress:#x}, {tls.Size} bytes")
    symbols = coff_symbols(pe)
    if not symbols:
        return failures + ["no symbol table to find the entry and the constructor lists"]
    entry_name = want.DLL_ENTRY_SYMBOLS[machine]
    section, value = symbols.get(entry_name, (0, 0))
    entry_rva = pe.OPTIONAL_HEADER.AddressOfEntryPoint
    if section < 1 or pe.sections[section - 1].VirtualAddress + value != entry_rva:
        failures.append(f"the entry point {entry_rva:#x} is not {entry_name}")
    word = 8 if machine == "x86_64" else 4
    empty_list = b"\xff" * word + b"\0" * word  # the start marker, then the end marker
    for name in want.CONSTRUCTOR_LISTS:
        section, value = symbols.get(name, (0, 0))
        if section < 1:
            failures.append(f"no {name}")
            continue
        start = pe.sections[section - 1].VirtualAddress + value
        if pe.get_data(start, 2 * word) != empty_list:
            failures.append(f"{name} is not empty")
    imported = {function.name.decode("ascii", "replace")
                for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])
                for function in entry.imports if function.name}
    failures += [f"imports {name}" for name in sorted(imported & want.DLL_START_UP_IMPORTS)]
    return failures


def check_hardening(path, machine):
    pe = pefile.PE(path, fast_load=True)
    name = os.path.basename(os.path.dirname(path)) + "/" + os.path.basename(path)
    characteristics = pe.OPTIONAL_HEADER.DllCharacteristics
    failures = [f"{name} lacks {flag}" for flag in want.DLL_CHARACTERISTICS[machine]
                if not characteristics & pefile.DLL_CHARACTERISTICS[flag]]
    # A 64-bit DLL may need no relocation at all (its code addresses
    # everything from the instruction pointer), but it must not say that it
    # cannot be moved.
    if pe.FILE_HEADER.Characteristics & IMAGE_FILE_RELOCS_STRIPPED:
        failures.append(f"{name} has had its relocations stripped: it cannot be moved")
    return failures


def check_programs(programs_dir):
    programs = sorted(f for f in os.listdir(programs_dir) if f.lower().endswith(".exe"))
    if not programs:
        return [f"no Windows programs in {programs_dir}"]
    failures = []
    for program in programs:
        allowed = want.PROGRAM_IMPORTS.get(program, want.PROGRAM_DEFAULT_IMPORTS)
        failures += check_imports(os.path.join(programs_dir, program), allowed)
    return failures


def built_files(build_tree):
    for directory, subdirectories, files in os.walk(build_tree):
        if directory == build_tree:
            subdirectories[:] = [d for d in subdirectories if d not in NOT_BUILT]
        for name in files:
            path = os.path.join(directory, name)
            if os.path.isfile(path) and not os.path.islink(path):
                yield path


# What may name the export table's module: the list that the DLL is linked
# with (made by cmake/ExportDefinitions.cmake), and the header and the host
# authors' README, which tell hosts not to load it.
MAY_NAME_MODULE = os.path.join("exports", "roriravedev.def")
DOCUMENTS = (".h", ".md")


def check_no_import_library(build_tree, dll):
    """No file but the DLL itself (and its copies) that names the export
    table's module: the import libraries made for hosts name roriravedev.dll,
    and one that names the module would send hosts to a file that does not
    exist."""
    # The name without its extension, in 8-bit and in UTF-16 text, any case.
    stem = os.path.splitext(want.DLL_EXPORT_MODULE_NAME)[0]
    pattern = re.compile(re.escape(stem.encode("ascii")) + b"|" +
                         re.escape(stem.encode("utf-16-le")), re.IGNORECASE)
    with open(dll, "rb") as f:
        image = f.read()
    failures = []
    for path in built_files(build_tree):
        if path.endswith(os.sep + MAY_NAME_MODULE) or path.lower().endswith(DOCUMENTS):
            continue
        try:
            with open(path, "rb") as f:
                content = f.read()
        except FileNotFoundError:  # a temporary file of a test running meanwhile
            continue
        # A copy of the DLL, of this build or an earlier one, is the DLL.
        if os.path.basename(path) == want.DLL_FILE_NAME:
            continue
        if content != image and pattern.search(content):
            failures.append(f"{path} names the export table's module")
    return failures


def check_image_version(pe, version):
    """The PE header's image version: the project's major and minor."""
    found = (pe.OPTIONAL_HEADER.MajorImageVersion, pe.OPTIONAL_HEADER.MinorImageVersion)
    return [] if found == version[:2] else [f"image version {found}, expected {version[:2]}"]


def check_version_resource(pe, version):
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return ["no resources"]
    leaves = [(name.id, leaf)
              for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries if kind.id == RT_VERSION
              for name in kind.directory.entries
              for leaf in name.directory.entries]
    if len(leaves) != 1:
        return [f"{len(leaves)} version resources, expected one"]
    resource_id, leaf = leaves[0]
    failures = [] if resource_id == 1 else [f"version resource id {resource_id}, expected 1"]
    data = pe.get_data(leaf.data.struct.OffsetToData, leaf.data.struct.Size)
    try:
        root, _ = parse_node(data)
        failures += check_version_tree(root, version)
    except (ValueError, struct.error, UnicodeDecodeError) as error:
        failures.append(f"version resource: {error}")
    return failures


def check_version_tree(root, version):
    failures = []
    if root.key != "VS_VERSION_INFO" or len(root.value) != 52:
        return [f"root {root.key!r} with {len(root.value)} bytes of fixed info"]
    (signature, struc_version, file_ms, file_ls, product_ms, product_ls, flags_mask, flags,
     file_os, file_type, file_subtype, _, _) = struct.unpack("<13I", root.value)

    def four_parts(ms, ls):
        return (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)

    fixed = [
        ("signature", signature, want.VS_FFI_SIGNATURE),
        ("structure version", struc_version, want.VS_FFI_STRUCVERSION),
        ("file version", four_parts(file_ms, file_ls), version),
        ("product version", four_parts(product_ms, product_ls), version),
        ("FILEFLAGSMASK", flags_mask, want.VS_FFI_FILEFLAGSMASK),
        ("FILEFLAGS", flags, 0),
        ("FILEOS", file_os, want.VOS__WINDOWS32),
        ("FILETYPE", file_type, want.VFT_DLL),
        ("FILESUBTYPE", file_subtype, want.VFT2_UNKNOWN),
    ]
    failures += [f"{what} {got!r}, expected {expected!r}" for what, got, expected in fixed
                 if got != expected]

    blocks = {child.key: child for child in root.children}
    if sorted(blocks) != ["StringFileInfo", "VarFileInfo"] or len(root.children) != 2:
        return failures + [f"blocks {[c.key for c in root.children]}"]

    tables = blocks["StringFileInfo"].children
    if [t.key for t in tables] != [want.STRING_TABLE]:
        return failures + [f"string tables {[t.key for t in tables]}, expected one {want.STRING_TABLE}"]
    strings = tables[0].children
    keys = [s.key for s in strings]
    expected_keys = [key for key, _ in want.VERSION_STRINGS]
    if keys != expected_keys:
        failures.append(f"string keys {keys}, expected {expected_keys}")
    texts = {s.key: s.text() for s in strings}
    for key, expected in want.VERSION_STRINGS:
        if expected is want.VERSION:
            expected = ".".join(map(str, version))
        if expected is not None and texts.get(key) != expected:
            failures.append(f"{key} {texts.get(key)!r}, expected {expected!r}")

    variables = blocks["VarFileInfo"].children
    translation = struct.pack("<HH", *want.TRANSLATION)
    if ([v.key for v in variables] != ["Translation"] or variables[0].value_type != 0
            or variables[0].value != translation):
        failures.append(f"translation {[(v.key, v.value.hex()) for v in variables]}, "
                        f"expected {translation.hex()}")
    return failures


def main(arguments):
    if len(arguments) != 6 or arguments[3] not in want.MACHINES:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    dll, build_tree, programs_dir, machine = arguments[:4]
    shipped_dll = arguments[5]
    # major.minor.patch, with the resource's fourth number 0
    version = tuple(int(part) for part in arguments[4].split(".")) + (0,)
    dll_name = os.path.basename(dll)
    checks = [("file name", lambda: [] if dll_name == want.DLL_FILE_NAME else [dll_name])]
    pe = pefile.PE(dll)
    checks += [
        ("machine", lambda: check_machine(pe, machine)),
        ("exports", lambda: check_exports(pe)),
        ("DLL imports", lambda: check_imports(dll, want.DLL_IMPORTS, exactly=True)),
        ("load behaviour", lambda: check_load_behaviour(pe, machine)),
        ("program imports", lambda: check_programs(programs_dir)),
        ("no import library", lambda: check_no_import_library(build_tree, dll)),
        ("image version", lambda: check_image_version(pe, version)),
        ("version resource", lambda: check_version_resource(pe, version)),
        ("hardening", lambda: check_hardening(dll, machine) + check_hardening(shipped_dll, machine)),
    ]
    return run_checks(checks)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
