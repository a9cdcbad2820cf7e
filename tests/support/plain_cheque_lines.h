// A plain maker of a cheque's legal-amount lines, written for the checks
// apart from the library from the public header's statement of them: the
// amount read piece by piece as the header gives its grammar, the style
// split at its ";", "=", "/" and "," and each value checked as a whole, the
// words spelled by the plain speller of digit strings (and, for "and" and
// "groups", by a speller of its own that cuts a number's digits as the
// header's rule says, a count of crores by recursion) and laid into the
// lines word by word. It gives what a call of the cheque-line exports must
// give for the same arguments: the lines, or the argument that the call
// refuses and the explanation exports' text.
#ifndef RORIRAVEDEV_TESTS_PLAIN_CHEQUE_LINES_H
#define RORIRAVEDEV_TESTS_PLAIN_CHEQUE_LINES_H

#include <cstdint>
#include <string>

#include "cheque_cases.h"
#include "library.h"

namespace roriravedev::test {

struct PlainCheque {
  ChequeOutcome outcome;
  // The lines (CR LF between two), or the explanation, in the call's width:
  // one unit per byte of 8-bit text.
  std::u16string text;
};

// The call of the exports of `width` with the null-terminated `amount` and
// `style` (either may be null). For the 8-bit width each unit is a byte,
// 0 to 255.
PlainCheque PlainChequeLines(host::TextWidth width, const char16_t *amount, std::uint32_t places,
                             const char16_t *style);

// The same for the 8-bit exports, given their bytes.
PlainCheque PlainChequeLines(const char *amount, std::uint32_t places, const char *style);

// The 8-bit text of units that are bytes.
std::string BytesOf(const std::u16string &units);

}  // namespace roriravedev::test

#endif
