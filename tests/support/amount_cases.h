// Amounts with the sentences that hosts rely on, byte for byte.
#ifndef RORIRAVEDEV_TESTS_AMOUNT_CASES_H
#define RORIRAVEDEV_TESTS_AMOUNT_CASES_H

#include <cstdint>
#include <vector>

namespace roriravedev::test {

struct AmountCase {
  double value;
  std::uint32_t places;
  const char *sentence;
};

// Every sentence form: zero case, sign, rounding, carries, every scale word,
// the double loop's own digits above 2^62, NaN, the infinities, places over
// 10.
const std::vector<AmountCase> &AmountCases();

}  // namespace roriravedev::test

#endif
