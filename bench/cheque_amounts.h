// The cheque-line contenders of both benchmark programs: the styles that
// they are timed with, the amounts of the set whose words each style's
// lines hold, and the check that the cheque-line export agrees with the
// decimal one. Two lines of 50 and 60 characters do not hold most of the
// set's longest amounts (whole parts of 10 to 12 digits, whose words run to
// 140 characters and more), which the library refuses for the fit; each
// cheque contender and the decimal one that it is set against walk the
// same amounts, those that fit.
#ifndef RORIRAVEDEV_BENCH_CHEQUE_AMOUNTS_H
#define RORIRAVEDEV_BENCH_CHEQUE_AMOUNTS_H

#include <cstddef>
#include <string>
#include <vector>

#include "amount_set.h"
#include "roriravedev.h"

namespace roriravedev::bench {

// A cheque's legal-amount line in a typical style: dollars, the fraction as
// "56/100", the first letter upper, a field of two lines of
// TypicalChequeWidths characters padded with "*".
constexpr char TypicalChequeStyle[] =
    "unit=dollar/dollars;fraction=slash;case=first;width=50,60;fill=*";
constexpr std::size_t TypicalChequeWidths[] = {50, 60};
constexpr char TypicalChequeFill = '*';

// The same with the numbers in Indian groups and British "and", the
// longest words that a style makes of the set's whole parts.
constexpr char IndianChequeStyle[] =
    "unit=dollar/dollars;fraction=slash;case=first;width=50,60;fill=*;groups=indian;and=british";

// The styles that the cheque-line contenders are timed with.
enum class BenchStyle { Typical, Indian };

// The style in the cheque-line export's UTF-16 units (WCHAR on Windows,
// char16_t elsewhere).
const roriravedev_utf16 *ChequeStyleUnicode(BenchStyle style);

// The amounts of the set whose words fit the style's lines (by the
// benchmark's own reckoning of the words: from the sentence, and for the
// Indian style from the decimal export's words of each group's number), in
// the set's order; built on first use, from AmountSet().
const std::vector<BenchAmount> &ChequeAmountSet(BenchStyle style);

// The cheque-line export agrees with the decimal one on the amount: with
// the empty style its lines are the sentence; with each timed style, when
// the words fit, a block whose words (the fill and CR LF taken out, in
// lower case) are the reckoned ones, and otherwise a null handle with
// RORIRAVEDEV_ERROR_NO_FIT. Empty when it agrees, else what differs.
std::string ChequeDisagreement(const BenchAmount &amount);

}  // namespace roriravedev::bench

#endif
