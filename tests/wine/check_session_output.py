"""A Windows program's output ends when the program ends, though it was the
first program of its prefix's Wine session and another program of the
prefix runs on: Wine's services, which start with a session, must keep no
descriptor of the program's.

    check_session_output.py RUNNER PREFIX

RUNNER is the build tree's wine-run, PREFIX its Wine prefix. The check ends
the prefix's Wine session first (so that the first program starts a new
one), which a test running beside it would feel: CTest runs it as a step of
the fixture of the tree's Wine tests, before any of them starts.
Each program is cmd, which says "ready" and then waits for a line on its
standard input, so that both run at once for as long as the check wants."""
import os
import selectors
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import program_deadline  # pylint: disable=wrong-import-position

# Far beyond what a start of cmd and its end take.
DEADLINE = 60
WAITING_PROGRAM = ["cmd", "/c", "echo ready&set /p line="]


class Failure(Exception):
    pass


def prefix_processes(prefix):
    """The processes that run with the prefix as their WINEPREFIX."""
    return program_deadline.marked(b"WINEPREFIX=" + os.fsencode(prefix))


def end_session(runner, prefix):
    subprocess.run([runner, "--stop"], capture_output=True, check=False)
    deadline = time.monotonic() + DEADLINE
    while prefix_processes(prefix):
        if time.monotonic() > deadline:
            raise Failure(f"the Wine processes of {prefix} did not end after wine-run --stop: "
                          f"{prefix_processes(prefix)}")
        time.sleep(0.2)


def start_waiting(runner):
    """A waiting cmd, once it has said that it is ready."""
    process = subprocess.Popen([runner] + WAITING_PROGRAM, stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               start_new_session=True)
    with selectors.DefaultSelector() as selector:
        selector.register(process.stdout, selectors.EVENT_READ)
        if not selector.select(DEADLINE):
            raise Failure(f"cmd said nothing within {DEADLINE} s")
    line = process.stdout.readline()
    if line.strip() != b"ready":
        raise Failure(f"cmd said {line!r}, not ready")
    return process


def output_end(process):
    """Waits for the end of both of the process's output streams, at most
    DEADLINE seconds; whether they ended."""
    streams = [process.stdout, process.stderr]
    deadline = time.monotonic() + DEADLINE
    with selectors.DefaultSelector() as selector:
        for stream in streams:
            selector.register(stream, selectors.EVENT_READ)
        while selector.get_map():
            ready = selector.select(max(0.0, deadline - time.monotonic()))
            if not ready:
                return False
            for key, _ in ready:
                if not os.read(key.fileobj.fileno(), 65536):
                    selector.unregister(key.fileobj)
    return True


def finish(process):
    process.stdin.close()
    process.wait(timeout=DEADLINE)


def main():
    runner, prefix = sys.argv[1:3]
    end_session(runner, prefix)
    first = start_waiting(runner)
    second = start_waiting(runner)
    pipes = program_deadline.output_pipes(first)
    try:
        first.stdin.close()
        if not output_end(first):
            raise Failure(program_deadline.hang_report(["wine-run"] + WAITING_PROGRAM, DEADLINE,
                                                       first, pipes) +
                          "\nThe first program's output did not end while the second ran.")
        first.wait(timeout=DEADLINE)
        if second.poll() is not None:
            raise Failure("the second program ended before it was told to")
        finish(second)
        if first.returncode != 0 or second.returncode != 0:
            raise Failure(f"cmd exited with {first.returncode} and {second.returncode}")
    finally:
        for process in (first, second):
            if process.poll() is None:
                program_deadline.end_session(process)
    print("the first program's output ended with it, while the second ran on")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print(failure, file=sys.stderr)
        sys.exit(1)
