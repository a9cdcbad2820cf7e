r"""roriravedev from Python (ctypes): words(Decimal("1234.56")) is
'one thousand two hundred thirty-four and 56 / 100'.

    from decimal import Decimal
    import roriravedev
    roriravedev.words(Decimal("1234.56"))

words(amount, places=2) gives the sentence; cheque_lines(amount, places=2,
style="") the lines of a cheque's legal amount, in the header's style
(currency words, case, "only", the field's widths and fill), or in keyword
arguments that make its items:

    roriravedev.cheque_lines(Decimal("1234.56"), unit=("dollar", "dollars"),
                             fraction="slash", case="first")
    -> ['One thousand two hundred thirty-four and 56/100 dollars']

library_version() gives the loaded library's version, and __version__ the
wheel's (a loose copy's is the library's).

Spell the figures that you print: pass a Decimal, an int or a str, whose
words the library reads from its own digits, exactly. A float is a binary
value, spelled by the library's own rounding: words(1.005) is
"one and xx / 100", and cheque_lines() takes none. An amount with digits
other than 0 past the places is refused, with the library's explanation
(ValueError; for cheque_lines() its ChequeRefused, which tells the kind,
"amount", "style" or "fit"): round it first, by your own rule, as you round
the figures that you print (Decimal.quantize).

This file is the package roriravedev of the wheels
(pip install roriravedev-<version>-<tag>.whl), which hold the library
beside it, and also works as a loose module. It loads the library from
the file or folder that the environment variable RORIRAVEDEV_LIBRARY
names when it is set; else from its own folder (roriravedev.dll on
Windows, libroriravedev.so.1 on Linux), where the wheels put it, and on
Windows first from its x64\\ or x86\\ folder, by the process's width, so
that a loose copy can sit beside both DLLs; else
from the system loader's folders (ctypes.util.find_library). It loads a
file by its full path, so Windows' search for DLLs plays no part.

As a script (python -m roriravedev, once the wheel is installed) it prints
each amount of its command line in words, with two decimal places: the
text as it is, or, after --double, the float that it reads; after --style
STYLE, the amount's cheque lines in that style; --version prints the
loaded library's version, and --help its usage (USAGE below).
It exits with status 0 when every amount was spelled, 2 for bad input (no
amount, an unknown option, or an amount that is refused, which ends it)
and 1 when the library could not allocate a sentence. From the folder of the unpacked package:
    Linux:    RORIRAVEDEV_LIBRARY=lib python3 examples/python/roriravedev.py 1234.56
    Windows:  set RORIRAVEDEV_LIBRARY=bin
              py examples\python\roriravedev.py 1234.56
"""
import ctypes
import ctypes.util
import errno
import math
import os
import struct
import sys
from decimal import Decimal

LIBRARY_VARIABLE = "RORIRAVEDEV_LIBRARY"
WINDOWS = sys.platform == "win32"
LIBRARY_FILE = "roriravedev.dll" if WINDOWS else "libroriravedev.so.1"
# The error value of a decimal or cheque-line export that refused the
# amount or the places, in the thread's last error on Windows
# (ERROR_INVALID_PARAMETER), in errno on Linux; of a cheque-line export
# that refused the style (ERROR_INVALID_DATA, EBADMSG) or found that the
# words do not fit the field (ERROR_INSUFFICIENT_BUFFER, ERANGE). With no
# block, any other is that of no memory (ERROR_NOT_ENOUGH_MEMORY, ENOMEM).
ERROR_INVALID = 87 if WINDOWS else errno.EINVAL
ERROR_STYLE = 13 if WINDOWS else errno.EBADMSG
ERROR_NO_FIT = 122 if WINDOWS else errno.ERANGE
# What each error value of a refusal refuses: a ChequeRefused's kind, with
# which the library's explanation starts ("amount: ...").
REFUSAL_KINDS = {ERROR_INVALID: "amount", ERROR_STYLE: "style", ERROR_NO_FIT: "fit"}
# The places that each export takes: the decimal exports refuse more than
# MAX_DECIMAL_PLACES, the header's RORIRAVEDEV_MAX_PLACES; the double exports
# read a 32-bit unsigned count (above MAX_DECIMAL_PLACES acts as it).
MAX_DECIMAL_PLACES = 10
MAX_DOUBLE_PLACES = 2**32 - 1
# The digits of a whole part that the decimal exports spell, leading zeros
# not counted: the header's RORIRAVEDEV_MAX_WHOLE_DIGITS.
MAX_WHOLE_DIGITS = 39
# What a library file's header says it is made for: the machine field of a
# Windows image, the class byte of an ELF file.
PE_WIDTHS = {0x014C: 32, 0x8664: 64}
ELF_WIDTHS = {1: 32, 2: 64}
# The Windows package and wheel of each width.
WINDOWS_PACKAGES = {32: "the win32 package (or the win32 wheel)",
                    64: "the win64 package (or the win_amd64 wheel)"}


def _made_for(path):
    """("Windows" or "ELF", its width in bits) of the library file at path,
    from its header; None when it is neither or cannot be read."""
    try:
        with open(path, "rb") as file:
            head = file.read(4096)
    except OSError:
        return None
    if head[:4] == b"\x7fELF" and len(head) > 4 and head[4] in ELF_WIDTHS:
        return "ELF", ELF_WIDTHS[head[4]]
    if head[:2] == b"MZ" and len(head) >= 64:
        at = struct.unpack_from("<I", head, 60)[0]
        if head[at:at + 4] == b"PE\0\0" and len(head) >= at + 6:
            width = PE_WIDTHS.get(struct.unpack_from("<H", head, at + 4)[0])
            if width:
                return "Windows", width
    return None


def _wrong_kind(path, windows=WINDOWS, bits=struct.calcsize("P") * 8):
    """Why the file at path cannot serve this process (a Windows one when
    windows is true, of that many bits): the width or system that its
    header names; "" when it names this process's own, or nothing."""
    made = _made_for(path)
    own = ("Windows" if windows else "ELF", bits)
    if made is None or made == own:
        return ""
    if made[0] == "Windows" and windows:
        return (f"it is the {made[1]}-bit DLL, and this Python is {bits}-bit: "
                f"take the DLL of {WINDOWS_PACKAGES[bits]}; ")
    kind = "a Windows DLL" if made[0] == "Windows" else "an ELF library"
    return (f"it is {kind} of {made[1]} bits, and this is a {bits}-bit "
            f"{'Windows' if windows else 'Linux'} Python; ")


def _open(path):
    """The library at path (a full path, or a name for the system loader)
    and the module of the global memory calls. ctypes keeps its own copy
    of the error value of each call (use_last_error, use_errno), which
    _library_error reads."""
    try:
        if WINDOWS:
            return ctypes.WinDLL(path, use_last_error=True), ctypes.WinDLL("kernel32")
        # On Linux the library gives the global memory calls itself.
        library = ctypes.CDLL(path, use_errno=True)
        return library, library
    except OSError as failure:
        raise OSError(f"roriravedev: cannot load {path}: {_wrong_kind(path)}{failure}") from None


def _load():
    """The library that RORIRAVEDEV_LIBRARY names (a file, or the folder
    that holds it); else the one beside this file; else the one that the
    system loader finds."""
    named = os.environ.get(LIBRARY_VARIABLE)
    if named:
        path = os.path.join(named, LIBRARY_FILE) if os.path.isdir(named) else named
        if not os.path.isfile(path):
            raise OSError(f"roriravedev: {LIBRARY_VARIABLE} is {named!r}, and there is no {path}")
        return _open(os.path.abspath(path))
    folder = os.path.dirname(os.path.abspath(__file__))
    candidates = _beside(folder)
    for path in candidates:
        if os.path.isfile(path):
            return _open(path)
    found = ctypes.util.find_library("roriravedev")
    if found:
        return _open(found)
    raise OSError(f"roriravedev: no library: {LIBRARY_VARIABLE} is not set, there is no "
                  f"{' nor '.join(candidates)}, and the system loader finds no roriravedev "
                  "(ctypes.util.find_library)")


def _beside(folder, windows=WINDOWS, bits=struct.calcsize("P") * 8):
    """Where the library may lie beside this module, in the order tried: on
    Windows the DLL of the process's own width in x64\\ or x86\\ (both widths
    can lie beside one host so), then the one in the folder itself; on
    Linux the one in the folder."""
    if not windows:
        return [os.path.join(folder, LIBRARY_FILE)]
    own = "x64" if bits == 64 else "x86"
    return [os.path.join(folder, own, LIBRARY_FILE), os.path.join(folder, LIBRARY_FILE)]


# The calls that this module makes, with their C types: (name, argument
# types, result type).
LIBRARY_CALLS = [
    ("TranslateNumberToWordsUnicode", (ctypes.c_double, ctypes.c_uint32, ctypes.c_uint32),
     ctypes.c_void_p),
    # The amount as UTF-16LE bytes that end in a terminator
    # (ctypes.c_wchar_p would pass 4-byte wchar_t on Linux).
    ("TranslateDecimalToWordsUnicode", (ctypes.c_char_p, ctypes.c_uint32, ctypes.c_uint32),
     ctypes.c_void_p),
    ("RoriravedevVersion", (), ctypes.c_char_p),
    # The amount and the style as UTF-16LE bytes too; a null style (None)
    # is the default one, and explains the decimal exports' refusals.
    ("TranslateDecimalToChequeLinesUnicode",
     (ctypes.c_char_p, ctypes.c_uint32, ctypes.c_char_p), ctypes.c_void_p),
    ("ExplainChequeLinesUnicode", (ctypes.c_char_p, ctypes.c_uint32, ctypes.c_char_p),
     ctypes.c_void_p),
]
MEMORY_CALLS = [
    ("GlobalLock", (ctypes.c_void_p,), ctypes.c_void_p),
    ("GlobalUnlock", (ctypes.c_void_p,), ctypes.c_int),
    ("GlobalFree", (ctypes.c_void_p,), ctypes.c_void_p),
    ("GlobalSize", (ctypes.c_void_p,), ctypes.c_size_t),
]


def _bind(library, memory):
    """Gives each call its C types."""
    for module, calls in ((library, LIBRARY_CALLS), (memory, MEMORY_CALLS)):
        for name, argtypes, restype in calls:
            try:
                call = getattr(module, name)
            except AttributeError:
                raise OSError(f"roriravedev: {library._name} has no {name}: "
                              "this module needs roriravedev 1.2 or later") from None
            call.argtypes, call.restype = argtypes, restype


_library, _memory = _load()
_bind(_library, _memory)


def _library_error():
    """The error value of the last call into the library on this thread."""
    return ctypes.get_last_error() if WINDOWS else ctypes.get_errno()


def _clear_library_error():
    if WINDOWS:
        ctypes.set_last_error(0)
    else:
        ctypes.set_errno(0)


def library_version():
    """The loaded library's version, "major.minor.patch"."""
    return _library.RoriravedevVersion().decode("ascii")


def _release():
    """This module's version: the one that its wheel's build wrote beside
    it; a loose copy, which has none, gives the loaded library's."""
    try:
        from ._release import RORIRAVEDEV_VERSION  # pylint: disable=import-outside-toplevel
    except ImportError:
        return library_version()
    return RORIRAVEDEV_VERSION


__version__ = _release()


def _sentence(block):
    """The text of a UTF-16 result block, read as UTF-16LE bytes (since
    ctypes.wstring_at reads 4-byte wchar_t on Linux); the block is freed."""
    if not block:
        raise MemoryError("roriravedev could not allocate the sentence")
    try:
        address = _memory.GlobalLock(block)
        if not address:
            raise MemoryError("roriravedev's result could not be locked")
        try:
            text = ctypes.string_at(address, _memory.GlobalSize(block))
        finally:
            _memory.GlobalUnlock(block)
    finally:
        _memory.GlobalFree(block)
    return text[: len(text) // 2 * 2].decode("utf-16-le").split("\0", 1)[0]


def _utf16(text):
    """text as UTF-16LE bytes that end in a terminator; a lone surrogate
    goes as it is, and the library refuses it."""
    return text.encode("utf-16-le", "surrogatepass") + b"\0\0"


def _explanation(kind, amount, places, style):
    """The library's explanation (ExplainChequeLinesUnicode, of the same
    UTF-16LE arguments as the call that it refused with kind's error
    value), which starts with kind and ": "; where it gives none that does,
    this module's text of kind that says so."""
    block = _library.ExplainChequeLinesUnicode(amount, places, style)
    if not block:
        return f"{kind}: the library could not allocate its explanation"
    return _explained(kind, _sentence(block))


def _explained(kind, explanation):
    """The explanation of a refusal of kind: the library's, when it tells
    that kind."""
    if explanation.startswith(kind + ": "):
        return explanation
    if not explanation:
        return f"{kind}: refused, and the library gives no explanation"
    return f"{kind}: refused, though the library explains {explanation!r}"


# The amount's faults that the module tells itself, in the library's
# words (its explanations' after "amount: ").
TOO_MANY_DIGITS = f"more than {MAX_WHOLE_DIGITS} digits"
NOT_AN_AMOUNT = "not an amount"


def _counted(count, thing):
    """"1 place", "2 places", as the library's explanations count."""
    return f"{count} {thing}" if count == 1 else f"{count} {thing}s"


def _amount_text(amount, places):
    """(the text, None) that the decimal and cheque-line exports take for a
    Decimal, an int or a str, with places from 0 to 10; or (None, the
    fault) for an amount that the module refuses itself, as the library
    words it. A Decimal goes in fixed point without its trailing zeros,
    decided from its digits and exponent before any text is written: its
    str() can give "1E+3", which the library refuses, and format(amount,
    "f") would write out all the zeros of a huge exponent. An int goes as
    its digits, a str as it is, but for a NUL, up to which the library
    would read."""
    if isinstance(amount, Decimal):
        if not amount.is_finite():
            return None, NOT_AN_AMOUNT
        if amount.is_zero():
            return ("-0" if amount.is_signed() else "0"), None
        if amount.adjusted() >= MAX_WHOLE_DIGITS:
            return None, TOO_MANY_DIGITS
        sign, digits, exponent = amount.as_tuple()
        # The digits as bytes, which strip their zeros at C speed. Without
        # the trailing zeros at most 39 whole digits remain, and the last
        # digit is not 0.
        figures = bytes(digits).rstrip(b"\0")
        exponent += len(digits) - len(figures)
        if exponent < -places:
            # The library stops at the first digit other than 0 past the
            # places, and tells its place after the point.
            start = max(0, len(figures) + exponent + places)
            past = figures[start:]
            place = start + len(past) - len(past.lstrip(b"\0")) + 1 - len(figures) - exponent
            return None, f"{_counted(place, 'decimal')} for {_counted(places, 'place')}"
        return format(Decimal((sign, digits[:len(figures)], exponent)), "f"), None
    if isinstance(amount, int):
        # Refused before str(), which refuses the longest ints itself.
        if abs(amount) >= 10**MAX_WHOLE_DIGITS:
            return None, TOO_MANY_DIGITS
        return str(int(amount)), None
    if "\0" in amount:
        return None, f"{NOT_AN_AMOUNT} (it holds a NUL)"
    return amount, None


def _shown(amount):
    """The amount as a refusal shows it: a str by its repr, a Decimal as
    Decimal('...'), a long one by its start; an int by its digits, or past
    39 digits by its size (str() refuses the longest)."""
    if isinstance(amount, int):
        if abs(amount) >= 10**MAX_WHOLE_DIGITS:
            return f"(an int of {amount.bit_length()} bits)"
        return str(int(amount))
    text = str(amount)
    shown = repr(text if len(text) <= 60 else text[:40] + "...")
    return f"Decimal({shown})" if isinstance(amount, Decimal) else shown


def _refused(amount, places, reason):
    """words()' ValueError of amount refused with places."""
    return ValueError(f"roriravedev refused the amount {_shown(amount)} with {places} places: "
                      f"{reason}")


def _places_are_an_int(places):
    """places, which must be an int (not a bool)."""
    if isinstance(places, bool) or not isinstance(places, int):
        raise TypeError(f"roriravedev: places must be an int, not {type(places).__name__}")


def _an_amount(amount, types):
    """amount, which must be a Decimal, an int or a str (not a bool); types
    names what the function takes."""
    if isinstance(amount, bool) or not isinstance(amount, (Decimal, int, str)):
        raise TypeError(f"roriravedev: a {type(amount).__name__} is not an amount: pass {types}")


def _within(places, most):
    """places, which must be from 0 to most."""
    if not 0 <= places <= most:
        raise ValueError(f"roriravedev: places must be from 0 to {most} for this amount, "
                         f"not {places}")
    return places


def words(amount, places=2):
    """The sentence of amount with places decimal places, through the UTF-16
    exports.

    A Decimal, an int or a str goes to TranslateDecimalToWordsUnicode as
    decimal text, which the library reads digit by digit: the words are
    those of the figures that you print. A Decimal goes in fixed point
    without its trailing zeros (Decimal("1.500") as "1.5", spelled with 2
    places as 1.50). places: an int from 0 to 10.

    A float goes to TranslateNumberToWordsUnicode, the double export,
    which spells the float's own binary value by the library's rounding,
    as every host that passes the same double gets it. The decimal export
    would need a text, and none is the float's: repr(1.005) names a number
    that the float is not (it is 1.00499999999999989...), and its exact
    digits run past any places. places: an int from 0 to 4294967295
    (above 10 acts as 10).

    Raises TypeError for an amount of another type (bool included) or
    places that is not an int (or is a bool); ValueError for a float NaN
    or infinity, for places out of range, and for an amount that the
    library refuses, with the library's explanation ("3 decimals for 2
    places", "not an amount", "more than 39 digits") and its error value.
    The module tells an int's or a Decimal's faults itself, in the same
    words and without an error value: more than 39 digits before the
    point, digits other than 0 past the places (both at once from a
    Decimal's digits and exponent, however large its exponent), a Decimal
    NaN or infinity; and a str with a NUL, up to which the library would
    read. MemoryError only when the library could not allocate the
    sentence.
    """
    _places_are_an_int(places)
    if isinstance(amount, float):
        if not math.isfinite(amount):
            raise ValueError(f"roriravedev: no cheque carries the amount {amount}")
        return _sentence(_library.TranslateNumberToWordsUnicode(
            amount, _within(places, MAX_DOUBLE_PLACES), 0))
    _an_amount(amount, "a Decimal, an int, a str or a float")
    text, fault = _amount_text(amount, _within(places, MAX_DECIMAL_PLACES))
    if fault:
        raise _refused(amount, places, fault)
    encoded = _utf16(text)
    _clear_library_error()
    block = _library.TranslateDecimalToWordsUnicode(encoded, places, 0)
    if not block:
        error = _library_error()
        if error == ERROR_INVALID:
            # The explanation of the null style is the decimal exports'.
            reason = _explanation("amount", encoded, places, None)[len("amount: "):]
            raise _refused(amount, places, f"{reason} (error {error})")
        raise MemoryError(f"roriravedev could not allocate the sentence (error {error})")
    return _sentence(block)


class ChequeRefused(ValueError):
    """cheque_lines()' refusal of its arguments. kind: "amount" (the
    amount or the places), "style" or "fit", as the error value of the
    refused call says; explanation: the library's, which starts with the
    kind and ": " ('fit: "seventy-seven" is longer than line 1 (12
    characters)'); error: that error value, or None where the module
    refused the amount before the call, in the library's words."""

    def __init__(self, message, kind, explanation, error=None):
        super().__init__(message)
        self.kind, self.explanation, self.error = kind, explanation, error

    def __reduce__(self):
        return type(self), (self.args[0], self.kind, self.explanation, self.error)


def _cheque_refused(amount, places, kind, explanation, error=None):
    """The ChequeRefused of amount with places."""
    shown = f"roriravedev refused the cheque lines of {_shown(amount)} with {places} places"
    message = f"{shown}: {explanation}" + ("" if error is None else f" (error {error})")
    return ChequeRefused(message, kind, explanation, error)


# What each of cheque_lines()' keyword arguments takes, in the order of the
# header's keys, which are their names (but for "and", a word that Python
# keeps for itself: the argument and_).
STYLE_KEYWORDS = {
    "case": "a str", "unit": "a str or a (singular, plural) pair of str",
    "minor": "a str or a (singular, plural) pair of str", "prefix": "a str",
    "fraction": "a str", "zero": "a str", "only": "True or False",
    "width": "a str, an int or a sequence of ints", "fill": "a str", "and": "a str",
    "groups": "a str",
}


def _style_item(key, value):
    """The style's item of a keyword argument, as written: a str after
    "key=", a pair of forms joined by "/", widths by ","; only=True the
    bare key. None for no item (None, or only=False)."""
    if value is None:
        return None
    if key == "only":
        if isinstance(value, bool):
            return key if value else None
    elif isinstance(value, str):
        return f"{key}={value}"
    elif key == "width" and isinstance(value, int) and not isinstance(value, bool):
        return f"{key}={int(value)}"
    elif isinstance(value, (tuple, list)):
        if key == "width" and all(isinstance(n, int) and not isinstance(n, bool) for n in value):
            return f"{key}={','.join(str(int(n)) for n in value)}"
        if key in ("unit", "minor") and all(isinstance(form, str) for form in value):
            return f"{key}={'/'.join(value)}"
    argument = "and_" if key == "and" else key
    raise TypeError(f"roriravedev: {argument} takes {STYLE_KEYWORDS[key]}, not {value!r}")


def _style_text(style, keywords):
    """The style, "" for a null one, with the items of the keyword
    arguments after its own."""
    if style is None:
        style = ""
    if not isinstance(style, str):
        raise TypeError(f"roriravedev: the style must be a str, not {type(style).__name__}")
    items = [style] if style else []
    for key in STYLE_KEYWORDS:
        item = _style_item(key, keywords[key])
        if item is not None:
            items.append(item)
    return ";".join(items)


def cheque_lines(amount, places=2, style="", *, case=None, unit=None, minor=None, prefix=None,
                 fraction=None, zero=None, only=False, width=None, fill=None, and_=None,
                 groups=None):
    """The legal-amount line of a cheque: the list of its lines (one for
    each of the field's widths, one without "width"), amount with places
    decimal places in the words, case and lines of the style, through
    TranslateDecimalToChequeLinesUnicode.

    amount: a Decimal, an int or a str, passed as words() passes it; no
    float, since a cheque's line is spelled from its figures (a negative
    amount is refused by the library). places: an int from 0 to 10.
    style: the header's ("The cheque line"): "key=value" items and the
    bare key "only", separated by ";"; "" or None for the default style,
    whose one line is words()' sentence. Each keyword argument but None
    adds one item, after the style's, as written: a str after the key and
    "=" ("case=first"), a (singular, plural) pair of unit or minor joined
    by "/" ("unit=dollar/dollars"), an int or a sequence of ints of width
    by "," ("width=30,40"); only=True the bare key "only"; and_ gives the
    key "and" ("and" itself is a word of Python's). The library reads them
    all, and refuses a key given twice.

        cheque_lines("1234.56", unit=("dollar", "dollars"), fraction="slash",
                     case="first", width=(30, 40), fill="*")
        -> ['One thousand two hundred******',
            'thirty-four and 56/100 dollars**********']
        cheque_lines("1005", 0, and_="british", groups="indian")
        -> ['one thousand and five']

    Raises ChequeRefused (a ValueError) when the library refuses the
    call or would: its kind is "amount", "style" or "fit", its
    explanation the library's ('style: "fill" needs "width"'). The module
    tells an int's or a Decimal's faults itself, as words() does and in
    the library's words ("amount: 3 decimals for 2 places", "amount: more
    than 39 digits", "amount: not an amount"), and a NUL, up to which the
    library would read: in the amount ("amount: not an amount (it holds a
    NUL)"), or in the style ("style: it holds a NUL") once the library
    has taken the amount. TypeError for a float, a bool or another type of
    amount, for places that is not an int and for a style or a keyword's
    value of another type; ValueError for places out of range;
    MemoryError only when the library could not allocate the lines.
    """
    _places_are_an_int(places)
    if isinstance(amount, float):
        raise TypeError("roriravedev: a cheque's line is spelled from its figures, not from a "
                        "binary float: pass the Decimal or the str of the figures that you print")
    _an_amount(amount, "a Decimal, an int or a str")
    style = _style_text(style, {"case": case, "unit": unit, "minor": minor, "prefix": prefix,
                                "fraction": fraction, "zero": zero, "only": only,
                                "width": width, "fill": fill, "and": and_, "groups": groups})
    text, fault = _amount_text(amount, _within(places, MAX_DECIMAL_PLACES))
    if fault:
        raise _cheque_refused(amount, places, "amount", f"amount: {fault}")
    # The library would read the style up to a NUL: the call is made with
    # the null style then, so that the amount's faults still come first.
    nul = "\0" in style
    arguments = (_utf16(text), places, None if nul else _utf16(style))
    _clear_library_error()
    block = _library.TranslateDecimalToChequeLinesUnicode(*arguments)
    if not block:
        error = _library_error()
        kind = REFUSAL_KINDS.get(error)
        if kind is None:
            raise MemoryError(f"roriravedev could not allocate the cheque's lines (error {error})")
        raise _cheque_refused(amount, places, kind, _explanation(kind, *arguments), error)
    if nul:
        _memory.GlobalFree(block)
        raise _cheque_refused(amount, places, "style", "style: it holds a NUL")
    return _sentence(block).split("\r\n")


USAGE = """usage: python -m roriravedev [--double | --style STYLE] [--version] [--help] [--]
       AMOUNT...
Prints each AMOUNT in words, cheque style, with 2 decimal places: the text as
it is, through TranslateDecimalToWordsUnicode.
  --double       read each AMOUNT as a float and pass that, through
                 TranslateNumberToWordsUnicode
  --style STYLE  print the cheque's lines of each AMOUNT in STYLE (the
                 header's "key=value;...", as cheque_lines() takes it), one
                 output line each, through TranslateDecimalToChequeLinesUnicode
  --version      print the loaded library's version and exit
  --help         print this and exit
  --             end of options: what follows is AMOUNT...
An amount that is not a number, or that the library refuses (or whose lines
it refuses), ends the run.
Exit status: 0 all spelled, 1 the library could not allocate a sentence,
2 bad input."""

# The script's exit statuses, those of the package's spell program.
ALL_SPELLED, NO_SENTENCE, BAD_INPUT = 0, 1, 2


def _bad_input(problem):
    print(f"roriravedev: {problem}\n{USAGE}", file=sys.stderr)
    return BAD_INPUT


def _main(arguments):
    """The script: the exit status. Options start with "--" and come
    first, so that "-5" is an amount; "--" ends them."""
    as_double, style = False, None
    while arguments and arguments[0].startswith("--"):
        option, arguments = arguments[0], arguments[1:]
        if option == "--":
            break
        if option == "--help":
            print(USAGE)
            return ALL_SPELLED
        if option == "--version":
            print(library_version())
            return ALL_SPELLED
        if option == "--double":
            as_double = True
        elif option == "--style":
            if not arguments:
                return _bad_input("--style needs a STYLE")
            style, arguments = arguments[0], arguments[1:]
        else:
            return _bad_input(f"unknown option {option}")
    if as_double and style is not None:
        return _bad_input("--double and --style do not go together")
    if not arguments:
        return _bad_input("no amount")
    for argument in arguments:
        try:
            amount = float(argument) if as_double else argument
        except ValueError:
            print(f"roriravedev: not a number: {argument}", file=sys.stderr)
            return BAD_INPUT
        try:
            print(words(amount) if style is None else "\n".join(cheque_lines(amount, 2, style)))
        except ValueError as refused:
            print(refused, file=sys.stderr)
            return BAD_INPUT
        except MemoryError as no_memory:
            print(no_memory, file=sys.stderr)
            return NO_SENTENCE
    return ALL_SPELLED


if __name__ == "__main__":
    sys.exit(_main(sys.argv[1:]))
