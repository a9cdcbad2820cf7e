// What a sentence is made of, as a reader of an amount finds it: the sign,
// the groups of the whole part and the fraction's digits. Both readers (the
// double's, read_double.h, and the decimal text's, read_decimal.h) fill it,
// and one writer (write_sentence.h) turns it into the sentence.
#ifndef RORIRAVEDEV_ENGINE_SENTENCE_PARTS_H
#define RORIRAVEDEV_ENGINE_SENTENCE_PARTS_H

#include <cstdint>

#include "amount_limits.h"
#include "cut_into_groups.h"
#include "split_amount.h"

namespace roriravedev {

struct SentenceParts {
  bool negative;      // "negative " in front
  bool zeroWhole;     // the whole part is "zero"; the groups are unused
  bool zeroFraction;  // the fraction is places times "x"; its digits are unused
  std::uint32_t places;                 // 0 to MaxPlaces
  std::uint32_t groupCount;             // 1 to MaxGroups
  std::uint32_t groups[MaxGroups];      // 0 to 999, the least significant first
  char16_t fractionDigits[MaxPlaces];   // "0" to "9", the first `places` of them
};

}  // namespace roriravedev

#endif
