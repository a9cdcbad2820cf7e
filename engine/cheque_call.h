// One call of the cheque-line exports, from its three arguments to the
// laid-out lines or the first reason to refuse them: the amount, then the
// style, then the fit.
#ifndef RORIRAVEDEV_ENGINE_CHEQUE_CALL_H
#define RORIRAVEDEV_ENGINE_CHEQUE_CALL_H

#include <cstddef>
#include <cstdint>

#include "cheque_amount.h"
#include "cheque_lines.h"
#include "cheque_style.h"
#include "cheque_words.h"
#include "explain_cheque.h"
#include "sentence_parts.h"

namespace roriravedev {

enum class ChequeRefusal : std::uint8_t { None, Amount, Style, Fit };

template <typename Unit>
struct ChequeCall {
  ChequeRefusal refusal;
  AmountRefusal amountRefusal;
  StyleRefusal<Unit> styleRefusal;
  SentenceParts parts;
  ChequeStyle<Unit> style;
  ChequeWords<Unit> words;
  ChequeLayout layout;  // its units: the lines' length
};

// Reads the arguments and lays out the lines; false, with call.refusal
// saying which argument is at fault, when they are refused.
bool PrepareChequeLines(const char *amount, std::uint32_t places, const char *style,
                        ChequeCall<char> &call);
bool PrepareChequeLines(const char16_t *amount, std::uint32_t places, const char16_t *style,
                        ChequeCall<char16_t> &call);

// The explanation of a refused call at `out` (ExplanationUnits units), or
// nothing for one that is not refused; returns its length.
template <typename Unit>
std::size_t ExplainChequeCall(const ChequeCall<Unit> &call, Unit *out) {
  switch (call.refusal) {
    case ChequeRefusal::None: break;
    case ChequeRefusal::Amount: return ExplainAmount(call.amountRefusal, out);
    case ChequeRefusal::Style: return ExplainStyle(call.styleRefusal, out);
    case ChequeRefusal::Fit: return ExplainFit(call.layout, call.words, call.style, out);
  }
  return 0;
}

}  // namespace roriravedev

#endif
