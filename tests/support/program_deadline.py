"""Runs a program of a test with a deadline, and says why it has not ended
when it passes: the program's own processes (what each is waiting in) and
every Wine process on the machine by its prefix, marking those that hold
the program's output open, which keeps a reader of that output waiting
after the program itself has ended. Then it ends the program's own
processes, and no others: Wine's server and services of a shared prefix go
on serving the other tests.

As a module, run_within runs a program with its output captured; its
processes are those of the session that it starts the program in. As a
program, it watches one that runs already, as the Wine runner has it do
for the tests (RORIRAVEDEV_WINE_DEADLINE, cmake/wine), beside the program
rather than between it and its caller's streams:

    program_deadline.py PID SECONDS

It ends when the process PID does, or once SECONDS have passed, after the
report and the end of that process and of those that it started.
"""
import os
import select
import signal
import subprocess
import sys


class ProgramHung(Exception):
    pass


def run_within(command, deadline, input=None, **options):  # pylint: disable=redefined-builtin
    """subprocess.run(command, input=input, capture_output=True, text=True,
    **options), the program started in a session of its own, that raises
    ProgramHung with the report above when its output has not ended after
    deadline seconds."""
    if input is not None:
        options["stdin"] = subprocess.PIPE
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               text=True, start_new_session=True, **options)
    pipes = output_pipes(process)
    try:
        output, errors = process.communicate(input, timeout=deadline)
    except subprocess.TimeoutExpired:
        report = hang_report(command, deadline, process, pipes)
        end_session(process)
        raise ProgramHung(report) from None
    return subprocess.CompletedProcess(command, process.returncode, output, errors)


def output_pipes(process):
    """The names of the pipes of a process's output and error output, as
    /proc shows them, each with what it is."""
    return {os.readlink(f"/proc/self/fd/{stream.fileno()}"): name
            for stream, name in ((process.stdout, "output"), (process.stderr, "error output"))}


def end_session(process):
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()
    for stream in (process.stdin, process.stdout, process.stderr):
        if stream:
            stream.close()


def hang_report(command, deadline, process, pipes):
    """The report on a program of run_within: its processes are those of
    its session."""
    status = process.poll()
    if status is None:
        state = "it is still running"
    else:
        state = f"it ended with status {status}, but its output has not ended"
    return report(f"{' '.join(command)} did not end within {deadline:g} s: {state}.",
                  lambda entry: entry["session"] == process.pid, pipes)


def report(heading, is_its, pipes):
    """The heading, the program's processes (is_its of a process's entry),
    every Wine process by its prefix, and the other processes that hold
    the program's output (the pipes, by their names)."""
    processes = [described(pid, pipes) for pid in all_pids() if pid != os.getpid()]
    processes = [entry for entry in processes if entry]
    lines = [heading, "Its processes:"]
    lines += [entry["line"] for entry in processes if is_its(entry)] or ["  none"]
    prefixes = sorted({entry["prefix"] for entry in processes if entry["prefix"]})
    for prefix in prefixes:
        lines.append(f"Wine processes of the prefix {prefix}:")
        lines += [entry["line"] for entry in processes if entry["prefix"] == prefix]
    others = [entry for entry in processes
              if entry["holds"] and not is_its(entry) and not entry["prefix"]]
    if others:
        lines.append("Other processes that hold its output:")
        lines += [entry["line"] for entry in others]
    return "\n".join(lines)


def all_pids():
    return [int(name) for name in os.listdir("/proc") if name.isdigit()]


def read(path, mode="r"):
    try:
        with open(path, mode) as file:
            return file.read()
    except OSError:
        return None


def described(pid, pipes):
    """What the report says of one process, or None when it is gone or
    can be neither the program's nor Wine's."""
    stat = read(f"/proc/{pid}/stat")
    if stat is None:
        return None
    fields = stat[stat.rindex(")") + 2:].split()
    state, session = fields[0], int(fields[3])
    environment = read(f"/proc/{pid}/environ", "rb") or b""
    prefix = next((entry[len(b"WINEPREFIX="):].decode(errors="replace")
                   for entry in environment.split(b"\0") if entry.startswith(b"WINEPREFIX=")),
                  None)
    held = set()
    try:
        for descriptor in os.listdir(f"/proc/{pid}/fd"):
            try:
                target = os.readlink(f"/proc/{pid}/fd/{descriptor}")
            except OSError:
                continue
            if target in pipes:
                held.add(pipes[target])
    except OSError:
        pass
    command = (read(f"/proc/{pid}/cmdline", "rb") or b"").replace(b"\0", b" ").strip()
    waiting = read(f"/proc/{pid}/wchan") or "?"
    holds = f", holds its {' and '.join(sorted(held))}" if held else ""
    line = (f"  {pid} (session {session}, state {state}, waiting in {waiting}{holds}): "
            f"{command.decode(errors='replace')[:200]}")
    return {"pid": pid, "session": session, "prefix": prefix, "holds": bool(held),
            "line": line}


def marked(mark):
    """The processes whose environment holds the entry mark: a Windows
    program's Unix environment passes to each process that it starts, under
    Wine, which starts it apart from its parent."""
    found = []
    for pid in all_pids():
        environment = read(f"/proc/{pid}/environ", "rb")
        if environment and mark in environment.split(b"\0"):
            found.append(pid)
    return found


def watch(pid, deadline):
    """Waits for the process pid (the runner, which becomes the program)
    to end, at most deadline seconds; past it, reports on it and ends it
    and every process of its run (those whose environment holds
    RORIRAVEDEV_WINE_RUN=pid). Its exit status: 0, or 124 after the
    report."""
    try:
        handle = os.pidfd_open(pid)
    except ProcessLookupError:
        return 0
    if select.select([handle], [], [], deadline)[0]:
        return 0
    command = (read(f"/proc/{pid}/cmdline", "rb") or b"").replace(b"\0", b" ").decode(
        errors="replace").strip()
    its = set(marked(f"RORIRAVEDEV_WINE_RUN={pid}".encode())) | {pid}
    print(report(f"{command} did not end within {deadline:g} s: it is still running.",
                 lambda entry: entry["pid"] in its, {}), file=sys.stderr, flush=True)
    for member in [pid] + sorted(its - {pid}):
        try:
            os.kill(member, signal.SIGKILL)
        except ProcessLookupError:
            pass
    return 124


if __name__ == "__main__":
    sys.exit(watch(int(sys.argv[1]), float(sys.argv[2])))
