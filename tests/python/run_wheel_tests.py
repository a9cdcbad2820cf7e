#!/usr/bin/env python3
"""Installs the Python wheel as a host would, into a fresh virtual
environment with pip, offline, and runs the package's tests (wheel/) there
with pytest: the environment sees the system's site-packages, where
Debian's pytest is, and the tests import the package that pip installed.
Then the Python lines that the README shows, run there by
readme_doctest.py; and the README's shell block that installs this wheel,
its lines run as written in a folder that holds the wheel alone, the last
printing the sentence of its amount that host_amounts.txt gives. Run by the
Python that made the wheel (Debian's).

run_wheel_tests.py --wheel WHEEL --tests DIR --work DIR --version X.Y.Z
    --stand-in LIBRARY --stand-in-version V --amounts host_amounts.txt
    --header roriravedev.h --readme README

The tests are given, in the environment: RORIRAVEDEV_TEST_VERSION (the
wheel's version), RORIRAVEDEV_TEST_STAND_IN (a library without memory) and
RORIRAVEDEV_TEST_STAND_IN_VERSION (its version), RORIRAVEDEV_TEST_AMOUNTS
(the examples' table of amounts and sentences), RORIRAVEDEV_TEST_HEADER (the
public header, whose table of the cheque line's examples they run); nothing
of RORIRAVEDEV_LIBRARY, LD_LIBRARY_PATH or PYTHONPATH.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys


def readme_install_block(readme, wheel):
    """The lines of the README's shell block that installs the wheel with
    pip."""
    with open(readme, encoding="utf-8") as file:
        blocks = re.findall(r"^```sh\n(.*?)^```", file.read(), re.M | re.S)
    for block in blocks:
        lines = [line for line in block.splitlines() if line.strip()]
        if any(f"pip install {wheel}" in line for line in lines):
            return lines
    return None


def exact_sentence(amounts, amount):
    """The exact path's sentence of the amount, for 2 places, in the
    examples' table."""
    with open(amounts, encoding="utf-8") as file:
        for line in file:
            row = line.rstrip("\n").split("\t")
            if not line.startswith("#") and row[0] == amount:
                return row[2]
    return None


def quick_start(args, environment):
    """Runs the README's install block as written, in a fresh folder that
    holds the wheel: pip installs it into a virtual environment of its own
    (offline: the wheel needs nothing else), and the block's last line, the
    module's script, prints the sentence of its amount. Returns the
    problems."""
    wheel = os.path.basename(args.wheel)
    lines = readme_install_block(args.readme, wheel)
    if not lines:
        return [f"{args.readme} shows no shell block that runs pip install {wheel}"]
    folder = os.path.abspath(args.work) + "-quick-start"
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    shutil.copy(args.wheel, folder)
    offline = dict(environment, PIP_NO_INDEX="1")
    for line in lines:
        result = subprocess.run(["/bin/sh", "-c", line], env=offline, cwd=folder,
                                capture_output=True, text=True)
        if result.returncode != 0:
            return [f"the README's line {line!r} exited with {result.returncode}\n"
                    f"{result.stdout}{result.stderr}"]
    amount = lines[-1].split()[-1]
    expected = exact_sentence(args.amounts, amount)
    if expected is None or result.stdout != expected + "\n":
        return [f"the README's line {lines[-1]!r} printed {result.stdout!r}, "
                f"not the sentence of {amount} ({expected!r})"]
    return []


def main():
    parser = argparse.ArgumentParser()
    for option in ("--wheel", "--tests", "--work", "--version", "--stand-in",
                   "--stand-in-version", "--amounts", "--header", "--readme"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()

    environment = {name: value for name, value in os.environ.items()
                   if name not in ("RORIRAVEDEV_LIBRARY", "LD_LIBRARY_PATH", "PYTHONPATH")
                   and not name.startswith("PIP_")}
    # No pip configuration and no user site of the caller's.
    environment.update(PIP_CONFIG_FILE=os.devnull, PIP_DISABLE_PIP_VERSION_CHECK="1",
                       PYTHONNOUSERSITE="1", PYTHONDONTWRITEBYTECODE="1")
    # The README's quick start, as a host author types it.
    problems = quick_start(args, environment)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1

    venv = os.path.abspath(args.work)
    shutil.rmtree(venv, ignore_errors=True)
    python = os.path.join(venv, "bin", "python")
    steps = [
        [sys.executable, "-m", "venv", "--system-site-packages", venv],
        [python, "-m", "pip", "install", "--quiet", "--no-index", "--no-deps", "--no-cache-dir",
         os.path.abspath(args.wheel)],
    ]
    for step in steps:
        result = subprocess.run(step, env=environment, capture_output=True, text=True)
        if result.returncode != 0:
            print(f"{' '.join(step)} exited with {result.returncode}\n"
                  f"{result.stdout}{result.stderr}", file=sys.stderr)
            return 1

    environment.update(RORIRAVEDEV_TEST_VERSION=args.version,
                       RORIRAVEDEV_TEST_STAND_IN=os.path.abspath(args.stand_in),
                       RORIRAVEDEV_TEST_STAND_IN_VERSION=args.stand_in_version,
                       RORIRAVEDEV_TEST_AMOUNTS=os.path.abspath(args.amounts),
                       RORIRAVEDEV_TEST_HEADER=os.path.abspath(args.header))
    # -P and pytest's importlib mode put neither the working folder nor the
    # tests' folder on the path: `import roriravedev` finds the installed
    # package alone. No cache is written into the source tree.
    tests = os.path.abspath(args.tests)
    tests_status = subprocess.run([python, "-P", "-m", "pytest", "-q", "-p", "no:cacheprovider",
                                   "--import-mode=importlib", "--rootdir", tests, tests],
                                  env=environment, cwd=venv).returncode
    readme_status = subprocess.run(
        [python, "-P", os.path.join(os.path.dirname(os.path.abspath(__file__)), "readme_doctest.py"),
         os.path.abspath(args.readme)], env=environment, cwd=venv).returncode
    return tests_status or readme_status


if __name__ == "__main__":
    sys.exit(main())
