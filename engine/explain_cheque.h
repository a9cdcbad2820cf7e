// Why the cheque-line exports refuse a call, in plain English that a host
// can show its user: "amount: 3 decimals for 2 places", "style: unknown key
// \"colour\"", "fit: the words need more than the field's 2 lines".
#ifndef RORIRAVEDEV_ENGINE_EXPLAIN_CHEQUE_H
#define RORIRAVEDEV_ENGINE_EXPLAIN_CHEQUE_H

#include <cstddef>
#include <cstdint>

#include "cheque_lines.h"
#include "cheque_style.h"
#include "cheque_words.h"
#include "read_decimal.h"

namespace roriravedev {

// Room for any explanation.
constexpr std::size_t ExplanationUnits = 512;

// The amount's faults, in the order that they are told: the text's own
// (DecimalFault), then places above MaxPlaces, then the sign.
enum class AmountFault : std::uint8_t {
  None,
  NoAmount,  // a null text
  NotAnAmount,
  TooManyDigits,
  DigitPastPlaces,
  PlacesAboveMax,
  Negative,
};

struct AmountRefusal {
  AmountFault fault;
  std::size_t decimal;   // DigitPastPlaces: its place after the point
  std::uint32_t places;  // DigitPastPlaces: the places asked for
};

// Each writes its explanation at `out` (ExplanationUnits units) and returns
// its length.
template <typename Unit>
std::size_t ExplainAmount(const AmountRefusal &refusal, Unit *out);
template <typename Unit>
std::size_t ExplainStyle(const StyleRefusal<Unit> &refusal, Unit *out);
template <typename Unit>
std::size_t ExplainFit(const ChequeLayout &layout, const ChequeWords<Unit> &words,
                       const ChequeStyle<Unit> &style, Unit *out);

}  // namespace roriravedev

#endif
