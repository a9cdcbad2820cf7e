"""A Windows program of a test that passes its deadline is ended, and the
runner's watcher says what was waiting: the program's own processes and the Wine
processes of its prefix. The program here is cmd waiting for a line on a
standard input that never ends, under a deadline of a few seconds.

    check_deadline_report.py RUNNER PREFIX"""
import os
import signal
import subprocess
import sys
import time

DEADLINE = "3"
# Far beyond the deadline and the report.
LIMIT = 60


def main():
    runner, prefix = sys.argv[1:3]
    environment = dict(os.environ, RORIRAVEDEV_WINE_DEADLINE=DEADLINE)
    # A pipe that this check keeps open: the program's input never ends.
    reader, writer = os.pipe()
    started = time.monotonic()
    try:
        done = subprocess.run([runner, "cmd", "/c", "set /p line="], stdin=reader,
                              capture_output=True, text=True, env=environment, timeout=LIMIT)
    finally:
        os.close(reader)
        os.close(writer)
    problems = []
    if done.returncode != -signal.SIGKILL:
        problems.append(f"status {done.returncode}: the program was not ended")
    if time.monotonic() - started < float(DEADLINE):
        problems.append("it ended before its deadline")
    for expected in (f"did not end within {DEADLINE} s: it is still running",
                     "Its processes:", "cmd.exe /c set /p line=",
                     f"Wine processes of the prefix {prefix}:", "wineserver"):
        if expected not in done.stderr:
            problems.append(f"the report does not say {expected!r}")
    if problems:
        print(done.stderr, file=sys.stderr)
        print("\n".join(problems), file=sys.stderr)
        return 1
    print("the program was ended at its deadline, with the report")
    return 0


if __name__ == "__main__":
    sys.exit(main())
