/*
 * Times one spelling per iteration over amounts made beforehand. The library's contenders pick an
 * export and a vector of amounts and hand both to HostCalls, which makes the block, reads it and
 * frees it; ICU and the floor have loops of their own. Whatever is built on first use or looked up
 * is fetched before the loop, so it stays out of the measured time.
 */
#include "contenders.h"

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <cstring>

#include "amount_set.h"
#include "cheque_amounts.h"
#include "host_read.h"
#include "library.h"

namespace roriravedev::bench {
namespace {

// Each thread starts at its own place in the amounts and walks all of them.
std::size_t FirstIndex(const benchmark::State &state, std::size_t count) {
  // Of 4096 amounts, thread 1 starts at 997 and thread 5 at 4985 % 4096 = 889, so threads do not
  // spell the same amount in step. The count must not be zero.
  return static_cast<std::size_t>(state.thread_index()) * 997 % count;
}

// `call` makes the block of one of the amounts (the set's, or the cheque
// contenders').
template <typename Unit, typename Call>
void HostCalls(benchmark::State &state, const std::vector<BenchAmount> &amounts, Call call) {
  std::size_t i = FirstIndex(state, amounts.size());
  for (auto _ : state) {
    roriravedev_block block = call(amounts[i]);
    // The length is kept so that the compiler cannot drop the read. ReadText needs a real block,
    // so the cheque calls are given only amounts whose words fit their style.
    benchmark::DoNotOptimize(ReadText<Unit>(block));
    GlobalFree(block);
    if (++i == amounts.size()) i = 0;
  }
}

void DecimalCalls(benchmark::State &state, const std::vector<BenchAmount> &amounts) {
  const roriravedev_decimal_unicode_function translate = host::Library().decimalWide;
  HostCalls<char16_t>(state, amounts, [translate](const BenchAmount &amount) {
    return translate(amount.figures.c_str(), amount.places, 0);
  });
}

template <typename Unit>
void DoubleCalls(benchmark::State &state, roriravedev_translate_function translate) {
  HostCalls<Unit>(state, AmountSet(), [translate](const BenchAmount &amount) {
    return translate(amount.value, amount.places, 0);
  });
}

void ChequeCalls(benchmark::State &state, BenchStyle benchStyle) {
  const roriravedev_cheque_unicode_function cheque = host::Library().chequeWide;
  const roriravedev_utf16 *const style = ChequeStyleUnicode(benchStyle);
  HostCalls<char16_t>(state, ChequeAmountSet(benchStyle),
                      [cheque, style](const BenchAmount &amount) {
                        return cheque(amount.figures.c_str(), amount.places, style);
                      });
}

}  // namespace

void Wide(benchmark::State &state) { DoubleCalls<char16_t>(state, host::Library().wide); }

void Narrow(benchmark::State &state) { DoubleCalls<char>(state, host::Library().narrow); }

void DecimalWide(benchmark::State &state) { DecimalCalls(state, AmountSet()); }

void ChequeDecimalWide(benchmark::State &state) {
  DecimalCalls(state, ChequeAmountSet(BenchStyle::Typical));
}

void ChequeWide(benchmark::State &state) { ChequeCalls(state, BenchStyle::Typical); }

void ChequeIndianDecimalWide(benchmark::State &state) {
  DecimalCalls(state, ChequeAmountSet(BenchStyle::Indian));
}

void ChequeIndianWide(benchmark::State &state) { ChequeCalls(state, BenchStyle::Indian); }

void Icu(benchmark::State &state) {
  const std::vector<BenchAmount> &amounts = AmountSet();
  UErrorCode status = U_ZERO_ERROR;
  // Each thread makes its own formatter, and does so before the loop, so its setup is not timed.
  icu::RuleBasedNumberFormat spellout(icu::URBNF_SPELLOUT, icu::Locale::getUS(), status);
  if (U_FAILURE(status)) {
    state.SkipWithError("ICU has no en-US spellout");
    return;
  }
  std::size_t i = FirstIndex(state, AmountCount);
  for (auto _ : state) {
    // A new string for each call, because format appends to the text that it is given.
    icu::UnicodeString text;
    spellout.format(static_cast<int64_t>(amounts[i].wholePart), text);
    benchmark::DoNotOptimize(text.length());
    if (++i == AmountCount) i = 0;
  }
}

void Floor(benchmark::State &state) {
  const std::vector<BenchAmount> &amounts = AmountSet();
  std::size_t i = FirstIndex(state, AmountCount);
  for (auto _ : state) {
    const std::u16string &sentence = amounts[i].sentence;
    // The extra unit is the terminator, already zero from calloc: 3 units of text take 8 bytes, of
    // which the copy fills 6.
    void *block = std::calloc(sentence.size() + 1, sizeof(char16_t));
    std::memcpy(block, sentence.data(), sentence.size() * sizeof(char16_t));
    benchmark::DoNotOptimize(block);
    // With the pointer kept above, this makes the copied text count as read; otherwise the
    // compiler could remove the allocation and the copy.
    benchmark::ClobberMemory();
    std::free(block);
    if (++i == AmountCount) i = 0;
  }
}

}  // namespace roriravedev::bench
