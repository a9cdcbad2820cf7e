// A double's bit pattern and back: consecutive positive doubles have
// consecutive patterns, and a pattern carries a double through text exactly.
#ifndef RORIRAVEDEV_TESTS_DOUBLE_BITS_H
#define RORIRAVEDEV_TESTS_DOUBLE_BITS_H

#include <cstdint>
#include <cstring>

namespace roriravedev::test {

// 2^53: from here on not every integer is a double.
constexpr double TwoTo53 = 9007199254740992.0;

inline std::uint64_t Bits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

inline double FromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace roriravedev::test

#endif
