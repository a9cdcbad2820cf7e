/*
 * Measures each contender by reading the counter around a batch of whole-set walks and dividing by
 * the number of calls. The loop and the indirect call are therefore part of every figure. Results
 * are stored by contender, whatever order a round ran them in.
 */
#include "round_timer.h"

#include <windows.h>

#include "amount_set.h"

namespace roriravedev::bench {
namespace {

void Walk(Contender call, int passes) {
  for (int pass = 0; pass < passes; ++pass)
    for (std::size_t i = 0; i < AmountCount; ++i) call(i);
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
  // A counter of 10,000,000 ticks a second gives 100 ns per tick.
  const double nsPerTick = 1e9 / static_cast<double>(frequency.QuadPart);
  const double calls = static_cast<double>(plan.passes) * AmountCount;

  // Also triggers lazy setup, such as the narrow sentences built on first use, before any timing.
  for (std::size_t c = 0; c < count; ++c) Walk(contenders[c].call, 1);
  std::vector<std::vector<double>> figures(count);
  for (int round = 0; round < plan.rounds; ++round) {
    for (std::size_t k = 0; k < count; ++k) {
      // With 5 contenders, round 1 runs 1, 2, 3, 4, 0.
      const std::size_t c = (static_cast<std::size_t>(round) + k) % count;
      const LONGLONG start = Now();
      Walk(contenders[c].call, plan.passes);
      figures[c].push_back(static_cast<double>(Now() - start) * nsPerTick / calls);
    }
  }
  return figures;
}

}  // namespace roriravedev::bench
