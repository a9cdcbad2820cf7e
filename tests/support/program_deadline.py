"""Runs a program of a test with a deadline, and says why it has not ended
when it passes: the processes of the program's own session (what each is
waiting in) and every Wine process on the machine by its prefix, marking
those that hold the program's output open, which keeps a reader of that
output waiting after the program itself has ended. Then it ends the
processes of the program's session, and no others: Wine's server and
services of a shared prefix go on serving the other tests."""
import os
import signal
import subprocess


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
    pipes = {pipe_name(stream.fileno()): name
             for stream, name in ((process.stdout, "output"), (process.stderr, "error output"))}
    try:
        output, errors = process.communicate(input, timeout=deadline)
    except subprocess.TimeoutExpired:
        report = hang_report(command, deadline, process, pipes)
        end_session(process)
        raise ProgramHung(report) from None
    return subprocess.CompletedProcess(command, process.returncode, output, errors)


def pipe_name(descriptor):
    return os.readlink(f"/proc/self/fd/{descriptor}")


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
    status = process.poll()
    if status is None:
        state = "it is still running"
    else:
        state = f"it ended with status {status}, but its output has not ended"
    lines = [f"{' '.join(command)} did not end within {deadline} s: {state}.",
             "Its session's processes:"]
    processes = [described(pid, pipes) for pid in all_pids() if pid != os.getpid()]
    processes = [entry for entry in processes if entry]
    lines += [entry["line"] for entry in processes if entry["session"] == process.pid] or ["  none"]
    prefixes = sorted({entry["prefix"] for entry in processes if entry["prefix"]})
    for prefix in prefixes:
        lines.append(f"Wine processes of the prefix {prefix}:")
        lines += [entry["line"] for entry in processes if entry["prefix"] == prefix]
    others = [entry for entry in processes
              if entry["holds"] and entry["session"] != process.pid and not entry["prefix"]]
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
    return {"pid": pid, "session": session, "prefix": prefix, "holds": bool(held), "line": line}
