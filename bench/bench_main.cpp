// The benchmark program. scripts/bench runs it three ways:
//   roriravedev_bench [Google Benchmark options]  times every contender
//   roriravedev_bench --callgrind PASSES
//                     [narrow|decimal|cheque|cheque-decimal|cheque-indian|cheque-indian-decimal]
//       calls the wide (or the narrow, or the decimal wide) export over the
//       set PASSES times with nothing else, for callgrind's count of
//       instructions per call; "cheque" calls the cheque-line wide export
//       with the typical style, and "cheque-decimal" the decimal wide
//       export, over the amounts whose words fit that style's lines;
//       "cheque-indian" and "cheque-indian-decimal" the same with the
//       Indian style
//   roriravedev_bench --amounts                   prints the set, one amount a
//       line: its figures, places, the double in hexadecimal, its whole part
//       and 1 when its words fit the typical cheque style's lines, else 0,
//       apart by tabs; scripts/bench --js times the npm package on them
//   roriravedev_bench --check                     checks that the contenders
//       spell the same amounts: the narrow text and the decimal export's
//       text of the figures are the wide one, ICU's words for each whole
//       part are ours, and the cheque-line export agrees with the decimal
//       one (cheque_amounts.h)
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
#include "cheque_amounts.h"
#include "contenders.h"
#include "library.h"

namespace roriravedev::bench {
namespace {

std::string AsciiOf(const std::u16string &text) { return std::string(text.begin(), text.end()); }

// The block's text, the block freed; "<null>" for none.
template <typename Unit>
std::string TakeText(roriravedev_block block) {
  if (block == nullptr) return "<null>";
  const std::basic_string<Unit> text(static_cast<const Unit *>(GlobalLock(block)));
  GlobalUnlock(block);
  GlobalFree(block);
  return std::string(text.begin(), text.end());
}

int CheckSet() {
  UErrorCode status = U_ZERO_ERROR;
  icu::RuleBasedNumberFormat spellout(icu::URBNF_SPELLOUT, icu::Locale::getUS(), status);
  if (U_FAILURE(status)) {
    std::fprintf(stderr, "roriravedev_bench: ICU has no en-US spellout\n");
    return 1;
  }
  int wrong = 0;
  for (const BenchAmount &amount : AmountSet()) {
    const std::string narrow =
        TakeText<char>(host::Library().narrow(amount.value, amount.places, 0));
    const std::string decimal =
        TakeText<char16_t>(host::Library().decimalWide(amount.figures.c_str(), amount.places, 0));

    icu::UnicodeString icuText;
    spellout.format(static_cast<int64_t>(amount.wholePart), icuText);
    std::string icuWords;
    icuText.toUTF8String(icuWords);
    const std::string ours = AsciiOf(amount.sentence);
    const std::string words = amount.places == 0 ? ours : ours.substr(0, ours.find(" and "));

    const std::string cheque = ChequeDisagreement(amount);

    if (ours.empty() || narrow != ours || decimal != ours || words != icuWords || !cheque.empty()) {
      if (++wrong <= 10)
        std::fprintf(stderr,
                     "roriravedev_bench: %.17g places %u: \"%s\", narrow \"%s\", decimal of "
                     "\"%s\" \"%s\", ICU \"%s\"; cheque lines: %s\n",
                     amount.value, amount.places, ours.c_str(), narrow.c_str(),
                     AsciiOf(amount.figures).c_str(), decimal.c_str(), icuWords.c_str(),
                     cheque.empty() ? "agree" : cheque.c_str());
    }
  }
  if (wrong == 0)
    std::printf("roriravedev_bench: %zu amounts, contenders agree (%zu fit the typical cheque "
                "style's lines, %zu the Indian one's)\n",
                AmountSet().size(), ChequeAmountSet(BenchStyle::Typical).size(),
                ChequeAmountSet(BenchStyle::Indian).size());
  return wrong == 0 ? 0 : 1;
}

// `call` makes the block of one of the amounts.
template <typename Call>
int CountCalls(long passes, const std::vector<BenchAmount> &amounts, Call call) {
  for (const BenchAmount &amount : amounts) GlobalFree(call(amount));  // warms up
  CALLGRIND_ZERO_STATS;
  for (long pass = 0; pass < passes; ++pass)
    for (const BenchAmount &amount : amounts) GlobalFree(call(amount));
  std::printf("%ld\n", passes * static_cast<long>(amounts.size()));
  return 0;
}

int PrintAmounts() {
  const std::vector<BenchAmount> &fitting = ChequeAmountSet(BenchStyle::Typical);
  std::size_t next = 0;  // the next amount of the set that fits, in the set's order
  for (const BenchAmount &amount : AmountSet()) {
    const bool fits = next < fitting.size() && fitting[next].figures == amount.figures &&
                      fitting[next].places == amount.places;
    if (fits) ++next;
    std::printf("%s\t%u\t%a\t%lld\t%d\n", AsciiOf(amount.figures).c_str(),
                static_cast<unsigned>(amount.places), amount.value,
                static_cast<long long>(amount.wholePart), fits ? 1 : 0);
  }
  return next == fitting.size() ? 0 : 1;
}

int CountCalls(long passes, const char *which) {
  const bool indian = std::strncmp(which, "cheque-indian", 13) == 0;
  const BenchStyle benchStyle = indian ? BenchStyle::Indian : BenchStyle::Typical;
  if (std::strcmp(which, "cheque") == 0 || std::strcmp(which, "cheque-indian") == 0) {
    const roriravedev_cheque_unicode_function cheque = host::Library().chequeWide;
    const roriravedev_utf16 *const style = ChequeStyleUnicode(benchStyle);
    return CountCalls(passes, ChequeAmountSet(benchStyle),
                      [cheque, style](const BenchAmount &amount) {
                        return cheque(amount.figures.c_str(), amount.places, style);
                      });
  }
  const bool chequeAmounts =
      std::strcmp(which, "cheque-decimal") == 0 || std::strcmp(which, "cheque-indian-decimal") == 0;
  if (chequeAmounts || std::strcmp(which, "decimal") == 0) {
    const roriravedev_decimal_unicode_function translate = host::Library().decimalWide;
    return CountCalls(passes, chequeAmounts ? ChequeAmountSet(benchStyle) : AmountSet(),
                      [translate](const BenchAmount &amount) {
                        return translate(amount.figures.c_str(), amount.places, 0);
                      });
  }
  const roriravedev_translate_function translate =
      std::strcmp(which, "narrow") == 0 ? host::Library().narrow : host::Library().wide;
  return CountCalls(passes, AmountSet(), [translate](const BenchAmount &amount) {
    return translate(amount.value, amount.places, 0);
  });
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
  benchmark::RegisterBenchmark("decimal_wide", DecimalWide)->UseRealTime();
  benchmark::RegisterBenchmark("cheque_wide", ChequeWide)->UseRealTime();
  benchmark::RegisterBenchmark("cheque_decimal_wide", ChequeDecimalWide)->UseRealTime();
  benchmark::RegisterBenchmark("cheque_indian_wide", ChequeIndianWide)->UseRealTime();
  benchmark::RegisterBenchmark("cheque_indian_decimal_wide", ChequeIndianDecimalWide)
      ->UseRealTime();
  benchmark::RegisterBenchmark("icu", Icu)->UseRealTime();
}

}  // namespace
}  // namespace roriravedev::bench

int main(int argc, char **argv) {
  using namespace roriravedev::bench;
  if (argc == 2 && std::strcmp(argv[1], "--check") == 0) return CheckSet();
  if (argc == 2 && std::strcmp(argv[1], "--amounts") == 0) return PrintAmounts();
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--callgrind") == 0)
    return CountCalls(std::strtol(argv[2], nullptr, 10), argc == 4 ? argv[3] : "wide");
  ChequeAmountSet(BenchStyle::Indian);  // and the whole set
  RegisterContenders();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
