"""prove against the faulty library (faulty_library.cpp), which spoils what
PROVE_FAULT names: with none, it must name each of the six spoiled amounts
of a range, in the order of the plan, each with its bits, its handle and
the three re-calls that gave the same wrong sentence again, and count them
in their band; with "once", the two calls that are wrong only the first
time, as ones that did not repeat; with each other fault (of the double
and decimal exports' sentences, or of the cheque-line exports' lines), the
quick slice (cut on a machine of fewer cores than QUICK_CORES, as
share_of_work.py cuts) must find amounts that differ in each band that the
fault lies in reach of. Every run must exit 1.

    check_finds_differences.py PROGRAM...   (the command that runs prove)
"""
import concurrent.futures
import os
import re
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import program_deadline  # pylint: disable=wrong-import-position
import share_of_work  # pylint: disable=wrong-import-position

RANGE = ["--range", "2", "0", "100"]
RANGE_BAND = "cents, k from 0 to 99"
# 290 calls of the double and decimal exports, and 4 of the cheque-line and
# explanation exports for k = 0, on both strides.
RANGE_AMOUNTS = "prove: 115 amounts, 294 calls; "
NULL_HANDLE = "<null handle>"

# For a fault of the range (None: the six spoiled amounts), what the
# summary line must say of the differences, the line of the range's band,
# and each difference listed: the amount and export, the amount as a
# double, the expected sentence, the one received, what each re-call gave
# and how many repeated it.
RANGE_FAULTS = [
    (None, "6 amounts differ, 6 calls differ, 6 repeat on all 3 re-calls;",
     f"prove: 6 amounts differ, 6 calls differ in {RANGE_BAND}", [
         ("with 2 places (k = 7, negated), wide export", -7 / 100,
          "negative zero and 07 / 100", NULL_HANDLE, [NULL_HANDLE] * 3, "3 of 3 re-calls"),
         ("with 2 places (k = 14), narrow export", 14 / 100,
          "zero and 14 / 100", "Zero and 14 / 100", ["Zero and 14 / 100"] * 3, "3 of 3 re-calls"),
         ("with 2 places (k = 21, negated), narrow export", -21 / 100,
          "negative zero and 21 / 100", "negative zero and 21 / 10",
          ["negative zero and 21 / 10"] * 3, "3 of 3 re-calls"),
         ("with 2 places (k = 34), wide export", 34 / 100,
          "zero and 34 / 100", "zero and 33 / 100", ["zero and 33 / 100"] * 3, "3 of 3 re-calls"),
         ('"0.55" with 2 places (k = 55), decimal wide export', 55 / 100,
          "zero and 55 / 100", "zero and 56 / 100", ["zero and 56 / 100"] * 3, "3 of 3 re-calls"),
         ('"-0.63" with 2 places (k = 63, negated), decimal narrow export', -63 / 100,
          "negative zero and 63 / 100", NULL_HANDLE, [NULL_HANDLE] * 3, "3 of 3 re-calls"),
     ]),
    # Wrong on the first call only, through a double and a decimal export:
    # the run fails all the same.
    ("once", "1 amount differs, 2 calls differ, 0 repeat on all 3 re-calls;",
     f"prove: 1 amount differs, 2 calls differ in {RANGE_BAND}", [
         ("with 2 places (k = 34), wide export", 34 / 100,
          "zero and 34 / 100", "zero and 33 / 100", ["zero and 34 / 100"] * 3,
          "0 of 3 re-calls: it did not repeat"),
         ('"0.34" with 2 places (k = 34), decimal wide export', 34 / 100,
          "zero and 34 / 100", "zero and 33 / 100", ["zero and 34 / 100"] * 3,
          "0 of 3 re-calls: it did not repeat"),
     ]),
]

# Each fault, and the start of the name of each band of the quick slice
# that must report amounts that differ (# for a count, which the cut
# divides).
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
                        "k / 10^2 with 10 places, # k drawn below "]),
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
    # Only in the cheque-line exports' lines, one rule of the style broken:
    # the first capital letter lower with case=upper, first or title;
    ("cheque-case", ["cents, k from 0 to ",
                     "the zillions group of whole parts of 16 to 39 digits:"]),
    # the unit singular where its plural is due;
    ("cheque-singular", ["cents, k from 0 to ", "places 0, k from 0 to ",
                         "the zillions group of whole parts of 16 to 39 digits:"]),
    # the fill one short on the first line that ends in it;
    ("cheque-short-fill", ["cents, k from 0 to ", "places 0, k from 0 to "]),
    # on several lines, a line break after the "/" of the fraction in figures.
    ("cheque-split-fraction", ["cents, k from 0 to ", "fraction digits with 10 places:"]),
    # In the cheque-line exports' numbers: a lakh of 17 spelled 16, in the
    # lakh position of each level of Indian groups that holds one;
    ("cheque-lakh", [f"the {name} position of whole parts of 1 to 39 digits in Indian groups:"
                     for name in ("lakh", "lakh crore", "lakh crore crore",
                                  "lakh crore crore crore", "lakh crore crore crore crore")]),
    # a last group of 5 without the British "and" before it, in the last
    # group of groups of three and of Indian groups.
    ("cheque-last-and", ['the units group of whole parts of 1 to 39 digits with British "and":',
                         "the units position of whole parts of 1 to 39 digits in Indian groups:"]),
]

# At once, each on two workers.
CONCURRENT_RUNS = 4
FLAGS = ["--jobs", "2", "--no-progress"]
# The faults' quick slices run whole on this many cores, and cut on fewer
# (share_of_work.py): each band still holds amounts that the fault spoils.
QUICK_CORES = 12

BAND_LINE = re.compile(r"prove: \d+ amounts? differs?, \d+ calls? differs? in (.*)$")


def run(command, fault):
    environment = dict(os.environ)
    environment.pop("PROVE_FAULT", None)
    if fault:
        environment["PROVE_FAULT"] = fault
    done = program_deadline.run_within(command, 560, env=environment)
    lines = [line.rstrip("\r") for line in done.stdout.splitlines()]
    return done, lines


def bits(value):
    """The double's 64 bits in hexadecimal, as prove lists them."""
    return f"0x{struct.unpack('<Q', struct.pack('<d', value))[0]:016X}"


def listed(lines):
    """Each difference listed in the range's band: its line, and the fields
    under it by name (every "again" in a list)."""
    found = []
    for i, line in enumerate(lines):
        if not line.startswith(f"  {RANGE_BAND}: "):
            continue
        fields = {"again": []}
        for field in lines[i + 1:]:
            if not field.startswith("    "):
                break
            name, _, text = field.strip().partition(":")
            if name == "again":
                fields["again"].append(text.lstrip(" "))
            else:
                fields[name] = text.lstrip(" ")
        found.append((line, fields))
    return found


def difference_problems(line, fields, expected):
    what, value, sentence, spoiled, again, repeated = expected
    problems = []
    if not line.endswith(what):
        problems.append(f"listed {line!r}, expected one ending {what!r}")
    handle = fields.get("handle", "")
    wanted = {"expected": sentence, "got": spoiled, "bits": bits(value), "repeated": repeated}
    for name, text in wanted.items():
        if fields.get(name) != text:
            problems.append(f"{what}: {name} {fields.get(name)!r}, expected {text!r}")
    if fields["again"] != again:
        problems.append(f"{what}: re-calls gave {fields['again']!r}, expected {again!r}")
    if not re.fullmatch(r"0x[0-9A-F]+", handle) or (handle == "0x0") != (spoiled == NULL_HANDLE):
        problems.append(f"{what}: handle {handle!r}, expected the block's handle in hexadecimal")
    return problems


def check_range(command, fault, summary, band_line, differences):
    done, lines = run(command + RANGE + FLAGS, fault)
    problems = []
    if done.returncode != 1:
        problems.append(f"exit status {done.returncode}, expected 1")
    if not lines or not lines[0].startswith(RANGE_AMOUNTS + summary):
        problems.append(f"summary line {lines[:1]}, expected one starting "
                        f"{RANGE_AMOUNTS + summary!r}")
    if band_line not in lines:
        problems.append(f"no line {band_line!r}")
    found = listed(lines)
    if len(found) != len(differences):
        problems.append(f"{len(found)} differences listed, expected {len(differences)}")
    for (line, fields), expected in zip(found, differences):
        problems += difference_problems(line, fields, expected)
    return f"PROVE_FAULT={fault or ''} over {' '.join(RANGE)}", done, problems


def check_fault(command, fault, bands):
    cut = share_of_work.machine_cut(QUICK_CORES)
    done, lines = run(command + ["--quick", "--cut", str(cut)] + FLAGS, fault)
    problems = []
    if done.returncode != 1:
        problems.append(f"exit status {done.returncode}, expected 1")
    named = [m.group(1) for m in map(BAND_LINE.match, lines) if m]
    for band in bands:
        start = re.compile(re.escape(band).replace("\\#", r"\d+"))
        if not any(start.match(name) for name in named):
            problems.append(f"no amount differs in a band starting {band!r}")
    return f"PROVE_FAULT={fault}", done, problems


def main():
    command = sys.argv[1:]
    with concurrent.futures.ThreadPoolExecutor(CONCURRENT_RUNS) as pool:
        runs = [pool.submit(check_range, command, *fault) for fault in RANGE_FAULTS]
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
