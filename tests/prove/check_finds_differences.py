"""prove against the faulty library: it must name each of the four spoiled
amounts, in the order of the plan, and exit 1.

    check_finds_differences.py PROGRAM...   (the command that runs prove)
"""
import subprocess
import sys

EXPECTED_SUMMARY = "prove: 115 amounts, 4 differ,"
EXPECTED_DIFFERENCES = [
    ("with 2 places (k = 7, negated), wide export", "negative zero and 07 / 100",
     "<null handle>"),
    ("with 2 places (k = 14), narrow export", "zero and 14 / 100", "Zero and 14 / 100"),
    ("with 2 places (k = 21, negated), narrow export", "negative zero and 21 / 100",
     "negative zero and 21 / 10"),
    ("with 2 places (k = 34), wide export", "zero and 34 / 100", "zero and 33 / 100"),
]


def main():
    command = sys.argv[1:] + ["--range", "2", "0", "100", "--jobs", "2", "--no-progress"]
    run = subprocess.run(command, capture_output=True, text=True, timeout=300)
    lines = [line.rstrip("\r") for line in run.stdout.splitlines()]
    problems = []
    if run.returncode != 1:
        problems.append(f"exit status {run.returncode}, expected 1")
    if not lines or not lines[0].startswith(EXPECTED_SUMMARY):
        problems.append(f"summary line {lines[:1]}, expected one starting {EXPECTED_SUMMARY!r}")
    found = []
    for i, line in enumerate(lines):
        if line.startswith("  cents, k from 0 to 99: ") and i + 2 < len(lines):
            found.append((line, lines[i + 1].strip(), lines[i + 2].strip()))
    if len(found) != len(EXPECTED_DIFFERENCES):
        problems.append(f"{len(found)} differences listed, expected {len(EXPECTED_DIFFERENCES)}")
    for (line, expected, got), (what, sentence, spoiled) in zip(found, EXPECTED_DIFFERENCES):
        if not line.endswith(what) or expected != f"expected: {sentence}" or got != f"got:      {spoiled}":
            problems.append(f"listed {line!r} / {expected!r} / {got!r}, expected {what} "
                            f"{sentence!r} and {spoiled!r}")
    if problems:
        print(run.stdout + run.stderr)
        print("\n".join(problems))
        return 1
    print(run.stdout, end="")
    return 0


if __name__ == "__main__":
    sys.exit(main())
