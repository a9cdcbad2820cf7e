"""Prints the figures of scripts/bench and writes them as JSON.

Arguments: the benchmark's JSON; callgrind's output for the wide export and
the number of calls it saw; the same for the narrow export; and the summary
file to write.

Each contender's figure is the median real time per call. With n threads
the benchmark reports the wall time of the threads' loops (each thread
timing its own after a common start) over all their calls together, so
ideal scaling divides the one-thread figure by n; the scaling is the
fraction of that ideal reached."""

import json
import sys

GOALS = {"icu_over_ours": 5.0, "ours_over_floor": 3.0, "scaling_of_floor": 0.9}


def medians(path):
    with open(path) as f:
        report = json.load(f)
    figures = {}
    for run in report["benchmarks"]:
        if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median":
            continue
        name = run["run_name"].split("/")[0]
        assert run["time_unit"] == "ns", run
        figures[(name, int(run.get("threads", 1)))] = run["real_time"]
    return report.get("context", {}), figures


def instructions(path):
    with open(path) as f:
        for line in f:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    raise SystemExit("bench_summary: no totals in " + path)


def main(benchmark_json, callgrind_wide, wide_calls, callgrind_narrow, narrow_calls,
         summary_json):
    context, t = medians(benchmark_json)
    wide, narrow, icu, floor = (t[(n, 1)] for n in ("wide", "narrow", "icu", "floor"))
    threads = sorted(n for (name, n) in t if name == "wide")
    top = threads[-1]

    def scaling(name, n):
        return t[(name, 1)] / (n * t[(name, n)])

    ir_per_call = instructions(callgrind_wide) / int(wide_calls)
    narrow_ir_per_call = instructions(callgrind_narrow) / int(narrow_calls)
    summary = {
        "ns_per_call": {"wide": wide, "narrow": narrow, "icu": icu, "floor": floor},
        "icu_over_ours": icu / wide,
        "ours_over_floor": wide / floor,
        "threads": {
            str(n): {
                "wide_ns_per_call": t[("wide", n)],
                "wide_scaling": scaling("wide", n),
                "floor_ns_per_call": t[("floor", n)],
                "floor_scaling": scaling("floor", n),
            }
            for n in threads
        },
        "top_threads": top,
        "scaling_of_floor": scaling("wide", top) / scaling("floor", top),
        "callgrind_instructions_per_wide_call": ir_per_call,
        "callgrind_instructions_per_narrow_call": narrow_ir_per_call,
        "goals": GOALS,
        "machine": {k: context.get(k) for k in ("host_name", "num_cpus", "mhz_per_cpu", "load_avg")},
    }
    with open(summary_json, "w") as f:
        json.dump(summary, f, indent=2)

    print("ns per call (median, real time, one thread)")
    print(f"  wide export, host reads and frees  {wide:9.1f}")
    print(f"  narrow export, the same            {narrow:9.1f}")
    print(f"  ICU en-US spellout, whole part     {icu:9.1f}")
    print(f"  floor: calloc, copy, free          {floor:9.1f}")
    print(f"ICU / ours   {icu / wide:6.2f}   (goal at least {GOALS['icu_over_ours']:g})")
    print(f"ours / floor {wide / floor:6.2f}   (goal at most {GOALS['ours_over_floor']:g})")
    print("threads   wide ns/call  scaling   floor ns/call  scaling")
    for n in threads:
        print(f"  {n:2d}      {t[('wide', n)]:9.1f}   {scaling('wide', n):6.2f}"
              f"      {t[('floor', n)]:9.1f}   {scaling('floor', n):6.2f}")
    print(f"scaling at {top} threads: {scaling('wide', top):.2f} of ideal, the floor's "
          f"{scaling('floor', top):.2f}: {summary['scaling_of_floor']:.2f} of the floor's "
          f"(goal at least {GOALS['scaling_of_floor']:g})")
    print(f"callgrind: {ir_per_call:.0f} instructions per call of the wide export "
          f"({narrow_ir_per_call:.0f} of the narrow one)")
    print(f"written: {benchmark_json}, {summary_json}")


if __name__ == "__main__":
    if len(sys.argv) != 7:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
