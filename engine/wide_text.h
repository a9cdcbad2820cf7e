// Texts of the engine: null-terminated UTF-16 (WideText), and the constant
// words of the vocabulary, each held with its length so that appending one
// is a copy of a known size.
#ifndef RORIRAVEDEV_ENGINE_WIDE_TEXT_H
#define RORIRAVEDEV_ENGINE_WIDE_TEXT_H

#include <cstddef>
#include <cstring>

namespace roriravedev {

// A null-terminated UTF-16 text owned by whoever created it; nullptr is a
// missing text.
using WideText = char16_t *;

struct Word {
  const char16_t *text;
  std::size_t length;
};

template <std::size_t N>
constexpr Word MakeWord(const char16_t (&text)[N]) {
  return Word{text, N - 1};
}

// Copies the word to `out` and returns the position just after it.
inline char16_t *AppendWord(char16_t *out, Word word) {
  std::memcpy(out, word.text, word.length * sizeof(char16_t));
  return out + word.length;
}

// A missing text (nullptr, length 0) appends nothing; memcpy must not see it.
inline char16_t *AppendUnits(char16_t *out, const char16_t *text, std::size_t length) {
  if (length == 0) return out;
  std::memcpy(out, text, length * sizeof(char16_t));
  return out + length;
}

// Heap storage for a text of `units` code units, terminator included;
// nullptr when it cannot be had. Released with ReleaseText.
WideText AllocateText(std::size_t units);
void ReleaseText(WideText text);

}  // namespace roriravedev

#endif
