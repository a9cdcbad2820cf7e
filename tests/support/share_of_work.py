"""Runs a heavy check with the share of its work that the machine's cores
can take in a test run's time: all of it on ALL_CORES cores or more, and
on fewer, its ranges cut by as many times as ALL_CORES is more than the
cores (rounded up), so that each of its checks still runs, over fewer
amounts.

    share_of_work.py ALL_CORES BASE_CUT COMMAND...

In COMMAND, @CUT@ becomes BASE_CUT times that cut. The cores are those
that this process may run on (taskset's, where it is set)."""
import os
import subprocess
import sys


def machine_cut(all_cores):
    """The cut for this machine: 1 on all_cores cores or more."""
    cores = len(os.sched_getaffinity(0))
    return max(1, -(-all_cores // cores))


def main():
    all_cores, base_cut = int(sys.argv[1]), int(sys.argv[2])
    cut = str(base_cut * machine_cut(all_cores))
    command = [argument.replace("@CUT@", cut) for argument in sys.argv[3:]]
    return subprocess.run(command, check=False).returncode


if __name__ == "__main__":
    sys.exit(main())
