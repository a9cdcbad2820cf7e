#ifndef RORIRAVEDEV_ENGINE_SPELL_GROUP_H
#define RORIRAVEDEV_ENGINE_SPELL_GROUP_H

#include <cstddef>
#include <cstdint>

#include "wide_text.h"

namespace roriravedev {

// Longest group text ("seven hundred seventy-seven" and the like) is 27
// units; the buffer keeps room to spare.
constexpr std::size_t kGroupBufferUnits = 31;

// Spells n (0 to 999) in words: "three hundred five", "twenty-one"; the
// group 0 is the empty text. Returns a new heap text of exactly its length
// plus the terminator, and its length through `length`; nullptr when the
// storage cannot be had.
WideText SpellGroup(std::uint32_t n, std::size_t *length);

}  // namespace roriravedev

#endif
