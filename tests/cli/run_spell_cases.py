#!/usr/bin/env python3
"""Runs the command-line cases of spell_cases.json against one spell program.

usage: run_spell_cases.py TABLE PROGRAM...

PROGRAM is the command that starts spell (for the Windows build, the build
tree's wine-run and spell.exe), its last word the program's file. Every case
is one process, with LC_ALL=C.UTF-8; cases run a few at a time, since a
Windows process under Wine takes long to start. Exits 1 when any case fails.
"""

import concurrent.futures
import errno
import json
import os
import selectors
import shutil
import subprocess
import sys
import tempfile
import threading
import time

PROCESS_TIMEOUT = 120  # seconds for one run of the program
LINE_TIMEOUT = 60  # seconds to wait for one answer of a dialogue
WORKERS = 4
PIECE = 1 << 20  # bytes of a long input made and written at a time

# Wine hands a Linux program's arguments to the Windows program as wide
# text decoded in the locale's character set: under UTF-8 both builds see
# the same characters.
ENVIRONMENT = dict(os.environ, LC_ALL="C.UTF-8")


def pieces_of(text):
    """The bytes of a string of the table, one byte per character; or of a
    long one written as {"repeat": PIECE, "times": N, "then": REST}: PIECE N
    times, then REST, made a megabyte or so at a time as they are needed; or
    of {"utf8": TEXT}: TEXT in UTF-8; or of a list of those, one after the
    other."""
    if isinstance(text, list):
        for piece in text:
            yield from pieces_of(piece)
    elif isinstance(text, dict) and "utf8" in text:
        yield text["utf8"].encode("utf-8")
    elif isinstance(text, dict):
        piece = as_bytes(text["repeat"])
        at_once = max(1, PIECE // max(1, len(piece)))
        left = text["times"]
        while left > 0:
            yield piece * min(at_once, left)
            left -= at_once
        yield from pieces_of(text.get("then", ""))
    else:
        yield text.encode("latin-1")


def as_bytes(text):
    return b"".join(pieces_of(text))


def joined_lines(lines):
    return b"".join(as_bytes(line) + b"\n" for line in lines)


def input_of(inputs, unterminated):
    """The pieces of the input lines, each with a newline (the last one
    without when unterminated)."""
    for number, line in enumerate(inputs, 1):
        yield from pieces_of(line)
        if number < len(inputs) or not unterminated:
            yield b"\n"


def expected_of(case):
    """(stdin pieces, stdout lines, stderr lines) that a case gives and
    expects."""
    if "lines" in case:
        inputs = [row[0] for row in case["lines"]]
        return (input_of(inputs, case.get("unterminated")), [row[1] for row in case["lines"]],
                [row[2] for row in case["lines"] if len(row) > 2])
    return pieces_of(case.get("stdin", "")), case.get("stdout"), case["stderr"]


def redirected(program, redirect):
    """The program started by the shell with a redirection of its own, such
    as "> /dev/full" or ">&-" (standard output closed)."""
    if not redirect:
        return program
    return ["/bin/sh", "-c", 'exec "$@" ' + redirect, "sh"] + program


def start(program, args):
    # A program just copied (the "alone" cases) can be busy for a moment:
    # another thread's child, forked while the copy was open for writing,
    # holds the file until it execs.
    for attempt in range(100):
        try:
            return subprocess.Popen(program + args, stdin=subprocess.PIPE,
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                    env=ENVIRONMENT)
        except OSError as error:
            if error.errno != errno.ETXTBSY or attempt == 99:
                raise
            time.sleep(0.02)


def run_batch(program, args, stdin, timeout):
    """(status, output, error, peak memory in MB) of one run: the input
    written as it is made, the output read meanwhile."""
    process = start(program, args)
    writer = threading.Thread(target=feed, args=(process, stdin, None), daemon=True)
    writer.start()
    deadline = time.monotonic() + timeout
    try:
        out, err = read_to_end(process, deadline)
        status, memory = wait_with_usage(process, deadline)
    except Exception:
        process.kill()
        process.wait()
        raise
    return status, out, err, memory


def wait_with_usage(process, deadline):
    """The exit status of the program and the most memory that it held, in
    MB (its peak resident set, with its children's)."""
    while True:
        pid, status, usage = os.wait4(process.pid, os.WNOHANG)
        if pid:
            process.returncode = os.waitstatus_to_exitcode(status)
            return process.returncode, usage.ru_maxrss / 1024
        if time.monotonic() > deadline:
            raise TimeoutError("the program did not end within its time")
        time.sleep(0.01)


def feed(process, stdin, endless):
    """Writes the pieces of stdin, or the piece endless over and over, until
    the program stops reading."""
    try:
        if endless:
            piece = as_bytes(endless) * 4096
            while True:
                process.stdin.write(piece)
        else:
            for piece in stdin:
                process.stdin.write(piece)
        process.stdin.close()
    except (BrokenPipeError, ValueError, OSError):
        pass


def run_reader_that_stops(program, args, stdin, endless, lines, timeout):
    """Reads the first lines of the program's output and closes its end of
    the pipe, as `spell | head -1` does; the program must then end."""
    process = start(program, args)
    writer = threading.Thread(target=feed, args=(process, stdin, endless), daemon=True)
    writer.start()
    selector = selectors.DefaultSelector()
    selector.register(process.stdout, selectors.EVENT_READ)
    try:
        answers = b"".join(read_line(process, selector, time.monotonic() + LINE_TIMEOUT)
                           for _ in range(lines))
        selector.close()
        process.stdout.close()
        status = process.wait(timeout=timeout)
        errors = process.stderr.read()
    except Exception:
        process.kill()
        process.wait()
        raise
    return status, answers, errors


def read_line(process, selector, deadline):
    """One line of the program's output, waiting at most until deadline."""
    line = b""
    while not line.endswith(b"\n"):
        if not selector.select(max(0.0, deadline - time.monotonic())):
            raise TimeoutError("no answer within %d s (is each line flushed?)" % LINE_TIMEOUT)
        byte = os.read(process.stdout.fileno(), 1)
        if not byte:
            raise EOFError("output ended early")
        line += byte
    return line


def run_dialogue(program, args, inputs):
    """Writes one line at a time and reads its answer before the next."""
    process = start(program, args)
    selector = selectors.DefaultSelector()
    selector.register(process.stdout, selectors.EVENT_READ)
    answers = b""
    try:
        for line in inputs:
            process.stdin.write(as_bytes(line) + b"\n")
            process.stdin.flush()
            answers += read_line(process, selector, time.monotonic() + LINE_TIMEOUT)
        process.stdin.close()
        rest, errors = read_to_end(process, time.monotonic() + PROCESS_TIMEOUT)
        status = process.wait(timeout=PROCESS_TIMEOUT)
    except Exception:
        process.kill()
        process.wait()
        raise
    return status, answers + rest, errors


def read_to_end(process, deadline):
    """The rest of the program's output and error, up to their ends."""
    selector = selectors.DefaultSelector()
    read = {process.stdout: b"", process.stderr: b""}
    for stream in read:
        selector.register(stream, selectors.EVENT_READ)
    while selector.get_map():
        ready = selector.select(max(0.0, deadline - time.monotonic()))
        if not ready:
            raise TimeoutError("output did not end within %d s" % PROCESS_TIMEOUT)
        for key, _ in ready:
            data = os.read(key.fileobj.fileno(), 65536)
            if data:
                read[key.fileobj] += data
            else:
                selector.unregister(key.fileobj)
    return read[process.stdout], read[process.stderr]


def error_matches(found, expected):
    """Standard error against the expected lines, each exact or, written as
    {"starts": TEXT}, a line that begins with TEXT (a reason that the C
    runtimes word differently)."""
    lines = found.split(b"\n")
    if lines[-1] != b"" or len(lines) - 1 != len(expected):
        return False
    for line, want in zip(lines, expected):
        if isinstance(want, dict):
            if not line.startswith(as_bytes(want["starts"])):
                return False
        elif line != as_bytes(want):
            return False
    return True


def failures_of(case, program, args):
    if case.get("alone"):
        with tempfile.TemporaryDirectory() as folder:
            alone = os.path.join(folder, os.path.basename(program[-1]))
            shutil.copy2(program[-1], alone)
            return run_and_check(case, program[:-1] + [alone], args)
    return run_and_check(case, program, args)


def run_and_check(case, program, args):
    stdin, stdout, stderr = expected_of(case)
    program = redirected(program, case.get("redirect"))
    args = [as_bytes(arg) for arg in args]
    timeout = case.get("timeout", PROCESS_TIMEOUT)
    memory = None
    if case.get("dialogue"):
        status, out, err = run_dialogue(program, args, [row[0] for row in case["lines"]])
    elif "reader_stops_after" in case:
        status, out, err = run_reader_that_stops(program, args, stdin, case.get("stdin_endless"),
                                                 case["reader_stops_after"], timeout)
    else:
        status, out, err, memory = run_batch(program, args, stdin, timeout)
    found = []
    if "max_memory_mb" in case and memory > case["max_memory_mb"]:
        found.append("%.0f MB of memory at the peak, expected at most %d"
                     % (memory, case["max_memory_mb"]))
    if status != case["status"]:
        found.append("exit status %d, expected %d" % (status, case["status"]))
    if stdout is not None and out != joined_lines(stdout):
        found.append("standard output %r\n    expected %r" % (out, joined_lines(stdout)))
    if "stdout_first" in case and out.split(b"\n")[0] != as_bytes(case["stdout_first"]):
        found.append("standard output begins %r\n    expected %r"
                     % (out.split(b"\n")[0], case["stdout_first"]))
    if not error_matches(err, stderr):
        found.append("standard error %r\n    expected %r" % (err, stderr))
    return found


def runs_of(table):
    """(label, case, arguments) of every run the table asks for."""
    for case in table["cases"]:
        args = case.get("args", [])
        yield case["name"], case, args
        if case.get("also_narrow"):
            yield case["name"] + " (--narrow)", case, ["--narrow"] + args


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as file:
        table = json.load(file)
    program = sys.argv[2:]
    runs = list(runs_of(table))
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
        results = [pool.submit(failures_of, case, program, args) for _, case, args in runs]
        for (label, _, args), result in zip(runs, results):
            try:
                found = result.result()
            except Exception as error:  # a timeout or a process that could not start
                found = ["%s: %s" % (type(error).__name__, error)]
            if found:
                failed += 1
                print("FAIL %s: spell %s" % (label, " ".join(repr(a) for a in args)))
                for problem in found:
                    print("    " + problem)
            else:
                print("ok   %s" % label)
    print("%d of %d runs passed" % (len(runs) - failed, len(runs)))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
