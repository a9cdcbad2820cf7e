// How the words of a number go: where its digits are grouped, and whether
// British English's "and" joins them. The decimal and double exports always
// say their numbers the default way, the American cheque form; the cheque
// line's style chooses ("groups", "and").
#ifndef RORIRAVEDEV_ENGINE_NUMBER_STYLE_H
#define RORIRAVEDEV_ENGINE_NUMBER_STYLE_H

#include <cstdint>

namespace roriravedev {

// Groups of three digits with the scale words from " thousand" to
// " zillion"; or the last three digits, then two for " thousand", two for
// " lakh", and everything above as a count of crores, said the same way.
enum class Grouping : std::uint8_t { International, Indian };

// No "and" inside a number; or "and" after "hundred" before a non-zero
// rest of its group, and before the last three digits of a number of 1000
// or more when they are 1 to 99 ("one thousand and five").
enum class AndRule : std::uint8_t { Us, British };

struct NumberStyle {
  Grouping grouping;
  AndRule andRule;
};

}  // namespace roriravedev

#endif
