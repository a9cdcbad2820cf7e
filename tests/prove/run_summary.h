// What a run reports: the progress line while it runs, one line at the end
// with the first differences under it, and a JSON summary.
#ifndef RORIRAVEDEV_PROVE_RUN_SUMMARY_H
#define RORIRAVEDEV_PROVE_RUN_SUMMARY_H

#include <cstdint>
#include <cstdio>
#include <string>

#include "check_chunk.h"
#include "prove_plan.h"

namespace roriravedev::prove {

struct RunFacts {
  std::string build;    // "native", "win32", "win64", "wasm"
  std::string library;  // the file of the library that was checked
  unsigned jobs;
  const char *workers;  // "threads", "processes" or "Node.js processes"
  double seconds;
};

// "1234567 of 12345678 amounts (10 %), 21.3 M/s, 5 min 20 s left"
std::string ProgressLine(std::uint64_t done, std::uint64_t total, double seconds);

void PrintSummary(std::FILE *out, const Plan &plan, const Tally &tally, const RunFacts &facts);

// False when the file cannot be written.
bool WriteJsonSummary(const std::string &path, const Plan &plan, const Tally &tally,
                      const RunFacts &facts);

}  // namespace roriravedev::prove

#endif
