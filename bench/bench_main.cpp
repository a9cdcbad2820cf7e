// The benchmark program. scripts/bench runs it three ways:
//   roriravedev_bench [Google Benchmark options]  times every contender
//   roriravedev_bench --callgrind PASSES [narrow] calls the wide (or the
//       narrow) export over the set PASSES times with nothing else, for
//       callgrind's count of instructions per call
//   roriravedev_bench --check                     checks that the contenders
//       spell the same amounts: the narrow text is the wide one, and ICU's
//       words for each whole part are ours
#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "amount_set.h"
#include "contenders.h"
#include "library_exports.h"

namespace roriravedev::bench {
namespace {

std::string AsciiOf(const std::u16string &text) { return std::string(text.begin(), text.end()); }

int CheckSet() {
  UErrorCode status = U_ZERO_ERROR;
  icu::RuleBasedNumberFormat spellout(icu::URBNF_SPELLOUT, icu::Locale::getUS(), status);
  if (U_FAILURE(status)) {
    std::fprintf(stderr, "roriravedev_bench: ICU has no en-US spellout\n");
    return 1;
  }
  int wrong = 0;
  for (const BenchAmount &amount : AmountSet()) {
    roriravedev_block block = host::NarrowExport()(amount.value, amount.places, 0);
    const std::string narrow = block ? static_cast<const char *>(GlobalLock(block)) : "<null>";
    if (block) GlobalUnlock(block), GlobalFree(block);

    icu::UnicodeString icuText;
    spellout.format(static_cast<int64_t>(amount.wholePart), icuText);
    std::string icuWords;
    icuText.toUTF8String(icuWords);
    const std::string ours = AsciiOf(amount.sentence);
    const std::string words = amount.places == 0 ? ours : ours.substr(0, ours.find(" and "));

    if (ours.empty() || narrow != ours || words != icuWords) {
      if (++wrong <= 10)
        std::fprintf(stderr, "roriravedev_bench: %.17g places %u: \"%s\", narrow \"%s\", ICU \"%s\"\n",
                     amount.value, amount.places, ours.c_str(), narrow.c_str(), icuWords.c_str());
    }
  }
  if (wrong == 0) std::printf("roriravedev_bench: %zu amounts, contenders agree\n", AmountSet().size());
  return wrong == 0 ? 0 : 1;
}

int CountCalls(long passes, roriravedev_translate_function translate) {
  const std::vector<BenchAmount> &amounts = AmountSet();  // warms up on every amount
  CALLGRIND_ZERO_STATS;
  for (long pass = 0; pass < passes; ++pass)
    for (const BenchAmount &amount : amounts) GlobalFree(translate(amount.value, amount.places, 0));
  std::printf("%ld\n", passes * static_cast<long>(amounts.size()));
  return 0;
}

void RegisterContenders() {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  auto *wide = benchmark::RegisterBenchmark("wide", Wide);
  auto *floor = benchmark::RegisterBenchmark("floor", Floor);
  for (int threads : {1, 2, 4, 8}) {
    if (static_cast<unsigned>(threads) > cores) break;
    wide->Threads(threads);
    floor->Threads(threads);
  }
  wide->UseRealTime();
  floor->UseRealTime();
  benchmark::RegisterBenchmark("narrow", Narrow)->UseRealTime();
  benchmark::RegisterBenchmark("icu", Icu)->UseRealTime();
}

}  // namespace
}  // namespace roriravedev::bench

int main(int argc, char **argv) {
  using namespace roriravedev::bench;
  if (argc == 2 && std::strcmp(argv[1], "--check") == 0) return CheckSet();
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--callgrind") == 0) {
    const bool narrow = argc == 4 && std::strcmp(argv[3], "narrow") == 0;
    return CountCalls(std::strtol(argv[2], nullptr, 10),
                      narrow ? roriravedev::host::NarrowExport() : roriravedev::host::WideExport());
  }
  AmountSet();
  RegisterContenders();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
