// The cheque lines of amounts and styles, as data: each call's lines, or
// which argument it refuses and the explanation, in ASCII, which reads the
// same in both widths. The engine's tests and the exports' take it.
#ifndef RORIRAVEDEV_TESTS_CHEQUE_CASES_H
#define RORIRAVEDEV_TESTS_CHEQUE_CASES_H

#include <cstddef>
#include <cstdint>

namespace roriravedev::test {

// What a call gives: its lines, or the argument that it refuses.
enum class ChequeOutcome { Lines, Amount, Style, Fit };

struct ChequeCase {
  const char *amount;  // null: a null amount
  std::uint32_t places;
  const char *style;  // null: a null style
  ChequeOutcome outcome;
  const char *text;  // the lines (CR LF between two), or the explanation
};

extern const ChequeCase ChequeCases[];
extern const std::size_t ChequeCaseCount;

}  // namespace roriravedev::test

#endif
