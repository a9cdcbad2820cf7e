"""What the built images must show a host: the expected exports, as data.

A new entry point is one line in ENTRY_POINTS; both builds' checks read it.
"""

# The entry points, with their ordinals in roriravedev.dll.
ENTRY_POINTS = [
    ("TranslateNumberToWords", 1),
    ("TranslateNumberToWordsUnicode", 2),
    ("TranslateDecimalToWords", 3),
    ("TranslateDecimalToWordsUnicode", 4),
    ("RoriravedevVersion", 5),
    ("TranslateDecimalToChequeLines", 6),
    ("TranslateDecimalToChequeLinesUnicode", 7),
    ("ExplainChequeLines", 8),
    ("ExplainChequeLinesUnicode", 9),
]
# The bytes of arguments of each, which its stdcall name carries on 32-bit
# x86 (_TranslateNumberToWords@16): a double and two 32-bit integers, a
# pointer and two 32-bit integers, two pointers around a 32-bit integer,
# nothing.
ARGUMENT_BYTES = {
    "TranslateNumberToWords": 16,
    "TranslateNumberToWordsUnicode": 16,
    "TranslateDecimalToWords": 12,
    "TranslateDecimalToWordsUnicode": 12,
    "RoriravedevVersion": 0,
    "TranslateDecimalToChequeLines": 12,
    "TranslateDecimalToChequeLinesUnicode": 12,
    "ExplainChequeLines": 12,
    "ExplainChequeLinesUnicode": 12,
}

# roriravedev.dll
DLL_FILE_NAME = "roriravedev.dll"
# The module name recorded in the export table. Hosts load the file by its
# own name, so nothing else in the build may name this module.
DLL_EXPORT_MODULE_NAME = "ZAREVOROZ.dll"
IMAGE_FILE_MACHINE_I386 = 0x014C
# The 64-bit build of the same library, for 64-bit hosts.
IMAGE_FILE_MACHINE_AMD64 = 0x8664
MACHINES = {"i386": IMAGE_FILE_MACHINE_I386, "x86_64": IMAGE_FILE_MACHINE_AMD64}
# What the DLL imports: KERNEL32.dll alone, nothing of a C runtime (whose
# per-thread data a host thread that never used it would have to allocate
# first, failing under memory pressure).
DLL_IMPORTS = {"kernel32.dll"}
# What a Windows program of ours imports: system DLLs only, never the
# toolchain's own.
PROGRAM_DEFAULT_IMPORTS = {"kernel32.dll", "msvcrt.dll"}
# The DLL's hardening, by pefile's names of the DllCharacteristics bits:
# loaded at a random address (DYNAMIC_BASE, its relocations kept), its data
# never run (NX_COMPAT), and on 64-bit anywhere in the 64-bit address space
# (HIGH_ENTROPY_VA).
DLL_CHARACTERISTICS = {
    "i386": ["IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE", "IMAGE_DLLCHARACTERISTICS_NX_COMPAT"],
    "x86_64": ["IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE", "IMAGE_DLLCHARACTERISTICS_NX_COMPAT",
               "IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA"],
}
# What loading the DLL runs: its own entry, DllMain (by its symbol on each
# machine), and no start-up or exit-time code of a C runtime, so empty
# constructor and destructor lists and none of the runtime calls that such
# code makes.
DLL_ENTRY_SYMBOLS = {"i386": "_DllMain@12", "x86_64": "DllMain"}
CONSTRUCTOR_LISTS = ["__CTOR_LIST__", "__DTOR_LIST__"]
DLL_START_UP_IMPORTS = {"atexit", "_onexit", "__dllonexit", "_initterm", "_amsg_exit"}
# What a Windows program of ours may import, by file name; any program not
# named here gets PROGRAM_DEFAULT_IMPORTS. The export tests read the version resource
# through version.dll, a system DLL; the tests of the header's caller-buffer
# copies, from C99 and from C++98, link the library as a host does.
PROGRAM_IMPORTS = {
    "export_tests.exe": PROGRAM_DEFAULT_IMPORTS | {"version.dll"},
    "caller_buffer_test.exe": PROGRAM_DEFAULT_IMPORTS | {"roriravedev.dll"},
    "header_cxx98_test.exe": PROGRAM_DEFAULT_IMPORTS | {"roriravedev.dll"},
}

# libroriravedev.so
# libroriravedev.so.MAJOR, MAJOR being the project's major version
SO_NAME = "libroriravedev.so.{major}"
# Besides the entry points, the global memory calls that a Linux host needs
# to read and free its result.
SO_SERVICES = [
    "GlobalAlloc",
    "GlobalLock",
    "GlobalUnlock",
    "GlobalFree",
    "GlobalSize",
    "GlobalFlags",
    # The same under the library's own names, for a host whose own Global
    # names are not these.
    "RoriravedevGlobalLock",
    "RoriravedevGlobalUnlock",
    "RoriravedevGlobalFree",
    "RoriravedevGlobalSize",
    "RoriravedevGlobalFlags",
]
# What -fcf-protection puts at the start of every function that an
# indirect call may reach, by the ELF class (byte 4 of the file: 1 for a
# 32-bit library, 2 for a 64-bit one): endbr32, endbr64.
ELF_CLASS_OFFSET = 4
END_BRANCH = {1: bytes.fromhex("f30f1efb"), 2: bytes.fromhex("f30f1efa")}

# The version resource of roriravedev.dll.
VS_FFI_SIGNATURE = 0xFEEF04BD
VS_FFI_STRUCVERSION = 0x00010000
VS_FFI_FILEFLAGSMASK = 0x3F
VOS__WINDOWS32 = 0x00000004
VFT_DLL = 0x00000002
VFT2_UNKNOWN = 0
TRANSLATION = (0x0409, 1252)
STRING_TABLE = "040904E4"
# The string table's keys in their order, with their texts; None where the
# text is ours to choose, VERSION where it is the project's version with a
# fourth number 0.
VERSION = object()
VERSION_STRINGS = [
    ("Comments", ""),
    ("CompanyName", None),
    ("FileDescription", None),
    ("FileVersion", VERSION),
    ("InternalName", "roriravedev"),
    ("LegalCopyright", "Copyright (c) 2026 the roriravedev developers. MIT License."),
    ("LegalTrademarks", ""),
    ("OriginalFilename", "roriravedev.dll"),
    ("ProductName", None),
    ("ProductVersion", VERSION),
]
