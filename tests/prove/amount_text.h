// The decimal text of an amount as a host prints it, for the decimal
// exports, made from integers alone: the whole part's digits with no
// leading zero ("0" for none), then for d decimals above 0 a "." and d
// digits ("0.05" for k = 5 with 2 decimals). It is kept in a buffer, as
// 8-bit text and as UTF-16, with a "-" in front, so that the text of -k is
// there too; as k counts up it is counted up in place.
#ifndef RORIRAVEDEV_PROVE_AMOUNT_TEXT_H
#define RORIRAVEDEV_PROVE_AMOUNT_TEXT_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "prove_plan.h"

namespace roriravedev::prove {

struct AmountText {
  // "-", 39 digits, ".", 10 decimals, a terminator.
  static constexpr std::size_t Capacity = 52;

  std::size_t length;        // of the text of k, its sign left out
  char text[Capacity];       // "-", the text, a terminator
  char16_t units[Capacity];  // the same as UTF-16
};

// The text of whole + fraction / 10^decimals (fraction below 10^decimals,
// decimals at most 10).
void StartAmountText(AmountText &text, std::uint64_t whole, std::uint64_t fraction,
                     unsigned decimals);

// The text of k with `decimals` decimals.
void StartKText(AmountText &text, std::uint64_t k, unsigned decimals);

// The text of the digits `whole` (at most 39, no leading zero; none for a
// whole part of 0) and `fraction` (at most 10; none for no point).
void StartDigitText(AmountText &text, const std::string &whole, const std::string &fraction);

// From k to k + 1, with the same decimals.
void AdvanceAmountText(AmountText &text);

inline const char *TextOf(const AmountText &t) { return t.text + 1; }
inline const char *NegatedTextOf(const AmountText &t) { return t.text; }
inline const char16_t *UnitsOf(const AmountText &t) { return t.units + 1; }
inline const char16_t *NegatedUnitsOf(const AmountText &t) { return t.units; }

// The text that the decimal exports are given for an amount of a band (of
// any kind but the doubles), as the checker makes it, for the report.
std::string BandText(const Band &band, std::uint64_t item);

}  // namespace roriravedev::prove

#endif
