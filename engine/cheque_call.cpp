/*
 * Runs the steps of a cheque call in order, each filling the part of the call record that later
 * steps read.
 */
#include "cheque_call.h"

namespace roriravedev {
namespace {

template <typename Unit>
bool Prepare(const Unit *amount, std::uint32_t places, const Unit *style, ChequeCall<Unit> &call) {
  // The reason is set before each step, so an early return leaves the right one behind, and None
  // is stored only once everything has passed.
  call.refusal = ChequeRefusal::Amount;
  if (!ReadChequeAmount(amount, places, call.parts, call.amountRefusal)) return false;
  call.refusal = ChequeRefusal::Style;
  if (!ReadChequeStyle(style, call.style, call.styleRefusal)) return false;
  ComposeChequeWords(call.parts, call.style, call.words);
  call.refusal = ChequeRefusal::Fit;
  // On failure the words, style and layout stay in the call, where ExplainChequeCall needs them to
  // describe the misfit.
  if (!FitChequeLines(call.words, call.style, call.layout)) return false;
  call.refusal = ChequeRefusal::None;
  return true;
}

}  // namespace

bool PrepareChequeLines(const char *amount, std::uint32_t places, const char *style,
                        ChequeCall<char> &call) {
  return Prepare(amount, places, style, call);
}

bool PrepareChequeLines(const char16_t *amount, std::uint32_t places, const char16_t *style,
                        ChequeCall<char16_t> &call) {
  return Prepare(amount, places, style, call);
}

}  // namespace roriravedev
