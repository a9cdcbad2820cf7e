"""Reads a VS_VERSIONINFO resource as its tree of nodes, byte by byte.

Every node is wLength, wValueLength, wType, a UTF-16 key with its
terminator, padding to 32 bits, the value, padding, then its children up to
wLength. For a text node (wType 1) wValueLength counts UTF-16 units, the
terminator included; for a binary node, bytes.
"""

import struct
from dataclasses import dataclass, field


@dataclass
class Node:
    key: str
    value_type: int
    value_length: int
    value: bytes
    children: list = field(default_factory=list)

    def text(self):
        """The value of a text node, which must hold exactly one terminator."""
        if self.value_type != 1:
            raise ValueError(f"{self.key}: not a text value")
        units = self.value.decode("utf-16-le")
        if not units.endswith("\0") or "\0" in units[:-1]:
            raise ValueError(f"{self.key}: text {units!r} is not terminated exactly once")
        return units[:-1]


def _align(offset):
    return (offset + 3) & ~3


def parse_node(data, offset=0):
    """The node at offset and the offset just past it."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
    if length < 6 or offset + length > len(data):
        raise ValueError(f"node at {offset:#x}: bad length {length}")
    end = offset + length
    position = offset + 6
    key_end = position
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
        if key_end >= end:
            raise ValueError(f"node at {offset:#x}: unterminated key")
    key = data[position:key_end].decode("utf-16-le")
    position = _align(key_end + 2)
    value_bytes = value_length * 2 if value_type == 1 else value_length
    value = data[position:position + value_bytes]
    if position + value_bytes > end:
        raise ValueError(f"{key}: value runs past its node")
    node = Node(key, value_type, value_length, value)
    position = _align(position + value_bytes)
    while position < end:
        child, position = parse_node(data, position)
        node.children.append(child)
    return node, _align(end)
