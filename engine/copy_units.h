// Copies of UTF-16 units into the sentence: words of the vocabulary, and the
// finished sentence into its block. The texts are short (at most a few
// hundred units), so fixed-size moves do what a call to memcpy would,
// without the call.
#ifndef RORIRAVEDEV_ENGINE_COPY_UNITS_H
#define RORIRAVEDEV_ENGINE_COPY_UNITS_H

#include <cstddef>
#include <cstring>

#include "word_table.h"

namespace roriravedev {

namespace detail {

template <std::size_t Bytes>
inline void MoveBytes(unsigned char *out, const unsigned char *in) {
  std::memcpy(out, in, Bytes);  // a fixed size: one or two moves, no call
}

}  // namespace detail

// Copies `count` units to `out` (the two never overlap), exactly those: the
// last move ends with the text and overlaps the one before.
inline void CopyUnits(char16_t *out, const char16_t *in, std::size_t count) {
  using detail::MoveBytes;
  auto *d = reinterpret_cast<unsigned char *>(out);
  const auto *s = reinterpret_cast<const unsigned char *>(in);
  const std::size_t n = count * sizeof(char16_t);
  if (n >= 16) {
    for (std::size_t i = 0; i + 16 < n; i += 16) MoveBytes<16>(d + i, s + i);
    MoveBytes<16>(d + n - 16, s + n - 16);
  } else if (n >= 8) {
    MoveBytes<8>(d, s);
    MoveBytes<8>(d + n - 8, s + n - 8);
  } else if (n >= 4) {
    MoveBytes<4>(d, s);
    MoveBytes<4>(d + n - 4, s + n - 4);
  } else if (n != 0) {
    MoveBytes<2>(d, s);
  }
}

// Copies the word to `out` and returns the position just after it.
inline char16_t *AppendWord(char16_t *out, const Word &word) {
  CopyUnits(out, word.text, word.length);
  return out + word.length;
}

// The same for a word of at most `Units` units in one fixed-size move of
// the first `Units` units of its slot: it also writes the slot's zeros after
// the word, Units - length units past the position it returns, which the
// caller's storage must have room for and whatever follows overwrites.
template <std::size_t Units>
inline char16_t *AppendWordOvershooting(char16_t *out, const Word &word) {
  static_assert(Units <= kWordUnits, "a slot holds kWordUnits units");
  std::memcpy(out, word.text, Units * sizeof(char16_t));
  return out + word.length;
}

}  // namespace roriravedev

#endif
