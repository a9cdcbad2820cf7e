// Copies of UTF-16 units: words of the vocabulary into the sentence, and the
// finished sentence into its block, as fixed-size moves rather than calls
// to memcpy.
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
// texts are short (at most a few hundred units), so 16-byte moves, the last
// one ending with the text and overlapping the one before, do what a call to
// memcpy would, without the call.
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

// Copies the word to `out` as one fixed-size move of its whole slot and
// returns the position just after the word. The move also writes the slot's
// zeros after the word, up to kWordUnits - 1 units past the position
// returned: the caller's storage must have room for them, and whatever
// follows overwrites them.
inline char16_t *AppendWord(char16_t *out, const Word &word) {
  detail::MoveBytes<sizeof word.text>(reinterpret_cast<unsigned char *>(out),
                                      reinterpret_cast<const unsigned char *>(word.text));
  return out + word.length;
}

}  // namespace roriravedev

#endif
