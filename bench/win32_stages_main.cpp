// The Windows program that finds where the wide double call's time goes:
// it times the bench builds of the DLL that stop after each stage of the
// call (wide_call_stages.h, staged_export.cpp), so that each stage costs
// the difference between its build and the one before. scripts/bench
// --win32-stages runs it under Wine two ways:
//   roriravedev_bench_win32_stages --check      checks every build over the
//       set's amounts: those that stop before the block return a null
//       handle; those that stop at its allocation or its lock a block of the
//       shipped export's size, unlocked, every byte zero; the whole call
//       the shipped export's sentence, in a block of the same size
//   roriravedev_bench_win32_stages [--rounds N] [--passes N]  times each
//       build's export, and the shipped DLL's beside them, over the set's
//       amounts, each call followed by GlobalFree of the block that it
//       returns (none for a null handle), and prints ns per call of every
//       round as JSON
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "amount_set.h"
#include "library.h"
#include "round_timer.h"
#include "staged_libraries.h"

namespace roriravedev::bench {
namespace {

void Free(HGLOBAL block) {
  if (block != nullptr) GlobalFree(block);
}

template <std::size_t Stage>
void StageCall(std::size_t index) {
  const BenchAmount &amount = AmountSet()[index];
  Free(StagedExports()[Stage](amount.value, amount.places, 0));
}

void ShippedCall(std::size_t index) {
  const BenchAmount &amount = AmountSet()[index];
  Free(host::Library().wide(amount.value, amount.places, 0));
}

// Every stage's build, then the shipped DLL.
template <std::size_t... Stage>
std::vector<NamedContender> MakeContenders(std::index_sequence<Stage...>) {
  return {{WideCallStageNames[Stage], &StageCall<Stage>, &AmountSet}...,
          {"shipped", &ShippedCall, &AmountSet}};
}

// What is wrong with the block of a stage's build beside the shipped one's,
// or nothing. The shipped block is left to the caller.
std::string StageProblem(WideCallStage stage, HGLOBAL block, HGLOBAL shipped) {
  if (stage < WideCallStage::alloc)
    return block == nullptr ? "" : "a block from a build that stops before the block";
  if (block == nullptr) return "a null handle";
  std::string problem;
  const SIZE_T bytes = GlobalSize(block);
  if (bytes != GlobalSize(shipped)) problem = "a block of another size";
  if ((GlobalFlags(block) & GMEM_LOCKCOUNT) != 0) problem = "a locked block";
  const auto *units = static_cast<const char16_t *>(GlobalLock(block));
  const auto *expected = static_cast<const char16_t *>(GlobalLock(shipped));
  if (problem.empty() && stage < WideCallStage::copy) {
    for (SIZE_T i = 0; i < bytes / sizeof(char16_t); ++i)
      if (units[i] != 0) problem = "a written block";
  } else if (problem.empty() && std::char_traits<char16_t>::compare(units, expected, bytes / 2) != 0) {
    problem = "another sentence";
  }
  GlobalUnlock(shipped);
  GlobalUnlock(block);
  GlobalFree(block);
  return problem;
}

int CheckStages() {
  int wrong = 0;
  for (const BenchAmount &amount : AmountSet()) {
    HGLOBAL shipped = host::Library().wide(amount.value, amount.places, 0);
    for (std::size_t s = 0; s < WideCallStageCount; ++s) {
      const std::string problem =
          StageProblem(static_cast<WideCallStage>(s),
                       StagedExports()[s](amount.value, amount.places, 0), shipped);
      if (!problem.empty() && ++wrong <= 10)
        std::fprintf(stderr, "roriravedev_bench_win32_stages: %s%s.dll: %.17g places %u: %s\n",
                     StagedLibraryPrefix, WideCallStageNames[s], amount.value, amount.places,
                     problem.c_str());
    }
    Free(shipped);
  }
  if (wrong == 0)
    std::printf("roriravedev_bench_win32_stages: %zu amounts, the %zu staged builds agree with "
                "the shipped DLL\n",
                AmountCount, WideCallStageCount);
  return wrong == 0 ? 0 : 1;
}

void PrintFigures(const RoundPlan &plan) {
  const std::vector<NamedContender> contenders =
      MakeContenders(std::make_index_sequence<WideCallStageCount>());
  StagedExports();
  const auto figures = TimeRounds(contenders.data(), contenders.size(), plan);
  std::printf("{\n  \"amounts\": %zu,\n  \"rounds\": %d,\n  \"passes\": %d,\n", AmountCount,
              plan.rounds, plan.passes);
  PrintRoundFigures(contenders.data(), contenders.size(), figures);
  std::printf("\n}\n");
}

}  // namespace
}  // namespace roriravedev::bench

int main(int argc, char **argv) {
  using namespace roriravedev::bench;
  if (argc == 2 && std::strcmp(argv[1], "--check") == 0) return CheckStages();
  RoundPlan plan;
  if (!ReadRoundPlan(argc, argv, plan)) {
    std::fprintf(stderr,
                 "usage: roriravedev_bench_win32_stages --check | [--rounds N] [--passes N]\n");
    return 2;
  }
  PrintFigures(plan);
  return 0;
}
