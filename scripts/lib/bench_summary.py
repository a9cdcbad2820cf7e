"""Prints the figures of scripts/bench with their goals beside them and
writes them as JSON. Goals are aims, not gates: a figure short of its goal
is printed as such, and nothing fails.

  bench_summary.py BENCHMARK_JSON CALLGRIND_WIDE WIDE_CALLS CALLGRIND_NARROW NARROW_CALLS
                   CALLGRIND_DECIMAL DECIMAL_CALLS CALLGRIND_CHEQUE CHEQUE_CALLS
                   CALLGRIND_CHEQUE_DECIMAL CHEQUE_DECIMAL_CALLS
                   CALLGRIND_CHEQUE_INDIAN CHEQUE_INDIAN_CALLS
                   CALLGRIND_CHEQUE_INDIAN_DECIMAL CHEQUE_INDIAN_DECIMAL_CALLS SUMMARY
      the native run: Google Benchmark's JSON; callgrind's output for the
      wide export and the number of calls it saw; the same for the narrow
      export, for the decimal wide export, for the cheque-line wide export
      and for the decimal wide export over the cheque-line export's
      amounts, then for those two with the Indian style; and the summary
      file to write.
  bench_summary.py --win32 PROGRAM_JSON SUMMARY
      the Windows run: what roriravedev_bench_win32 printed (ns per call of
      every round), and the summary file to write.
  bench_summary.py --win32-stages PROGRAM_JSON SUMMARY
      the stages of the wide call under Windows: what
      roriravedev_bench_win32_stages printed (ns per call of every round of
      each build that stops after a stage, and of the shipped DLL), and the
      summary file to write.
  bench_summary.py --js BENCHMARK_JSON JS_JSON SUMMARY
      the npm package's run: Google Benchmark's JSON of the native
      contenders that it is set against, what bench/js/bench.mjs wrote (ns
      per call of every round), and the summary file to write.

Native: each contender's figure is the median real time per call. With n
threads the benchmark reports the wall time of the threads' loops (each
thread timing its own after a common start) over all their calls together,
so ideal scaling divides the one-thread figure by n; the scaling is the
fraction of that ideal reached.

Windows: each contender's figure is its best round (the one least disturbed
by the rest of the machine); the median of the rounds is kept beside it.

The wide call's stages (bench/wide_call_stages.txt): natively from
callgrind's count of the wide call's instructions by the source file that
they come from, inlined or not, each file's part of the call given by
SOURCE_PARTS; under Windows by difference, each stage costing what the build
that stops after it takes beyond the build that stops before it.

JavaScript: each contender's figure is the median of its rounds. words()
given the figures is set against the native decimal wide export, with the
goal of at most 3 times its cost, and chequeLines() against the native
cheque-line export over the same amounts; words() given a whole part's
digits against each npm package that spells whole numbers, with the goal
of costing less than every one.

Both: the decimal wide export, given the figures that a host prints, is
set against the wide double export over the same amounts (decimal / wide),
with the goal that it costs no more; and the cheque-line wide export with
a typical style (bench/cheque_amounts.h) against the decimal wide export
over the amounts whose words fit that style's lines (cheque / decimal),
with the goal that it costs at most half as much again; and the same with
the typical style in Indian groups with British "and" (cheque_indian /
decimal), with the same goal."""

import fnmatch
import json
import os
import platform
import statistics
import sys
import time

# name: (kind, goal), kind "at least" or "at most".
GOALS = {
    "icu_over_ours": ("at least", 6.0),
    "ours_over_floor": ("at most", 2.0),
    "callgrind_instructions_per_wide_call": ("at most", 400.0),
    "callgrind_instructions_per_narrow_call": ("at most", 450.0),
    "callgrind_instructions_per_decimal_call": ("at most", 400.0),
    "scaling_of_floor": ("at least", 0.9),
    "decimal_over_wide": ("at most", 1.0),
    "callgrind_decimal_over_wide": ("at most", 1.0),
    "cheque_over_decimal": ("at most", 1.5),
    "callgrind_cheque_over_decimal": ("at most", 1.5),
    "cheque_indian_over_decimal": ("at most", 1.5),
    "callgrind_cheque_indian_over_decimal": ("at most", 1.5),
}
JS_GOALS = {
    "js_words_over_native_decimal": ("at most", 3.0),
    "js_cheque_over_native_cheque": ("at most", 3.0),
    "js_words_over_fastest_rival": ("at most", 1.0),
}
# The npm packages that bench/js/bench.mjs times.
JS_RIVALS = ["number-to-words", "written-number", "to-words", "n2words"]
WIN32_GOALS = {
    "wide_over_floor": ("at most", 1.4),
    "narrow_over_floor": ("at most", 1.5),
    "decimal_over_wide": ("at most", 1.0),
    "cheque_over_decimal": ("at most", 1.5),
    "cheque_indian_over_decimal": ("at most", 1.5),
}

# The stages of the wide double call, in its order, each with the part of
# the call that it belongs to: bench/wide_call_stages.txt.
STAGES_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench",
                            "wide_call_stages.txt")
# The part of the wide call that the code of a source file serves, as
# callgrind attributes it ("file:function", the file's name without its
# folder, matched in turn; the first that matches). "shared" code serves
# several parts and is a row of its own, as is code that no line names.
SOURCE_PARTS = [
    ("translate_double.cpp:*", "call"),
    ("host_error.h:*", "guard"),
    ("host_state.h:*", "guard"),
    ("fpu_guard.h:*", "guard"),
    ("*:__errno_location", "guard"),
    ("split_amount.cpp:*", "split"),
    ("cut_into_groups.cpp:*", "groups"),
    ("spell_group.cpp:*", "words"),
    ("write_sentence.cpp:*", "words"),
    ("fraction_phrase.cpp:*", "fraction"),
    ("result_block.cpp:*", "block"),
    ("result_block.h:*", "block"),
    ("global_memory.cpp:*", "block"),
    ("block_table.cpp:*", "block"),
    ("atomic_base.h:*", "block"),
    ("*:malloc", "block"),
    ("*:__memcpy*", "block"),
    # The inlined copies: the word moves and the block's copy and zeros,
    # all in one function once the export's call is flattened.
    ("string_fortified.h:*", "shared"),
    ("read_double.cpp:*", "shared"),
    ("whole_double_shortcuts.h:*", "shared"),
    ("append_word.h:*", "shared"),
]


def read_stages():
    """The stages of the wide call, in its order: (stage, part, what a build
    that stops after it has done)."""
    stages = []
    with open(STAGES_TABLE) as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                stage, part, what = line.split(None, 2)
                stages.append((stage, part, what.strip()))
    return stages


def self_counts(path):
    """callgrind's own instructions of each source file and function (the
    file where the code was written, inlined or not), with the total that
    callgrind counted: {(file, function): count}, total."""
    names = {"fl": {}, "fn": {}}
    kinds = {"fl": "fl", "fi": "fl", "fe": "fl", "fn": "fn", "cfl": "fl", "cfi": "fl",
             "cfn": "fn"}
    counts, total = {}, None
    where = {"fl": None, "fn": None}
    skip_next = False

    def name(kind, text):
        table = names[kinds[kind]]
        if text.startswith("("):
            ident, _, rest = text.partition(")")
            if rest.strip():
                table[ident] = rest.strip()
            return table[ident]
        return text

    with open(path) as f:
        for line in f:
            key, eq, value = line.rstrip("\n").partition("=")
            if eq and key in kinds:
                found = name(key, value)
                if key in ("fl", "fi", "fe", "fn"):
                    where[kinds[key]] = found
                continue
            if line.startswith("calls="):
                skip_next = True
            elif line.startswith(("summary:", "totals:")):
                total = int(line.split()[1])
            elif line[:1].isdigit() or line[:1] in "+-*":
                fields = line.split()
                if skip_next:
                    skip_next = False
                elif len(fields) > 1:
                    place = (os.path.basename(where["fl"]), where["fn"])
                    counts[place] = counts.get(place, 0) + int(fields[1])
    if total is None:
        raise SystemExit("bench_summary: no totals in " + path)
    return counts, total


def source_part(source, function):
    for pattern, part in SOURCE_PARTS:
        if fnmatch.fnmatchcase(f"{source}:{function}", pattern):
            return part
    return None


def native_stages(callgrind_wide, wide_calls):
    """The wide call's instructions per call, by the part of the call that
    they serve: one row a part (its files beside it), in the order of the
    call, then one a shared file and one a file that SOURCE_PARTS does not
    know; every instruction in one row."""
    counts, total = self_counts(callgrind_wide)
    parts = []
    for _, part, _ in read_stages():
        if part not in parts:
            parts.append(part)
    rows = {part: {"instructions_per_call": 0.0, "sources": set()} for part in parts}
    assert {part for _, part in SOURCE_PARTS} <= set(parts) | {"shared"}, "a part of no stage"
    for (source, function), count in sorted(counts.items()):
        part = source_part(source, function)
        if part not in rows or part == "shared":
            label = f"{part} {source}" if part == "shared" else f"unknown {source}:{function}"
            rows.setdefault(label, {"instructions_per_call": 0.0, "sources": set()})
            part = label
        rows[part]["instructions_per_call"] += count / int(wide_calls)
        rows[part]["sources"].add(source)
    assert sum(counts.values()) == total, (sum(counts.values()), total)
    per_call = total / int(wide_calls)
    return {"instructions_per_call": per_call,
            "rows": {label: {"instructions_per_call": row["instructions_per_call"],
                             "share": row["instructions_per_call"] / per_call,
                             "sources": sorted(row["sources"])}
                     for label, row in rows.items()}}


def print_native_stages(stages):
    print(f"callgrind: where the wide call's instructions go, per call "
          f"({stages['instructions_per_call']:.1f} in all, by source file)")
    for label, row in stages["rows"].items():
        # A shared or unknown row's label names its file already.
        sources = "" if " " in label else "   " + ", ".join(row["sources"])
        print(f"  {label:32s} {row['instructions_per_call']:6.1f} {100 * row['share']:5.1f} %"
              f"{sources}")


def goal_fields(goals, figures):
    """The summary's goals (name: value) and whether each is met."""
    met = {}
    for name, (kind, goal) in goals.items():
        met[name] = figures[name] >= goal if kind == "at least" else figures[name] <= goal
    return {"goals": {name: goal for name, (_, goal) in goals.items()}, "goals_met": met}


def beside(goals, name, figure):
    kind, goal = goals[name]
    met = figure >= goal if kind == "at least" else figure <= goal
    return f"(goal {kind} {goal:g}: {'met' if met else 'not met'})"


def write_summary(summary, summary_json):
    """Writes the summary, with this machine and the time, as JSON."""
    summary["machine"] = {"host_name": platform.node(), "num_cpus": os.cpu_count(),
                          "cpu": cpu_model(), "load_avg": list(os.getloadavg())}
    summary["measured_at"] = measured_at()
    with open(summary_json, "w") as f:
        json.dump(summary, f, indent=2)


def measured_at():
    return time.strftime("%Y-%m-%d %H:%M UTC", time.gmtime())


def cpu_model():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or None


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


def native(benchmark_json, callgrind_wide, wide_calls, callgrind_narrow, narrow_calls,
           callgrind_decimal, decimal_calls, callgrind_cheque, cheque_calls,
           callgrind_cheque_decimal, cheque_decimal_calls, callgrind_cheque_indian,
           cheque_indian_calls, callgrind_cheque_indian_decimal, cheque_indian_decimal_calls,
           summary_json):
    context, t = medians(benchmark_json)
    wide, narrow, decimal, cheque, cheque_decimal, cheque_indian, cheque_indian_decimal, icu, \
        floor = (t[(n, 1)] for n in ("wide", "narrow", "decimal_wide", "cheque_wide",
                                     "cheque_decimal_wide", "cheque_indian_wide",
                                     "cheque_indian_decimal_wide", "icu", "floor"))
    threads = sorted(n for (name, n) in t if name == "wide")
    top = threads[-1]

    def scaling(name, n):
        return t[(name, 1)] / (n * t[(name, n)])

    ir_per_call = instructions(callgrind_wide) / int(wide_calls)
    narrow_ir_per_call = instructions(callgrind_narrow) / int(narrow_calls)
    decimal_ir_per_call = instructions(callgrind_decimal) / int(decimal_calls)
    cheque_ir_per_call = instructions(callgrind_cheque) / int(cheque_calls)
    cheque_decimal_ir_per_call = instructions(callgrind_cheque_decimal) / int(cheque_decimal_calls)
    indian_ir_per_call = instructions(callgrind_cheque_indian) / int(cheque_indian_calls)
    indian_decimal_ir_per_call = (instructions(callgrind_cheque_indian_decimal) /
                                  int(cheque_indian_decimal_calls))
    summary = {
        "ns_per_call": {"wide": wide, "narrow": narrow, "decimal_wide": decimal,
                        "cheque_wide": cheque, "cheque_decimal_wide": cheque_decimal,
                        "cheque_indian_wide": cheque_indian,
                        "cheque_indian_decimal_wide": cheque_indian_decimal, "icu": icu,
                        "floor": floor},
        "icu_over_ours": icu / wide,
        "ours_over_floor": wide / floor,
        "decimal_over_wide": decimal / wide,
        "cheque_over_decimal": cheque / cheque_decimal,
        "cheque_indian_over_decimal": cheque_indian / cheque_indian_decimal,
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
        "callgrind_instructions_per_decimal_call": decimal_ir_per_call,
        "callgrind_decimal_over_wide": decimal_ir_per_call / ir_per_call,
        "callgrind_instructions_per_cheque_call": cheque_ir_per_call,
        "callgrind_instructions_per_cheque_decimal_call": cheque_decimal_ir_per_call,
        "callgrind_cheque_over_decimal": cheque_ir_per_call / cheque_decimal_ir_per_call,
        "callgrind_instructions_per_cheque_indian_call": indian_ir_per_call,
        "callgrind_instructions_per_cheque_indian_decimal_call": indian_decimal_ir_per_call,
        "callgrind_cheque_indian_over_decimal": indian_ir_per_call / indian_decimal_ir_per_call,
        "callgrind_wide_call_stages": native_stages(callgrind_wide, wide_calls),
    }
    summary.update(goal_fields(GOALS, summary))
    summary["machine"] = {k: context.get(k) for k in ("host_name", "num_cpus", "mhz_per_cpu", "load_avg")}
    summary["machine"]["cpu"] = cpu_model()
    summary["measured_at"] = measured_at()
    with open(summary_json, "w") as f:
        json.dump(summary, f, indent=2)

    def goal(name):
        return beside(GOALS, name, summary[name])

    print("ns per call (median, real time, one thread)")
    print(f"  wide export, host reads and frees  {wide:9.1f}")
    print(f"  narrow export, the same            {narrow:9.1f}")
    print(f"  decimal wide export, the same      {decimal:9.1f}")
    print(f"  cheque-line wide export, the same  {cheque:9.1f}   (the amounts that fit its lines)")
    print(f"  decimal wide export, those amounts {cheque_decimal:9.1f}")
    print(f"  the same two, Indian style         {cheque_indian:9.1f} {cheque_indian_decimal:9.1f}"
          f"   (the amounts that fit its lines)")
    print(f"  ICU en-US spellout, whole part     {icu:9.1f}")
    print(f"  floor: calloc, copy, free          {floor:9.1f}")
    print(f"ICU / ours   {icu / wide:6.2f}   {goal('icu_over_ours')}")
    print(f"ours / floor {wide / floor:6.2f}   {goal('ours_over_floor')}")
    print(f"decimal / wide {decimal / wide:4.2f}   {goal('decimal_over_wide')}")
    print(f"cheque / decimal {cheque / cheque_decimal:4.2f} {goal('cheque_over_decimal')}")
    print(f"cheque, Indian style / decimal {cheque_indian / cheque_indian_decimal:4.2f} "
          f"{goal('cheque_indian_over_decimal')}")
    print("threads   wide ns/call  scaling   floor ns/call  scaling")
    for n in threads:
        print(f"  {n:2d}      {t[('wide', n)]:9.1f}   {scaling('wide', n):6.2f}"
              f"      {t[('floor', n)]:9.1f}   {scaling('floor', n):6.2f}")
    print(f"scaling at {top} threads: {scaling('wide', top):.2f} of ideal, the floor's "
          f"{scaling('floor', top):.2f}: {summary['scaling_of_floor']:.2f} of the floor's "
          f"{goal('scaling_of_floor')}")
    print(f"callgrind: {ir_per_call:.0f} instructions per call of the wide export "
          f"{goal('callgrind_instructions_per_wide_call')}")
    print(f"callgrind: {narrow_ir_per_call:.0f} instructions per call of the narrow export "
          f"{goal('callgrind_instructions_per_narrow_call')}")
    print(f"callgrind: {decimal_ir_per_call:.0f} instructions per call of the decimal wide export "
          f"{goal('callgrind_instructions_per_decimal_call')}, "
          f"{summary['callgrind_decimal_over_wide']:.2f} of the wide one's "
          f"{goal('callgrind_decimal_over_wide')}")
    print(f"callgrind: {cheque_ir_per_call:.0f} instructions per call of the cheque-line wide "
          f"export, {summary['callgrind_cheque_over_decimal']:.2f} of the decimal wide one's over "
          f"the same amounts ({cheque_decimal_ir_per_call:.0f}) "
          f"{goal('callgrind_cheque_over_decimal')}")
    print(f"callgrind: {indian_ir_per_call:.0f} instructions per call of the cheque-line wide "
          f"export with the Indian style, {summary['callgrind_cheque_indian_over_decimal']:.2f} of "
          f"the decimal wide one's over the same amounts ({indian_decimal_ir_per_call:.0f}) "
          f"{goal('callgrind_cheque_indian_over_decimal')}")
    print_native_stages(summary["callgrind_wide_call_stages"])
    print(f"written: {benchmark_json}, {summary_json}")


def win32(program_json, summary_json):
    with open(program_json) as f:
        run = json.load(f)
    rounds = run["ns_per_call"]
    best = {name: min(figures) for name, figures in rounds.items()}
    summary = {
        "ns_per_call": best,
        "median_ns_per_call": {name: statistics.median(figures) for name, figures in rounds.items()},
        "wide_over_floor": best["wide"] / best["wide_floor"],
        "narrow_over_floor": best["narrow"] / best["narrow_floor"],
        "decimal_over_wide": best["decimal_wide"] / best["wide"],
        "cheque_over_decimal": best["cheque_wide"] / best["cheque_decimal_wide"],
        "cheque_indian_over_decimal": (best["cheque_indian_wide"] /
                                       best["cheque_indian_decimal_wide"]),
        "amounts": run["amounts"],
        "cheque_amounts": run["cheque_amounts"],
        "cheque_indian_amounts": run["cheque_indian_amounts"],
        "rounds": run["rounds"],
        "calls_per_round": run["amounts"] * run["passes"],
        "cheque_calls_per_round": run["cheque_amounts"] * run["passes"],
        "cheque_indian_calls_per_round": run["cheque_indian_amounts"] * run["passes"],
    }
    summary.update(goal_fields(WIN32_GOALS, summary))
    write_summary(summary, summary_json)

    median = summary["median_ns_per_call"]
    print(f"roriravedev.dll (Win32) under Wine: ns per call, best of {run['rounds']} rounds "
          f"of {summary['calls_per_round']} calls (median of the rounds)")
    for name, label in (("wide", "wide export, host reads and frees"),
                        ("wide_floor", "floor: GlobalAlloc 2(n + 1), copy, free"),
                        ("narrow", "narrow export, the same"),
                        ("narrow_floor", "floor: GlobalAlloc 2n + 1, copy, free"),
                        ("decimal_wide", "decimal wide export, the same"),
                        ("cheque_wide", "cheque-line wide export, the same *"),
                        ("cheque_decimal_wide", "decimal wide export, the same *"),
                        ("cheque_indian_wide", "cheque-line, Indian style, the same **"),
                        ("cheque_indian_decimal_wide", "decimal wide export, the same **")):
        print(f"  {label:40s} {best[name]:8.1f}   ({median[name]:.1f})")
    for name, label in (("wide_over_floor", "ours / floor, wide  "),
                        ("narrow_over_floor", "ours / floor, narrow"),
                        ("decimal_over_wide", "decimal / wide      "),
                        ("cheque_over_decimal", "cheque / decimal *  "),
                        ("cheque_indian_over_decimal", "cheque / decimal ** ")):
        print(f"{label} {summary[name]:6.2f}   {beside(WIN32_GOALS, name, summary[name])}")
    print(f"* over the {run['cheque_amounts']} amounts whose words fit the typical cheque style's "
          f"lines, {summary['cheque_calls_per_round']} calls a round")
    print(f"** over the {run['cheque_indian_amounts']} amounts whose words fit the Indian style's "
          f"lines (Indian groups, British \"and\"), {summary['cheque_indian_calls_per_round']} "
          f"calls a round")
    print(f"written: {program_json}, {summary_json}")


def win32_stages(program_json, summary_json):
    """The bench builds that stop after each stage of the wide call: each
    build's best round, the difference to the build before (the stage's
    cost) and its share of the whole call, the last build's."""
    with open(program_json) as f:
        run = json.load(f)
    rounds = run["ns_per_call"]
    stages = read_stages()
    best = {name: min(figures) for name, figures in rounds.items()}
    whole = best[stages[-1][0]]
    rows, before = {}, 0.0
    for stage, part, what in stages:
        rows[stage] = {"part": part, "ns_per_call": best[stage], "cost": best[stage] - before,
                       "share": (best[stage] - before) / whole,
                       "median_ns_per_call": statistics.median(rounds[stage])}
        before = best[stage]
    summary = {
        "stages": rows,
        "shipped_ns_per_call": best["shipped"],
        "shipped_median_ns_per_call": statistics.median(rounds["shipped"]),
        "amounts": run["amounts"],
        "rounds": run["rounds"],
        "calls_per_round": run["amounts"] * run["passes"],
    }
    write_summary(summary, summary_json)

    print(f"the wide call's stages, Win32 under Wine: ns per call of the build that stops after "
          f"each, best of {run['rounds']} rounds of {summary['calls_per_round']} calls (median), "
          f"the stage's cost (the difference to the build before) and its share of the whole call")
    for stage, part, what in stages:
        row = rows[stage]
        print(f"  {stage:9s} {row['ns_per_call']:7.1f} ({row['median_ns_per_call']:6.1f})"
              f" {row['cost']:7.1f} {100 * row['share']:5.1f} %   {what}")
    print(f"  {'shipped':9s} {best['shipped']:7.1f} ({summary['shipped_median_ns_per_call']:6.1f})"
          f"                  the shipped DLL's export, for the whole call beside it")
    print("every call followed by GlobalFree of the block that it returns, none when null")
    print(f"written: {program_json}, {summary_json}")


def javascript(benchmark_json, js_json, summary_json):
    _, native_figures = medians(benchmark_json)
    with open(js_json) as f:
        run = json.load(f)
    ns = {name: figure["ns"] for name, figure in run["figures"].items()}
    whole = ns["words(String(whole), 0)"]
    rivals = {name: ns[name] for name in JS_RIVALS}
    summary = {
        "ns_per_call": ns,
        "native_ns_per_call": {"decimal_wide": native_figures[("decimal_wide", 1)],
                               "cheque_wide": native_figures[("cheque_wide", 1)],
                               "cheque_decimal_wide": native_figures[("cheque_decimal_wide", 1)]},
        "js_words_over_native_decimal": ns["words(figures)"] / native_figures[("decimal_wide", 1)],
        "js_cheque_over_native_cheque":
            ns["chequeLines(figures, typical style)"] / native_figures[("cheque_wide", 1)],
        "js_words_over_fastest_rival": whole / min(rivals.values()),
        "rival_over_js_words": {name: figure / whole for name, figure in rivals.items()},
        "node": run["node"],
    }
    summary.update(goal_fields(JS_GOALS, summary))
    write_summary(summary, summary_json)

    print(f"the npm package under Node.js {run['node']}: ns per call, median of the rounds")
    for name, figure in ns.items():
        print(f"  {name:50s} {figure:8.1f}")
    native = summary["native_ns_per_call"]
    print(f"  {'native decimal wide export':50s} {native['decimal_wide']:8.1f}")
    print(f"  {'native cheque-line wide export, typical style *':50s} {native['cheque_wide']:8.1f}")
    for name, label in (("js_words_over_native_decimal", "words(figures) / native decimal    "),
                        ("js_cheque_over_native_cheque", "chequeLines() / native cheque line *"),
                        ("js_words_over_fastest_rival", "words() / the fastest rival        ")):
        print(f"{label} {summary[name]:6.2f}   {beside(JS_GOALS, name, summary[name])}")
    for name, ratio in summary["rival_over_js_words"].items():
        print(f"  {name} / words(), whole parts: {ratio:.2f}")
    print("* over the amounts whose words fit the typical cheque style's lines")
    print(f"written: {js_json}, {summary_json}")


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--win32":
        win32(*sys.argv[2:])
    elif len(sys.argv) == 4 and sys.argv[1] == "--win32-stages":
        win32_stages(*sys.argv[2:])
    elif len(sys.argv) == 5 and sys.argv[1] == "--js":
        javascript(*sys.argv[2:])
    elif len(sys.argv) == 17:
        native(*sys.argv[1:])
    else:
        raise SystemExit(__doc__)
