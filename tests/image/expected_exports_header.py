"""Prints the entry points of expected_image.py as a C++ header, for the
tests that look the exports up as a Windows host does; the build writes it
at configure time.

usage: expected_exports_header.py
"""

import expected_image as want


def main():
    rows = "".join(f'    {{"{name}", {ordinal}}},\n' for name, ordinal in want.ENTRY_POINTS)
    print("// The DLL's exports, written at configure time from\n"
          "// tests/image/expected_image.py: edit that file, not this one.\n"
          "#ifndef RORIRAVEDEV_TESTS_EXPECTED_EXPORTS_H\n"
          "#define RORIRAVEDEV_TESTS_EXPECTED_EXPORTS_H\n"
          "\n"
          "namespace roriravedev::test {\n"
          "\n"
          "struct ExpectedExport {\n"
          "  const char *name;\n"
          "  unsigned short ordinal;\n"
          "};\n"
          "\n"
          "inline constexpr ExpectedExport ExpectedExports[] = {\n"
          f"{rows}"
          "};\n"
          "\n"
          "}  // namespace roriravedev::test\n"
          "\n"
          "#endif")


if __name__ == "__main__":
    main()
