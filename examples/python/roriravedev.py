r"""roriravedev from Python (ctypes): amount_in_words(1234.56) is
'one thousand two hundred thirty-four and 56 / 100'.

The module loads the library from the file or folder that the environment
variable RORIRAVEDEV_LIBRARY names, and otherwise from its own folder: put
roriravedev.py beside roriravedev.dll (Windows) or libroriravedev.so.1
(Linux), or set the variable. On Windows, Python 3.8 and later no longer
search the PATH or the current folder for a DLL that ctypes loads, so the
module gives the DLL's folder to os.add_dll_directory.

As a script it prints each amount of its command line in words, through
the ANSI export and then the UTF-16 export. From the folder of the unpacked
package:
    Linux:    RORIRAVEDEV_LIBRARY=lib python3 examples/python/roriravedev.py 1234.56
    Windows:  set RORIRAVEDEV_LIBRARY=bin
              py examples\python\roriravedev.py 1234.56
"""
import ctypes
import os
import sys

LIBRARY_VARIABLE = "RORIRAVEDEV_LIBRARY"
WINDOWS = sys.platform == "win32"
LIBRARY_FILE = "roriravedev.dll" if WINDOWS else "libroriravedev.so.1"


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
    """The library and the module of the global memory calls."""
    path = _library_path()
    if WINDOWS:
        with os.add_dll_directory(os.path.dirname(path)):
            return ctypes.WinDLL(path), ctypes.WinDLL("kernel32")
    # On Linux the library gives the global memory calls itself.
    library = ctypes.CDLL(path)
    return library, library


_library, _memory = _load()
for _export in (_library.TranslateNumberToWords, _library.TranslateNumberToWordsUnicode):
    _export.argtypes = (ctypes.c_double, ctypes.c_uint32, ctypes.c_uint32)
    _export.restype = ctypes.c_void_p
_memory.GlobalLock.argtypes = (ctypes.c_void_p,)
_memory.GlobalLock.restype = ctypes.c_void_p
_memory.GlobalUnlock.argtypes = (ctypes.c_void_p,)
_memory.GlobalUnlock.restype = ctypes.c_int
_memory.GlobalFree.argtypes = (ctypes.c_void_p,)
_memory.GlobalFree.restype = ctypes.c_void_p
_memory.GlobalSize.argtypes = (ctypes.c_void_p,)
_memory.GlobalSize.restype = ctypes.c_size_t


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


def amount_in_words(amount, places=2):
    """The sentence, through the UTF-16 export. The block is read as UTF-16LE
    bytes, since ctypes.wstring_at reads 4-byte wchar_t on Linux."""
    text = _take_bytes(_library.TranslateNumberToWordsUnicode(amount, places, 0))
    return text[: len(text) // 2 * 2].decode("utf-16-le").split("\0", 1)[0]


def amount_in_words_ansi(amount, places=2):
    """The sentence, through the ANSI export (plain ASCII)."""
    text = _take_bytes(_library.TranslateNumberToWords(amount, places, 0))
    return text.split(b"\0", 1)[0].decode("ascii")


if __name__ == "__main__":
    for argument in sys.argv[1:]:
        print(amount_in_words_ansi(float(argument)))
        print(amount_in_words(float(argument)))
