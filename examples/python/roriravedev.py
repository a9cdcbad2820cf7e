r"""roriravedev from Python (ctypes): amount_in_words(Decimal("1234.56")) is
'one thousand two hundred thirty-four and 56 / 100'.

Spell the figures that you print. A Decimal, an int or a str goes to the
decimal exports as text of their grammar ("1234.56"), whose words are read
from its own digits, exactly: a Decimal as format(amount, "f"), since
str(Decimal) can give "1E+3", which the library refuses; an int as its
digits; a str as it is. A float goes to the double exports, which spell its
binary value by their own rounding: amount_in_words(1.005) is
"one and xx / 100". The library refuses (ValueError) an amount with more
non-zero decimals than places: round it first, by your own rule, as you
round the figures that you print (Decimal.quantize).

The module loads the library from the file or folder that the environment
variable RORIRAVEDEV_LIBRARY names, and otherwise from its own folder: put
roriravedev.py beside roriravedev.dll (Windows) or libroriravedev.so.1
(Linux), or set the variable. On Windows, Python 3.8 and later no longer
search the PATH or the current folder for a DLL that ctypes loads, so the
module gives the DLL's folder to os.add_dll_directory.

As a script it prints each amount of its command line in words, with two
decimal places, through the ANSI export and then the UTF-16 export: the
text as it is through the decimal exports, or, after --double, the float
that it reads through the double exports; --version prints the loaded
library's version. An amount that is refused ends it with status 2. From
the folder of the unpacked package:
    Linux:    RORIRAVEDEV_LIBRARY=lib python3 examples/python/roriravedev.py 1234.56
    Windows:  set RORIRAVEDEV_LIBRARY=bin
              py examples\python\roriravedev.py 1234.56
"""
import ctypes
import errno
import os
import sys
from decimal import Decimal

LIBRARY_VARIABLE = "RORIRAVEDEV_LIBRARY"
WINDOWS = sys.platform == "win32"
LIBRARY_FILE = "roriravedev.dll" if WINDOWS else "libroriravedev.so.1"
# The error value of a decimal export that refused the amount, in the
# thread's last error on Windows (ERROR_INVALID_PARAMETER), in errno on
# Linux; with no block, any other is that of no memory
# (ERROR_NOT_ENOUGH_MEMORY, ENOMEM).
ERROR_INVALID = 87 if WINDOWS else errno.EINVAL


def _library_path():
    """The library file: RORIRAVEDEV_LIBRARY's (a file, or the folder that
    holds it), or the one beside this module."""
    path = os.environ.get(LIBRARY_VARIABLE) or os.path.dirname(os.path.abspath(__file__))
    if os.path.isdir(path):
        path = os.path.join(path, LIBRARY_FILE)
    if not os.path.isfile(path):
        raise OSError(f"roriravedev: no {path}; put {LIBRARY_FILE} beside {__file__} "
                      f"or name it (or its folder) in {LIBRARY_VARIABLE}")
    return os.path.abspath(path)


def _load():
    """The library and the module of the global memory calls. ctypes keeps
    its own copy of the error value of each call (use_last_error,
    use_errno), which _library_error reads."""
    path = _library_path()
    if WINDOWS:
        with os.add_dll_directory(os.path.dirname(path)):
            return ctypes.WinDLL(path, use_last_error=True), ctypes.WinDLL("kernel32")
    # On Linux the library gives the global memory calls itself.
    library = ctypes.CDLL(path, use_errno=True)
    return library, library


def _library_error():
    """The error value of the last call into the library on this thread."""
    return ctypes.get_last_error() if WINDOWS else ctypes.get_errno()


_library, _memory = _load()
for _export in (_library.TranslateNumberToWords, _library.TranslateNumberToWordsUnicode):
    _export.argtypes = (ctypes.c_double, ctypes.c_uint32, ctypes.c_uint32)
    _export.restype = ctypes.c_void_p
# The amount as bytes that end in a terminator: 8-bit text, or UTF-16LE
# (ctypes.c_wchar_p would pass 4-byte wchar_t on Linux).
for _export in (_library.TranslateDecimalToWords, _library.TranslateDecimalToWordsUnicode):
    _export.argtypes = (ctypes.c_char_p, ctypes.c_uint32, ctypes.c_uint32)
    _export.restype = ctypes.c_void_p
_library.RoriravedevVersion.argtypes = ()
_library.RoriravedevVersion.restype = ctypes.c_char_p
_memory.GlobalLock.argtypes = (ctypes.c_void_p,)
_memory.GlobalLock.restype = ctypes.c_void_p
_memory.GlobalUnlock.argtypes = (ctypes.c_void_p,)
_memory.GlobalUnlock.restype = ctypes.c_int
_memory.GlobalFree.argtypes = (ctypes.c_void_p,)
_memory.GlobalFree.restype = ctypes.c_void_p
_memory.GlobalSize.argtypes = (ctypes.c_void_p,)
_memory.GlobalSize.restype = ctypes.c_size_t


def library_version():
    """The loaded library's version, "major.minor.patch"."""
    return _library.RoriravedevVersion().decode("ascii")


def _take_bytes(block):
    """The bytes of a result block; the block is freed."""
    if not block:
        raise MemoryError("roriravedev could not allocate the sentence")
    try:
        address = _memory.GlobalLock(block)
        if not address:
            raise MemoryError("roriravedev's result could not be locked")
        try:
            return ctypes.string_at(address, _memory.GlobalSize(block))
        finally:
            _memory.GlobalUnlock(block)
    finally:
        _memory.GlobalFree(block)


def _amount_text(amount):
    """The text that the decimal exports read for a Decimal, an int or a
    str; None for a float, which the double exports take."""
    if isinstance(amount, float):
        return None
    if isinstance(amount, Decimal):
        return format(amount, "f")
    if isinstance(amount, int):
        return str(amount)
    if isinstance(amount, str):
        # The library would stop reading at a NUL and spell what came
        # before it.
        if "\0" in amount:
            raise ValueError(f"roriravedev: the amount {amount!r} holds a NUL")
        return amount
    raise TypeError(f"roriravedev: a {type(amount).__name__} is not an amount: "
                    "pass a Decimal, an int, a str or a float")


def _spell(amount, places, double_export, decimal_export, encoding):
    """The bytes of the block that the export for amount's type gives."""
    text = _amount_text(amount)
    if text is None:
        return _take_bytes(double_export(amount, places, 0))
    # A character that the encoding lacks becomes "?", which is refused.
    block = decimal_export(text.encode(encoding, "replace") + b"\0\0", places, 0)
    if not block:
        error = _library_error()
        if error == ERROR_INVALID:
            raise ValueError(f"roriravedev refused the amount {text!r} for {places} places "
                             f"(error {error})")
        raise MemoryError(f"roriravedev could not allocate the sentence (error {error})")
    return _take_bytes(block)


def amount_in_words(amount, places=2):
    """The sentence, through a UTF-16 export. The block is read as UTF-16LE
    bytes, since ctypes.wstring_at reads 4-byte wchar_t on Linux."""
    text = _spell(amount, places, _library.TranslateNumberToWordsUnicode,
                  _library.TranslateDecimalToWordsUnicode, "utf-16-le")
    return text[: len(text) // 2 * 2].decode("utf-16-le").split("\0", 1)[0]


def amount_in_words_ansi(amount, places=2):
    """The sentence, through an ANSI export (plain ASCII)."""
    text = _spell(amount, places, _library.TranslateNumberToWords,
                  _library.TranslateDecimalToWords, "ascii")
    return text.split(b"\0", 1)[0].decode("ascii")


def _main(arguments):
    """The script: the exit status."""
    if arguments == ["--version"]:
        print(library_version())
        return 0
    as_double = arguments[:1] == ["--double"]
    for argument in arguments[as_double:]:
        try:
            amount = float(argument) if as_double else argument
            print(amount_in_words_ansi(amount))
            print(amount_in_words(amount))
        except ValueError as refused:
            print(f"roriravedev.py: {argument}: {refused}", file=sys.stderr)
            return 2
    return 0


if __name__ == "__main__":
    sys.exit(_main(sys.argv[1:]))
