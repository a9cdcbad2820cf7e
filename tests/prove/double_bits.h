// A double's bit pattern and back: consecutive positive doubles have
// consecutive patterns, and a pattern carries a double through text exactly.
#ifndef RORIRAVEDEV_PROVE_DOUBLE_BITS_H
#define RORIRAVEDEV_PROVE_DOUBLE_BITS_H

#include <cstdint>
#include <cstring>

namespace roriravedev::prove {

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

}  // namespace roriravedev::prove

#endif
