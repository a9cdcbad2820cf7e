/*
 * Turns an amount's text into sentence parts or a single refusal, with both character widths
 * sharing one template. The order of the tests decides which fault is reported when several apply.
 */
#include "cheque_amount.h"

#include "read_decimal.h"

namespace roriravedev {
namespace {

// Has no default case, so a compiler can warn when a new DecimalFault is left unmapped.
AmountFault AmountFaultOf(DecimalFault fault) {
  switch (fault) {
    case DecimalFault::None: break;
    case DecimalFault::NotAnAmount: return AmountFault::NotAnAmount;
    case DecimalFault::TooManyDigits: return AmountFault::TooManyDigits;
    case DecimalFault::DigitPastPlaces: return AmountFault::DigitPastPlaces;
  }
  return AmountFault::None;
}

template <typename Unit>
bool Read(const Unit *text, std::uint32_t places, SentenceParts &parts, AmountRefusal &refusal) {
  refusal = AmountRefusal{AmountFault::None, 0, places};
  if (text == nullptr) {
    refusal.fault = AmountFault::NoAmount;
  } else if (places > MaxPlaces) {
    // The text is judged first, without regard to places; the excessive count is named only if the
    // text passes.
    refusal.fault = AmountFaultOf(TextFaultForAnyPlaces(text));
    if (refusal.fault == AmountFault::None) refusal.fault = AmountFault::PlacesAboveMax;
  } else {
    DecimalRefusal decimal;
    if (!ReadDecimalAmount(text, places, parts, decimal)) {
      refusal.fault = AmountFaultOf(decimal.fault);
      refusal.decimal = decimal.decimal;
    } else if (*text == Unit('-')) {
      // Tested after a successful read, so a malformed text starting with "-" keeps the reader's
      // fault while "-5" becomes Negative. By then parts is already filled, so callers must go by
      // the result.
      refusal.fault = AmountFault::Negative;
    }
  }
  return refusal.fault == AmountFault::None;
}

}  // namespace

bool ReadChequeAmount(const char *text, std::uint32_t places, SentenceParts &parts,
                      AmountRefusal &refusal) {
  return Read(text, places, parts, refusal);
}

bool ReadChequeAmount(const char16_t *text, std::uint32_t places, SentenceParts &parts,
                      AmountRefusal &refusal) {
  return Read(text, places, parts, refusal);
}

}  // namespace roriravedev
