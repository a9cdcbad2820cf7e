/*
 * Runs the plan on threads that draw chunk numbers from a shared counter, each filling its own
 * tally, and merges the tallies once every thread has joined.
 */
#include <cstdio>
#include <thread>

#include "share_report.h"
#include "workers.h"

namespace roriravedev::prove {

const char *const WorkerKind = "threads";

int CheckShare(const Plan &plan, unsigned index, unsigned count) {
  return RunShare(plan, index, count, stdout);
}

bool RunWorkers(const Plan &plan, unsigned jobs, const std::vector<std::string> &,
                std::atomic<std::uint64_t> &done, Tally &total) {
  std::atomic<std::size_t> next{0};
  std::vector<Tally> tallies(jobs);
  std::vector<std::thread> threads;
  for (unsigned j = 0; j < jobs; ++j)
    threads.emplace_back([&, j] {
      // fetch_add hands each index out once; with 3 chunks, a thread that draws 3 or more stops.
      for (std::size_t c; (c = next.fetch_add(1)) < plan.chunks.size();) {
        CheckChunk(plan, plan.chunks[c], tallies[j]);
        done += plan.chunks[c].amounts;
      }
    });
  for (std::thread &thread : threads) thread.join();
  for (const Tally &tally : tallies) Merge(total, tally);
  return true;
}

}  // namespace roriravedev::prove
