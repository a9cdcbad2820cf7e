"""What the tests of the installed package share: the facts of the build
that run_wheel_tests.py gives them, the examples' table of amounts, the
header's table of the cheque line's examples, and other copies of the
module, loaded with other libraries."""
import importlib.util
import os
import re
import resource
import subprocess
import sys

import pytest

import roriravedev

def amount_rows():
    """The rows of the examples' table: (amount, double path's sentence,
    exact path's sentence), for 2 places."""
    rows = []
    with open(os.environ["RORIRAVEDEV_TEST_AMOUNTS"], encoding="utf-8") as file:
        for line in file:
            if line.strip() and not line.startswith("#"):
                rows.append(tuple(line.rstrip("\n").split("\t")))
    return rows


def cheque_rows():
    """The rows of the header's table of examples ("The cheque line"):
    (amount, places, style, the lines or (the refusal's kind, its
    explanation)). In the header's comment a row starts at the fifth
    column with the amount, the places and the style, which goes on at
    the 23rd; each line of its outcome stands at the seventh."""
    with open(os.environ["RORIRAVEDEV_TEST_HEADER"], encoding="utf-8") as file:
        comment = file.read().split("/*", 1)[1].split("*/", 1)[0]
    table = comment.split(" *     amount    places  style", 1)[1].splitlines()[1:]
    rows = []
    for line in table:
        text = line[3:]
        if re.match(r" {4}\S", text):
            amount, places, style = text.split(maxsplit=2)
            rows.append([amount, int(places), "" if style == "(empty)" else style, []])
        elif re.match(r" {22}\S", text):
            rows[-1][2] += text.strip()
        elif re.match(r" {6}\S", text):
            rows[-1][3].append(text[6:])
    for row in rows:
        refused = re.fullmatch(r"refused, ((amount|style|fit): .*)", row[3][0])
        if refused:
            row[3] = (refused.group(2), refused.group(1))
    return [tuple(row) for row in rows]


def pytest_generate_tests(metafunc):
    if "amount_row" in metafunc.fixturenames:
        rows = amount_rows()
        metafunc.parametrize("amount_row", rows, ids=[row[0] for row in rows])
    if "cheque_row" in metafunc.fixturenames:
        rows = cheque_rows()
        metafunc.parametrize("cheque_row", rows, ids=[f"{row[0]} {row[2]}" for row in rows])


@pytest.fixture
def version():
    """The version of the wheel, which is the header's."""
    return os.environ["RORIRAVEDEV_TEST_VERSION"]


@pytest.fixture
def stand_in():
    """(the path, the version) of a library whose every call has no memory."""
    return (os.environ["RORIRAVEDEV_TEST_STAND_IN"],
            os.environ["RORIRAVEDEV_TEST_STAND_IN_VERSION"])


@pytest.fixture
def bounded_memory():
    """This process's address space bounded to 256 MiB above what it holds
    now, for the test: an amount that the module would write out digit by
    digit (a Decimal's huge exponent) fails at once with MemoryError
    instead of taking gigabytes."""
    with open("/proc/self/status", encoding="ascii") as status:
        held = next(int(line.split()[1]) * 1024 for line in status if line.startswith("VmSize:"))
    soft, hard = resource.getrlimit(resource.RLIMIT_AS)
    limit = held + 256 * 2**20
    if hard != resource.RLIM_INFINITY:
        limit = min(limit, hard)
    resource.setrlimit(resource.RLIMIT_AS, (limit, hard))
    yield
    resource.setrlimit(resource.RLIMIT_AS, (soft, hard))


@pytest.fixture
def module_with(monkeypatch):
    """A function that loads another copy of the installed module with
    RORIRAVEDEV_LIBRARY set to its argument."""
    def load(library):
        monkeypatch.setenv("RORIRAVEDEV_LIBRARY", library)
        spec = importlib.util.spec_from_file_location("roriravedev_again", roriravedev.__file__)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        return module
    return load


@pytest.fixture
def python():
    """A function that runs Python code in a process of its own, in this
    environment with the given variables (None removes one): the
    completed process, its output as text."""
    def run(code_or_arguments, cwd=None, **variables):
        environment = dict(os.environ)
        for name, value in variables.items():
            if value is None:
                environment.pop(name, None)
            else:
                environment[name] = value
        arguments = (["-c", code_or_arguments] if isinstance(code_or_arguments, str)
                     else code_or_arguments)
        return subprocess.run([sys.executable, "-P"] + arguments, env=environment, cwd=cwd,
                              capture_output=True, text=True)
    return run
