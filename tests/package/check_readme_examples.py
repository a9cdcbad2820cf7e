#!/usr/bin/env python3
"""Checks that the host authors' README shows the example files as they
stand, and that its links lead somewhere:
- each block after <!-- example: PATH --> is the file PATH (relative to the
  README's folder) byte for byte;
- each block after <!-- excerpt: PATH --> is a run of whole lines of that
  file, as it stands;
- each block after <!-- quote: PATH --> is a run of whole lines of the C
  comment of that file (the header), each without the comment's leading
  " * ", so that the README quotes the header's words as they stand;
- each line of a block after <!-- commands: PATH --> is a command that
  PATH's comment gives (the host tests run the commands of the comments);
- every file of the examples folder is linked or quoted;
- every relative link names a file or folder beside the README, and every
  link to #ANCHOR a heading of the README.
The files are what the host tests build and run.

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


def blocks(text, kind):
    """(PATH, the text of its code block, or None) for each
    <!-- KIND: PATH --> marker of text."""
    for marker in re.finditer(r"<!-- " + kind + r": (\S+) -->\n", text):
        block = re.match(r"(`{3,})[a-z]*\n(.*?\n)\1\n", text[marker.end():], re.S)
        yield marker.group(1), block.group(2) if block else None


def comment_text(whole):
    """A C file with its comment lines' leading " * " (or " *") taken
    off."""
    return "".join(re.sub(r"^ \*(?: |$)", "", line) for line in whole.splitlines(True))


def prose(text):
    """The README without its code blocks."""
    return re.sub(r"^```.*?^```", "", text, flags=re.M | re.S)


def heading_anchors(text):
    """The anchors of the README's headings, as the usual Markdown
    renderers make them: lower case, punctuation dropped, spaces as hyphens,
    -1, -2... after a repeated one. Headings inside code blocks are none."""
    anchors, seen = set(), {}
    for heading in re.findall(r"^#{1,6} (.+)$", prose(text), re.M):
        anchor = re.sub(r"[^\w\- ]", "", heading.strip().lower()).replace(" ", "-")
        count = seen.get(anchor, 0)
        seen[anchor] = count + 1
        anchors.add(anchor if count == 0 else f"{anchor}-{count}")
    return anchors


def link_problems(text, root):
    """The links of the README that lead nowhere."""
    problems = []
    anchors = heading_anchors(text)
    for target in re.findall(r"\]\(([^)\s]+)\)", prose(text)):
        if target.startswith("#"):
            if target[1:] not in anchors:
                problems.append(f"the link {target} names no heading")
        elif "://" not in target and not os.path.exists(os.path.join(root, target)):
            problems.append(f"the link {target} names no file")
    return problems


def linked(text):
    """The relative paths that the README links to."""
    return {os.path.normpath(target)
            for target in re.findall(r"\]\(([^)#\s]+)\)", prose(text))}


def main():
    readme, examples = sys.argv[1], sys.argv[2]
    root = os.path.dirname(os.path.abspath(examples))
    if "--update" in sys.argv[3:]:
        update(readme, root)
    with open(readme, encoding="utf-8") as file:
        text = file.read()
    problems = []
    quoted = set()
    for kind, path, block in ([("example",) + found for found in blocks(text, "example")] +
                              [("excerpt",) + found for found in blocks(text, "excerpt")] +
                              [("quote",) + found for found in blocks(text, "quote")] +
                              [("commands",) + found for found in blocks(text, "commands")]):
        full = os.path.join(root, path)
        if block is None:
            problems.append(f"{path}: no code block after its {kind} marker")
            continue
        if not os.path.isfile(full):
            problems.append(f"{path}: quoted, but there is no such file")
            continue
        with open(full, encoding="utf-8") as file:
            whole = file.read()
        if kind == "example":
            if whole != block:
                problems.append(f"{path}: the README's copy differs from the file")
            quoted.add(os.path.normpath(path))
        elif kind == "excerpt" and "\n" + block not in "\n" + whole:
            problems.append(f"{path}: the README's excerpt is not a run of its lines")
        elif kind == "quote" and "\n" + block not in "\n" + comment_text(whole):
            problems.append(f"{path}: the README's quote is not a run of its comment's lines")
        elif kind == "commands":
            problems += [f"{path}: its comment does not give the README's command {line!r}"
                         for line in block.splitlines() if line.strip() and line not in whole]
    shown = quoted | linked(text)
    for folder, _, files in os.walk(examples):
        for name in files:
            path = os.path.relpath(os.path.join(folder, name), root)
            if os.path.normpath(path) not in shown:
                problems.append(f"{path}: neither linked nor quoted in {os.path.basename(readme)}")
    problems += link_problems(text, os.path.dirname(os.path.abspath(readme)))
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
