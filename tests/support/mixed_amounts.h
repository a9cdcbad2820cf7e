// Random amounts of every kind a host may pass, from a fixed seed: whole and
// fractional amounts of every magnitude from 10^-12 to 10^40, halves that
// test the rounding, negative ones, any bit pattern at all (NaNs, the
// infinities, subnormals), each with a count of places from 0 to 12 or a
// negative count.
#ifndef RORIRAVEDEV_TESTS_MIXED_AMOUNTS_H
#define RORIRAVEDEV_TESTS_MIXED_AMOUNTS_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace roriravedev::test {

struct AmountCall {
  double value;
  std::uint32_t places;
};

std::vector<AmountCall> MixedAmounts(std::size_t count, std::uint64_t seed);

}  // namespace roriravedev::test

#endif
