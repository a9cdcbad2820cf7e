/*
 * Times contenders through their amounts and call functions and turns counter ticks into
 * nanoseconds per call. TimeRounds fills one row per contender, in the order of the contenders
 * array, and PrintRoundFigures relies on that same order and count to put names to the rows.
 */
#include "round_timer.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "amount_set.h"

namespace roriravedev::bench {
namespace {

// Calls of the contender over all its amounts, `passes` times; returns how
// many.
std::size_t Walk(const NamedContender &contender, int passes) {
  const std::size_t count = contender.amounts().size();
  for (int pass = 0; pass < passes; ++pass)
    for (std::size_t i = 0; i < count; ++i) contender.call(i);
  return count * static_cast<std::size_t>(passes);
}

LONGLONG Now() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

}  // namespace

std::vector<std::vector<double>> TimeRounds(const NamedContender *contenders, std::size_t count,
                                            const RoundPlan &plan) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  // A counter of 10 MHz gives 1e9 / 1e7 = 100 ns per tick.
  const double nsPerTick = 1e9 / static_cast<double>(frequency.QuadPart);

  // This walk also gets any amounts that are built on first use made before the first timed round.
  for (std::size_t c = 0; c < count; ++c) Walk(contenders[c], 1);
  std::vector<std::vector<double>> figures(count);
  for (int round = 0; round < plan.rounds; ++round) {
    for (std::size_t k = 0; k < count; ++k) {
      // With 3 contenders, round 0 runs 0, 1, 2 and round 1 runs 1, 2, 0; the row is chosen by c,
      // so the figures stay with their contender.
      const std::size_t c = (static_cast<std::size_t>(round) + k) % count;
      const LONGLONG start = Now();
      const std::size_t calls = Walk(contenders[c], plan.passes);
      figures[c].push_back(static_cast<double>(Now() - start) * nsPerTick /
                           static_cast<double>(calls));
    }
  }
  return figures;
}

bool ReadRoundPlan(int argc, char **argv, RoundPlan &plan) {
  plan = RoundPlan{15, 4};
  for (int i = 1; i < argc; ++i) {
    int *knob = std::strcmp(argv[i], "--rounds") == 0   ? &plan.rounds
                : std::strcmp(argv[i], "--passes") == 0 ? &plan.passes
                                                        : nullptr;
    // The test for a missing value comes before ++i steps onto it. atoi gives 0 for text that is
    // not a number, so that is refused like 0 itself, with the 0 already stored in the plan.
    if (knob == nullptr || i + 1 == argc || (*knob = std::atoi(argv[++i])) < 1) return false;
  }
  return true;
}

void PrintRoundFigures(const NamedContender *contenders, std::size_t count,
                       const std::vector<std::vector<double>> &figures) {
  std::printf("  \"ns_per_call\": {");
  for (std::size_t c = 0; c < count; ++c) {
    std::printf("%s\n    \"%s\": [", c == 0 ? "" : ",", contenders[c].name);
    for (std::size_t r = 0; r < figures[c].size(); ++r)
      std::printf("%s%.2f", r == 0 ? "" : ", ", figures[c][r]);
    std::printf("]");
  }
  // No comma or newline follows, so the caller can end the object or add another member.
  std::printf("\n  }");
}

}  // namespace roriravedev::bench
