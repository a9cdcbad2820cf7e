#include "numbers.h"

#include <cstdint>

namespace spell {

bool ReadPlaces(std::string_view text, UINT &places) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  // Saturates above the range, so that no count of digits can overflow.
  long long magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    if (magnitude <= MaxPlacesArgument) magnitude = magnitude * 10 + (c - '0');
  }
  const long long value = negative ? -magnitude : magnitude;
  if (value < MinPlacesArgument || value > MaxPlacesArgument) return false;
  places = static_cast<UINT>(static_cast<std::uint64_t>(value));
  return true;
}

}  // namespace spell
