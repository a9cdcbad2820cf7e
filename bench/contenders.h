// The contenders of the benchmark, each one call per iteration over the
// amount set, every thread walking the whole set from its own start.
#ifndef RORIRAVEDEV_BENCH_CONTENDERS_H
#define RORIRAVEDEV_BENCH_CONTENDERS_H

#include <benchmark/benchmark.h>

namespace roriravedev::bench {

// The wide export, then lock, read, unlock and GlobalFree as a host does.
void Wide(benchmark::State &state);
// The same with the narrow export.
void Narrow(benchmark::State &state);
// The same with the decimal wide export, given the amount's figures.
void DecimalWide(benchmark::State &state);
// The cheque-line wide export with the typical style, given the figures of
// the amounts whose words fit its lines, followed by the same.
void ChequeWide(benchmark::State &state);
// The decimal wide export over those amounts, which the cheque-line export
// is set against.
void ChequeDecimalWide(benchmark::State &state);
// The same two with the Indian style (Indian groups, British "and").
void ChequeIndianWide(benchmark::State &state);
void ChequeIndianDecimalWide(benchmark::State &state);
// ICU's en-US spellout of the same whole parts into an icu::UnicodeString.
void Icu(benchmark::State &state);
// The floor of the contract: a zeroed block of the sentence's size, the
// sentence copied in, the block freed.
void Floor(benchmark::State &state);

}  // namespace roriravedev::bench

#endif
