"""prove against the faulty library (faulty_library.cpp), which spoils what
PROVE_FAULT names: with none, it must name each of the six spoiled amounts
of a range, in the order of the plan, and count them in their band; with
each fault, the quick slice must find amounts that differ in each band that
the fault lies in reach of. Every run must exit 1.

    check_finds_differences.py PROGRAM...   (the command that runs prove)
"""
import concurrent.futures
import os
import re
import subprocess
import sys

EXPECTED_SUMMARY = "prove: 115 amounts, 290 calls; 6 amounts differ, 6 calls differ;"
EXPECTED_BAND_LINE = "prove: 6 amounts differ, 6 calls differ in cents, k from 0 to 99"
EXPECTED_DIFFERENCES = [
    ("with 2 places (k = 7, negated), wide export", "negative zero and 07 / 100",
     "<null handle>"),
    ("with 2 places (k = 14), narrow export", "zero and 14 / 100", "Zero and 14 / 100"),
    ("with 2 places (k = 21, negated), narrow export", "negative zero and 21 / 100",
     "negative zero and 21 / 10"),
    ("with 2 places (k = 34), wide export", "zero and 34 / 100", "zero and 33 / 100"),
    ('"0.55" with 2 places (k = 55), decimal wide export', "zero and 55 / 100",
     "zero and 56 / 100"),
    ('"-0.63" with 2 places (k = 63, negated), decimal narrow export',
     "negative zero and 63 / 100", "<null handle>"),
]

# Each fault, and the start of the name of each band of the quick slice
# that must report amounts that differ.
FAULTS = [
    # A tenths digit 7 spelled 1 with 10 places only: 0.75 with 10 places
    # gives "zero and 1500000000 / 10000000000".
    ("tenths", ["fraction digits with 10 places:", "k / 10^2 with 10 places, k from 0 to "]),
    # 617 spelled 616 in the billions: 617000000000 gives "six hundred
    # sixteen billion".
    ("billions", ["the billions group of amounts below 2^53:",
                  "the billions group of whole doubles below 2^62:",
                  "every whole amount below 2^62 with one non-zero group"]),
    ("forty-seven", ["cents, k from 0 to ", "fraction digits with 2 places:",
                     "the thousands group of amounts below 2^53:"]),
    # The leading digit 3 of a fraction of 9 places spelled 8.
    ("leading-digit", ["fraction digits with 9 places:"]),
    ("trillions", ["the trillions group of amounts below 2^53:"]),
    ("quadrillions", ["the quadrillions group of whole doubles below 2^62:"]),
    # 999 billion spelled 991 billion when no group follows it.
    ("last-group", ["every whole amount below 2^62 with one non-zero group"]),
    # A fraction of 10 places ending in eight zeros gets a last digit 1.
    ("trailing-zeros", ["k / 10^2 with 10 places, k from 0 to ",
                        "k / 10^2 with 10 places, 10000 k drawn below "]),
    # Only in the decimal exports: 617 spelled 616 in the decillions, 999
    # spelled 991 in the zillions, past any double.
    ("decillions", ["the decillions group of whole parts of 16 to 39 digits:",
                    "every whole part of 16 to 39 digits with one non-zero group"]),
    ("zillions", ["the zillions group of whole parts of 16 to 39 digits:",
                  "every whole part of 16 to 39 digits with one non-zero group"]),
    # The text "0.29" spelled with 28 cents.
    ("text-cents", ["cents, k from 0 to ", "fraction digits with 2 places:"]),
    # A text of fewer decimals than 4 places padded with a last digit 1.
    ("padding", ["k / 10^1 with 4 places, k from 0 to ", "k / 10^2 with 4 places, k from 0 to ",
                 "k / 10^3 with 4 places, k from 0 to "]),
]

# At once, each on two workers.
CONCURRENT_RUNS = 4
FLAGS = ["--jobs", "2", "--no-progress"]

BAND_LINE = re.compile(r"prove: \d+ amounts? differs?, \d+ calls? differs? in (.*)$")


def run(command, fault):
    environment = dict(os.environ)
    environment.pop("PROVE_FAULT", None)
    if fault:
        environment["PROVE_FAULT"] = fault
    done = subprocess.run(command, capture_output=True, text=True, timeout=560, env=environment)
    lines = [line.rstrip("\r") for line in done.stdout.splitlines()]
    return done, lines


def check_six(command):
    done, lines = run(command + ["--range", "2", "0", "100"] + FLAGS, None)
    problems = []
    if done.returncode != 1:
        problems.append(f"exit status {done.returncode}, expected 1")
    if not lines or not lines[0].startswith(EXPECTED_SUMMARY):
        problems.append(f"summary line {lines[:1]}, expected one starting {EXPECTED_SUMMARY!r}")
    if EXPECTED_BAND_LINE not in lines:
        problems.append(f"no line {EXPECTED_BAND_LINE!r}")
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
    return "six spoiled amounts", done, problems


def check_fault(command, fault, bands):
    done, lines = run(command + ["--quick"] + FLAGS, fault)
    problems = []
    if done.returncode != 1:
        problems.append(f"exit status {done.returncode}, expected 1")
    named = [m.group(1) for m in map(BAND_LINE.match, lines) if m]
    for band in bands:
        if not any(name.startswith(band) for name in named):
            problems.append(f"no amount differs in a band starting {band!r}")
    return f"PROVE_FAULT={fault}", done, problems


def main():
    command = sys.argv[1:]
    with concurrent.futures.ThreadPoolExecutor(CONCURRENT_RUNS) as pool:
        runs = [pool.submit(check_six, command)]
        runs += [pool.submit(check_fault, command, fault, bands) for fault, bands in FAULTS]
        results = [r.result() for r in runs]
    failed = False
    for what, done, problems in results:
        summary = done.stdout.splitlines()[:1]
        print(f"{what}: {summary[0] if summary else '(no summary)'}")
        if problems:
            failed = True
            print(done.stdout + done.stderr)
            print("\n".join(f"{what}: {problem}" for problem in problems))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
