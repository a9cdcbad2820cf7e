#include "read_double.h"

namespace roriravedev {

SentenceParts ReadDoubleAmount(double value, std::uint32_t places) {
  SentenceParts parts;
  // A NaN is unordered: it counts as below zero.
  const bool negative = !(value >= 0);
  if (negative) value = -value;
  if (places > MaxPlaces) places = MaxPlaces;
  const SplitParts split = SplitAmount(value, places);
  // A NaN whole part is unordered: it counts as zero (and -0.0 is no more
  // above zero than 0.0).
  parts.zeroWhole = !(split.wholePart > 0);
  // Without places, an amount that rounds to zero is "zero" whatever its sign.
  parts.negative = negative && !(parts.zeroWhole && places == 0);
  parts.places = places;
  if (!parts.zeroWhole) parts.groupCount = CutIntoGroups(split.wholePart, parts.groups);
  parts.zeroFraction = split.fractionValue == 0;
  if (places > 0 && !parts.zeroFraction)
    FractionDigits(split.fractionValue, places, parts.fractionDigits);
  return parts;
}

}  // namespace roriravedev
