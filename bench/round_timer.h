// Times contenders with QueryPerformanceCounter, in rounds: each round
// times every contender once, over all its amounts a few times, in an
// order that moves by one from round to round, so that a slow stretch of
// the machine falls on each of them alike.
#ifndef RORIRAVEDEV_BENCH_ROUND_TIMER_H
#define RORIRAVEDEV_BENCH_ROUND_TIMER_H

#include <cstddef>
#include <vector>

#include "win32_contenders.h"

namespace roriravedev::bench {

struct RoundPlan {
  int rounds;
  int passes;  // walks over the whole set per contender and round
};

// ns per call of each contender (outer index as in contenders), one figure
// a round. Every contender walks its amounts once, untimed, first.
std::vector<std::vector<double>> TimeRounds(const NamedContender *contenders, std::size_t count,
                                            const RoundPlan &plan);

// The plan of the options [--rounds N] [--passes N] (15 rounds of 4 passes
// when they are not given); false when the arguments are anything else.
bool ReadRoundPlan(int argc, char **argv, RoundPlan &plan);

// Prints the figures of TimeRounds as the JSON member "ns_per_call": each
// contender's name and its figure of every round.
void PrintRoundFigures(const NamedContender *contenders, std::size_t count,
                       const std::vector<std::vector<double>> &figures);

}  // namespace roriravedev::bench

#endif
