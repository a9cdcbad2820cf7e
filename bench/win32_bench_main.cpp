// The Windows benchmark program: roriravedev.dll, loaded from beside the
// program and called through its exports, against the Windows floor of its
// contract. scripts/bench --win32 runs it under Wine two ways:
//   roriravedev_bench_win32 --check      checks that the contenders spell
//       the same amounts: each export's text and block size are its
//       floor's (the wide floor's for the decimal wide export, given the
//       figures), the narrow text is the wide one, and the cheque-line
//       export agrees with the decimal one (cheque_amounts.h)
//   roriravedev_bench_win32 [--rounds N] [--passes N]  times them and
//       prints ns per call of every round as JSON
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "amount_set.h"
#include "cheque_amounts.h"
#include "library.h"
#include "round_timer.h"
#include "win32_contenders.h"

namespace roriravedev::bench {
namespace {

// The text of a block and its size, the block freed; "<null>" for none.
template <typename Unit>
std::basic_string<Unit> TakeText(HGLOBAL block, SIZE_T &size) {
  if (block == nullptr) {
    size = 0;
    const char *null = "<null>";
    return std::basic_string<Unit>(null, null + std::strlen(null));
  }
  size = GlobalSize(block);
  std::basic_string<Unit> text(static_cast<const Unit *>(GlobalLock(block)));
  GlobalUnlock(block);
  GlobalFree(block);
  return text;
}

// The export's text and block are the floor's, and the floor's text is the
// expected one.
template <typename Unit>
bool SameAsFloor(HGLOBAL oursBlock, HGLOBAL floorBlock, const std::basic_string<Unit> &expected) {
  SIZE_T oursSize = 0, floorSize = 0;
  const std::basic_string<Unit> ours = TakeText<Unit>(oursBlock, oursSize);
  const std::basic_string<Unit> floor = TakeText<Unit>(floorBlock, floorSize);
  return ours == expected && floor == expected && oursSize == floorSize;
}

int CheckContenders() {
  int wrong = 0;
  for (std::size_t i = 0; i < AmountCount; ++i) {
    const BenchAmount &amount = AmountSet()[i];
    const bool agree =
        !amount.sentence.empty() &&
        SameAsFloor<char16_t>(host::Library().wide(amount.value, amount.places, 0),
                              WideFloorBlock(i), amount.sentence) &&
        SameAsFloor<char>(host::Library().narrow(amount.value, amount.places, 0),
                          NarrowFloorBlock(i), NarrowSentence(i)) &&
        SameAsFloor<char16_t>(host::Library().decimalWide(amount.figures.c_str(), amount.places, 0),
                              WideFloorBlock(i), amount.sentence);
    const std::string cheque = ChequeDisagreement(amount);
    if ((!agree || !cheque.empty()) && ++wrong <= 10)
      std::fprintf(stderr,
                   "roriravedev_bench_win32: %.17g places %u (\"%s\"): \"%s\" differs; cheque "
                   "lines: %s\n",
                   amount.value, amount.places,
                   std::string(amount.figures.begin(), amount.figures.end()).c_str(),
                   NarrowSentence(i).c_str(), cheque.empty() ? "agree" : cheque.c_str());
  }
  if (wrong == 0)
    std::printf("roriravedev_bench_win32: %zu amounts, contenders agree (%zu fit the typical "
                "cheque style's lines, %zu the Indian one's)\n",
                AmountCount, ChequeAmountSet(BenchStyle::Typical).size(),
                ChequeAmountSet(BenchStyle::Indian).size());
  return wrong == 0 ? 0 : 1;
}

void PrintFigures(const RoundPlan &plan) {
  ChequeAmountSet(BenchStyle::Indian);  // and the whole set
  const auto figures = TimeRounds(Win32Contenders, Win32ContenderCount, plan);
  std::printf("{\n  \"amounts\": %zu,\n  \"cheque_amounts\": %zu,\n"
              "  \"cheque_indian_amounts\": %zu,\n  \"rounds\": %d,\n"
              "  \"passes\": %d,\n",
              AmountCount, ChequeAmountSet(BenchStyle::Typical).size(),
              ChequeAmountSet(BenchStyle::Indian).size(), plan.rounds, plan.passes);
  PrintRoundFigures(Win32Contenders, Win32ContenderCount, figures);
  std::printf("\n}\n");
}

}  // namespace
}  // namespace roriravedev::bench

int main(int argc, char **argv) {
  using namespace roriravedev::bench;
  if (argc == 2 && std::strcmp(argv[1], "--check") == 0) return CheckContenders();
  RoundPlan plan;
  if (!ReadRoundPlan(argc, argv, plan)) {
    std::fprintf(stderr, "usage: roriravedev_bench_win32 --check | [--rounds N] [--passes N]\n");
    return 2;
  }
  PrintFigures(plan);
  return 0;
}
