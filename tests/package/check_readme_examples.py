#!/usr/bin/env python3
"""Checks that the host authors' README quotes the example files as they
stand: each block after <!-- example: PATH --> is the file PATH (relative to
the README's folder) byte for byte, and every file of the examples folder is
quoted. The files are what the host tests build and run.

check_readme_examples.py README EXAMPLES_DIR [--update]

--update: first rewrite each quoted block from its file.
"""
import os
import re
import sys


QUOTE = re.compile(r"(<!-- example: (\S+) -->\n(`{3,})[a-z]*\n)(.*?\n)(\3\n)", re.S)


def update(readme, root):
    """Rewrites each quoted block of README from its file."""
    with open(readme, encoding="utf-8") as file:
        text = file.read()

    def quote(found):
        with open(os.path.join(root, found.group(2)), encoding="utf-8") as file:
            return found.group(1) + file.read() + found.group(5)

    with open(readme, "w", encoding="utf-8") as file:
        file.write(QUOTE.sub(quote, text))


def main():
    readme, examples = sys.argv[1], sys.argv[2]
    root = os.path.dirname(os.path.abspath(examples))
    if "--update" in sys.argv[3:]:
        update(readme, root)
    with open(readme, encoding="utf-8") as file:
        text = file.read()
    problems = []
    quoted = set()
    for marker in re.finditer(r"<!-- example: (\S+) -->\n", text):
        path = marker.group(1)
        block = re.match(r"(`{3,})[a-z]*\n(.*?\n)\1\n", text[marker.end():], re.S)
        if not block:
            problems.append(f"{path}: no code block after its marker")
            continue
        full = os.path.join(root, path)
        if not os.path.isfile(full):
            problems.append(f"{path}: quoted, but there is no such file")
            continue
        with open(full, encoding="utf-8") as file:
            if file.read() != block.group(2):
                problems.append(f"{path}: the README's copy differs from the file")
        quoted.add(os.path.normpath(path))
    for folder, _, files in os.walk(examples):
        for name in files:
            path = os.path.relpath(os.path.join(folder, name), root)
            if os.path.normpath(path) not in quoted:
                problems.append(f"{path}: not quoted in {os.path.basename(readme)}")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
