// The amount of a cheque's line: decimal text, read as the decimal exports
// read it, except that a cheque carries no negative amount.
#ifndef RORIRAVEDEV_ENGINE_CHEQUE_AMOUNT_H
#define RORIRAVEDEV_ENGINE_CHEQUE_AMOUNT_H

#include <cstdint>

#include "explain_cheque.h"
#include "sentence_parts.h"

namespace roriravedev {

// Reads the amount for `places` into `parts`; false, with `refusal` saying
// why, for a null text, a text that the decimal exports refuse (its own
// fault first, then places above MaxPlaces), or a text that starts with
// "-", named only when the rest of it is an amount.
bool ReadChequeAmount(const char *text, std::uint32_t places, SentenceParts &parts,
                      AmountRefusal &refusal);
bool ReadChequeAmount(const char16_t *text, std::uint32_t places, SentenceParts &parts,
                      AmountRefusal &refusal);

}  // namespace roriravedev

#endif
