#!/usr/bin/env python3
"""Writes the entry points of expected_image.py as a C++ table, for the
tests that look the exports up as a Windows host does.

usage: write_expected_exports.py HEADER

The header is rewritten only when its text changes, so that a configure run
rebuilds nothing that did not change.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import expected_image  # noqa: E402


def header_text():
    rows = "".join('    {"%s", %d},\n' % (name, ordinal)
                   for name, ordinal in expected_image.ENTRY_POINTS)
    return ("// Written by tests/image/write_expected_exports.py from expected_image.py;\n"
            "// edit that file, not this one.\n"
            "#ifndef RORIRAVEDEV_TESTS_EXPECTED_EXPORTS_H\n"
            "#define RORIRAVEDEV_TESTS_EXPECTED_EXPORTS_H\n\n"
            "namespace roriravedev::test {\n\n"
            "struct ExpectedExport {\n"
            "  const char *name;\n"
            "  unsigned short ordinal;\n"
            "};\n\n"
            "constexpr ExpectedExport kExpectedExports[] = {\n"
            + rows +
            "};\n\n"
            "}  // namespace roriravedev::test\n\n"
            "#endif\n")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    path = sys.argv[1]
    text = header_text()
    try:
        with open(path, encoding="utf-8") as existing:
            if existing.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()
