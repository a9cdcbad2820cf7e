// The double's reading of an amount: the sign, the places limited to
// MaxPlaces, the split into a whole part and rounded fraction digits, and
// the groups of the double loop.
#ifndef RORIRAVEDEV_ENGINE_READ_DOUBLE_H
#define RORIRAVEDEV_ENGINE_READ_DOUBLE_H

#include <cstddef>
#include <cstdint>

#include "sentence_parts.h"
#include "write_sentence.h"

namespace roriravedev {

// Any double, NaN and the infinities included, and any count of places
// (above MaxPlaces counts as MaxPlaces).
SentenceParts ReadDoubleAmount(double value, std::uint32_t places);

// The sentence of the double: ReadDoubleAmount's parts, written as
// WriteSentence writes them. The whole path in one function: the reader,
// the cut into groups and the writer inlined into it keep the parts in
// registers and the call's own storage. Inline, so that a library whose
// calls flatten it into themselves keeps no copy of its own.
__attribute__((flatten)) inline std::size_t WriteDoubleSentence(double value,
                                                                std::uint32_t places,
                                                                char16_t *out) {
  return WriteSentence(ReadDoubleAmount(value, places), out);
}

}  // namespace roriravedev

#endif
