"""The COFF symbol table that GNU ld leaves in an unstripped PE image."""

import struct

SYMBOL_SIZE = 18


def coff_symbols(pe):
    """{name: (section number, value)} of the image's symbol table; empty
    when the image has none (a stripped one)."""
    data = pe.__data__
    start = pe.FILE_HEADER.PointerToSymbolTable
    count = pe.FILE_HEADER.NumberOfSymbols
    if start == 0 or count == 0:
        return {}
    strings = start + SYMBOL_SIZE * count
    symbols = {}
    index = 0
    while index < count:
        record = data[start + SYMBOL_SIZE * index:start + SYMBOL_SIZE * (index + 1)]
        short_name, value, section, _, _, aux_count = struct.unpack("<8sIhHBB", record)
        if short_name[:4] == b"\0\0\0\0":
            offset = strings + struct.unpack("<I", short_name[4:])[0]
            name = bytes(data[offset:data.find(b"\0", offset)])
        else:
            name = short_name.rstrip(b"\0")
        symbols[name.decode("ascii", "replace")] = (section, value)
        index += 1 + aux_count
    return symbols
