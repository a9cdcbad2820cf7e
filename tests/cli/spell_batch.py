#!/usr/bin/env python3
"""Runs spell over two batches of mixed input lines and checks their shape.

usage: spell_batch.py COUNT PROGRAM...

COUNT lines from a fixed seed for each batch. The first: amounts in every
notation (decimal, exponent, hexadecimal floating point, nan, inf, -0) of
every magnitude, with and without places (up to 12, negative, 4294967295),
spaces, tabs and a "\\r" around them, a blank line and a bad line now and
then. The second, run with --decimal: decimal texts of every length (whole
parts beyond 39 digits, fraction digits past the places among them), signs,
leading and trailing zeros, the same places, and texts outside the grammar.
PROGRAM (spell, under valgrind for the memcheck run) must answer each line
with one output line: a sentence for a good line, an empty line with one
message for a bad one, and exit with status 2, since some lines are bad.
"""

import random
import subprocess
import sys

BAD_LINES = ["12,5 2", "abc", "5 x", "1 2 3", "5 4294967296", "0x 2", "\x01\xff 2"]


def amount(rng):
    kind = rng.randrange(6)
    magnitude = 10.0 ** rng.uniform(-12, 40)
    if kind == 0:
        text = "%.*g" % (rng.randint(1, 17), magnitude)
    elif kind == 1:
        text = "%.2f" % rng.uniform(0, 1e6)
    elif kind == 2:
        text = float.hex(magnitude)
    elif kind == 3:
        text = str(rng.randrange(2 ** 62))
    elif kind == 4:
        text = rng.choice(["nan", "-nan", "-inf", "infinity", "-0", "0", "1e999", "5e-324"])
    else:
        text = "%d.%03d" % (rng.randrange(10 ** 9), rng.randrange(1000))
    return ("-" if rng.random() < 0.3 and not text.startswith("-") else "") + text


def places(rng):
    choice = rng.randrange(5)
    if choice == 0:
        return ""  # defaults to 2
    if choice == 1:
        return str(rng.choice([-1, -2147483648, 4294967295, 11, 12]))
    return str(rng.randint(1, 10))  # never 0: plus infinity would spell empty


def decimal_digits(rng):
    kind = rng.randrange(4)
    if kind == 0:
        return ""
    if kind == 1:
        return "0" * rng.randrange(45) + "9" * rng.randrange(4)
    return "".join(rng.choice("0123456789") for _ in range(rng.randrange(45)))


def decimal_amount(rng):
    """A text in or near the decimal exports' grammar: whether spell takes
    it depends on its digits and the places."""
    text = rng.choice(["", "", "-", "+"]) + decimal_digits(rng)
    if rng.random() < 0.7:
        text += "." + decimal_digits(rng)[:rng.choice([2, 10, 45])]
    if rng.random() < 0.05 or text == "":
        at = rng.randrange(len(text) + 1)
        text = text[:at] + rng.choice(".+-e,x") + text[at:]
    return text


def decimal_good(amount, places):
    """The decimal exports' rules, as this test states them."""
    unsigned = amount[1:] if amount[:1] in ("+", "-") else amount
    whole, point, fraction = unsigned.partition(".")
    if not (whole + fraction).isdigit() or not (whole + fraction).isascii() or "." in fraction:
        return False
    count = int(places) if places else 2
    return (len(whole.lstrip("0")) <= 39 and 0 <= count <= 10
            and len(fraction.rstrip("0")) <= count)


def lines(count, decimal=False):
    rng = random.Random(20 if not decimal else 2026)
    made = []
    for i in range(count):
        if i % 97 == 50:
            made.append(("", True))
        elif i % 53 == 7:
            made.append((rng.choice(BAD_LINES), False))
        else:
            space = rng.choice([" ", "\t", "  ", " \t "])
            text = decimal_amount(rng) if decimal else amount(rng)
            count_text = places(rng)
            good = decimal_good(text, count_text) if decimal else True
            fields = space.join(f for f in (text, count_text) if f)
            made.append((rng.choice(["", " ", "\t"]) + fields + rng.choice(["", " ", "\r"]), good))
    return made


def problems_of(batch, program):
    """What is wrong with the program's answers to the batch."""
    stdin = b"".join(text.encode("latin-1") + b"\n" for text, _ in batch)
    done = subprocess.run(program, input=stdin, capture_output=True, timeout=1800)
    out = done.stdout.split(b"\n")
    problems = []
    if done.returncode != 2:
        problems.append("exit status %d, expected 2" % done.returncode)
    if out[-1] != b"" or len(out) - 1 != len(batch):
        problems.append("%d output lines for %d input lines" % (len(out) - 1, len(batch)))
    else:
        for number, ((text, good), answer) in enumerate(zip(batch, out), 1):
            blank = text.strip(" \t\r") == ""
            if (answer != b"") != (good and not blank):
                problems.append("line %d %r gave %r" % (number, text, answer))
    messages = done.stderr.count(b"\n")
    bad = sum(1 for _, good in batch if not good)
    if messages != bad:
        problems.append("%d messages for %d bad lines" % (messages, bad))
    return problems, bad


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    program = sys.argv[2:]
    failed = False
    for decimal in (False, True):
        batch = lines(int(sys.argv[1]), decimal)
        # The option after the program's own words, valgrind's or Wine's.
        problems, bad = problems_of(batch, program + ["--decimal"] if decimal else program)
        for problem in problems[:20]:
            print(problem)
        print("%s%d lines, %d bad: %s" % ("--decimal: " if decimal else "", len(batch), bad,
                                          "FAILED" if problems else "ok"))
        failed = failed or bool(problems)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
