#!/usr/bin/env python3
"""Runs the Python lines that the host authors' README shows, as a host
would type them into Python with the package installed: every ```python
block after a <!-- doctest --> marker, in order, in one session, each
result compared with the one that the README gives after it (... stands
for the rest of a line, such as an error value that differs by system).

readme_doctest.py README
"""
import doctest
import re
import sys


def main():
    with open(sys.argv[1], encoding="utf-8") as file:
        text = file.read()
    blocks = re.findall(r"^<!-- doctest -->\n```python\n(.*?)^```$", text, re.M | re.S)
    if not blocks:
        print(f"{sys.argv[1]} shows no Python lines to run", file=sys.stderr)
        return 1
    parser = doctest.DocTestParser()
    runner = doctest.DocTestRunner(optionflags=doctest.ELLIPSIS)
    session = {}
    for number, block in enumerate(blocks, 1):
        test = parser.get_doctest(block, session, f"README block {number}", sys.argv[1], 0)
        runner.run(test, clear_globs=False)
        session = test.globs
    failed, tried = runner.summarize(verbose=False)
    if tried == 0:
        print("no Python line was run", file=sys.stderr)
        return 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
