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

// A constant word in a slot of kWordUnits units, zero after its text, so
// that it can also be moved as a fixed-size block whatever its length.
constexpr std::size_t kWordUnits = 16;

struct Word {
  char16_t text[kWordUnits];
  std::size_t length;
};

template <std::size_t N>
constexpr Word MakeWord(const char16_t (&text)[N]) {
  static_assert(N <= kWordUnits, "a word fills at most its slot, terminator included");
  Word word{};
  for (std::size_t i = 0; i + 1 < N; ++i) word.text[i] = text[i];
  word.length = N - 1;
  return word;
}

namespace detail {

template <std::size_t Bytes>
inline void MoveBytes(unsigned char *out, const unsigned char *in) {
  std::memcpy(out, in, Bytes);  // a fixed size: one or two moves, no call
}

}  // namespace detail

// Copies `count` units to `out` (the two never overlap). The texts here are
// short (a word, a group, the phrase), so fixed-size moves, the last one
// ending with the text and overlapping the one before, do what a call to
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

// Copies the word to `out` and returns the position just after it.
inline char16_t *AppendWord(char16_t *out, const Word &word) {
  CopyUnits(out, word.text, word.length);
  return out + word.length;
}

// The same for a word of at most `Units` units, moving its first `Units`
// slot units in one fixed-size move: `out` must have room for all of them.
// The units past the word are overwritten by whatever follows.
template <std::size_t Units>
inline char16_t *AppendShortWord(char16_t *out, const Word &word) {
  static_assert(Units <= kWordUnits, "a slot holds kWordUnits units");
  std::memcpy(out, word.text, Units * sizeof(char16_t));
  return out + word.length;
}

// A missing text (nullptr, length 0) appends nothing: no move reads it.
inline char16_t *AppendUnits(char16_t *out, const char16_t *text, std::size_t length) {
  CopyUnits(out, text, length);
  return out + length;
}

// Heap storage for a text of `units` code units, terminator included;
// nullptr when it cannot be had. Released with ReleaseText.
WideText AllocateText(std::size_t units);
void ReleaseText(WideText text);

}  // namespace roriravedev

#endif
