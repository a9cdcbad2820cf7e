// Running a plan on every core. Natively the workers are threads of this
// process. On Windows they are processes, each checking its share on one
// thread: under Wine the process heap serializes the threads of a process,
// so threads would measure that lock rather than the library. For the npm
// package they are Node.js processes, each running the checker built as
// WebAssembly over its share (wasm/prove_worker.mjs).
#ifndef RORIRAVEDEV_PROVE_WORKERS_H
#define RORIRAVEDEV_PROVE_WORKERS_H

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "check_chunk.h"
#include "prove_plan.h"

namespace roriravedev::prove {

// What the workers are called in the summary: "threads", "processes" or
// "Node.js processes".
extern const char *const WorkerKind;

// Checks share `index` of `count` of the plan in this process and reports
// it on standard output (share_report.h), as a worker process does;
// returns the exit status.
int CheckShare(const Plan &plan, unsigned index, unsigned count);

// Checks every chunk of the plan on `jobs` workers, counting the amounts
// checked in `done` as they go, and merges the workers' tallies into
// `total`. A worker process is started with `shareArguments` (the options
// that make the same plan) and "--share INDEX COUNT". Returns false, with a
// message on standard error, when a worker could not run to its end.
bool RunWorkers(const Plan &plan, unsigned jobs, const std::vector<std::string> &shareArguments,
                std::atomic<std::uint64_t> &done, Tally &total);

}  // namespace roriravedev::prove

#endif
