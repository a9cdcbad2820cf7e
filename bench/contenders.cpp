#include "contenders.h"

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <cstring>

#include "amount_set.h"
#include "host_read.h"
#include "library.h"

namespace roriravedev::bench {
namespace {

// Each thread starts at its own place in the set and walks all of it.
std::size_t FirstIndex(const benchmark::State &state) {
  return static_cast<std::size_t>(state.thread_index()) * 997 % AmountCount;
}

// `call` makes the block of one amount.
template <typename Unit, typename Call>
void HostCalls(benchmark::State &state, Call call) {
  const std::vector<BenchAmount> &amounts = AmountSet();
  std::size_t i = FirstIndex(state);
  for (auto _ : state) {
    roriravedev_block block = call(amounts[i]);
    benchmark::DoNotOptimize(ReadText<Unit>(block));
    GlobalFree(block);
    if (++i == AmountCount) i = 0;
  }
}

template <typename Unit>
void DoubleCalls(benchmark::State &state, roriravedev_translate_function translate) {
  HostCalls<Unit>(state, [translate](const BenchAmount &amount) {
    return translate(amount.value, amount.places, 0);
  });
}

}  // namespace

void Wide(benchmark::State &state) { DoubleCalls<char16_t>(state, host::Library().wide); }

void Narrow(benchmark::State &state) { DoubleCalls<char>(state, host::Library().narrow); }

void DecimalWide(benchmark::State &state) {
  const roriravedev_decimal_unicode_function translate = host::Library().decimalWide;
  HostCalls<char16_t>(state, [translate](const BenchAmount &amount) {
    return translate(amount.figures.c_str(), amount.places, 0);
  });
}

void Icu(benchmark::State &state) {
  const std::vector<BenchAmount> &amounts = AmountSet();
  UErrorCode status = U_ZERO_ERROR;
  icu::RuleBasedNumberFormat spellout(icu::URBNF_SPELLOUT, icu::Locale::getUS(), status);
  if (U_FAILURE(status)) {
    state.SkipWithError("ICU has no en-US spellout");
    return;
  }
  std::size_t i = FirstIndex(state);
  for (auto _ : state) {
    icu::UnicodeString text;
    spellout.format(static_cast<int64_t>(amounts[i].wholePart), text);
    benchmark::DoNotOptimize(text.length());
    if (++i == AmountCount) i = 0;
  }
}

void Floor(benchmark::State &state) {
  const std::vector<BenchAmount> &amounts = AmountSet();
  std::size_t i = FirstIndex(state);
  for (auto _ : state) {
    const std::u16string &sentence = amounts[i].sentence;
    void *block = std::calloc(sentence.size() + 1, sizeof(char16_t));
    std::memcpy(block, sentence.data(), sentence.size() * sizeof(char16_t));
    benchmark::DoNotOptimize(block);
    benchmark::ClobberMemory();
    std::free(block);
    if (++i == AmountCount) i = 0;
  }
}

}  // namespace roriravedev::bench
