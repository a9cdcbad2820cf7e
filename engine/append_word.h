// Appending a word of the vocabulary to the sentence being written.
#ifndef RORIRAVEDEV_ENGINE_APPEND_WORD_H
#define RORIRAVEDEV_ENGINE_APPEND_WORD_H

#include <cstring>

#include "word_table.h"

namespace roriravedev {

// Copies the word to `out` as one fixed-size move of its whole slot (two
// 16-byte moves, no call) and returns the position just after the word. The
// move also writes the slot's zeros after the word, up to WordUnits units
// past the position returned: the caller's storage must have room for them,
// and whatever follows overwrites them.
inline char16_t *AppendWord(char16_t *out, const Word &word) {
  std::memcpy(out, word.text, sizeof word.text);
  return out + word.length;
}

}  // namespace roriravedev

#endif
