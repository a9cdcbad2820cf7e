#include "read_places.h"

#include <cstdint>

#include "sign.h"

namespace spell {

bool ReadPlaces(std::string_view text, roriravedev_uint &places) {
  const bool negative = TakeSign(text);
  if (text.empty()) return false;
  // Saturates above the range, so that no count of digits can overflow.
  long long magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    if (magnitude <= MaxPlacesArgument) magnitude = magnitude * 10 + (c - '0');
  }
  const long long value = negative ? -magnitude : magnitude;
  if (value < MinPlacesArgument || value > MaxPlacesArgument) return false;
  places = static_cast<roriravedev_uint>(static_cast<std::uint64_t>(value));
  return true;
}

}  // namespace spell
