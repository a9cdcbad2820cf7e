// The narrow exports' text: every text of the library is ASCII, which every
// ANSI code page writes as the same bytes, so the 8-bit text is each UTF-16
// unit's low byte, packed by SSE2 (which every build of the exports has)
// straight into the block, with no code-page call.
#ifndef RORIRAVEDEV_EXPORTS_NARROW_TEXT_H
#define RORIRAVEDEV_EXPORTS_NARROW_TEXT_H

#include <emmintrin.h>

#include <cstddef>

namespace roriravedev {

// 8 ASCII units at `text` as 8 bytes at `out`.
inline void Pack8(const char16_t *text, char *out) {
  const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text));
  _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(units, units));
}

// 16 ASCII units at `text` as 16 bytes at `out`.
inline void Pack16(const char16_t *text, char *out) {
  const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text));
  const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + 8));
  _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(low, high));
}

// The `length` ASCII units at `text` as `length` bytes at `out`, reading
// and writing nothing past either: whole runs of 16 or 8 units, the last
// one ending with the text and overlapping the one before; a text of under
// 8 units unit by unit.
inline void WriteNarrowText(const char16_t *text, std::size_t length, char *out) {
  if (length >= 16) {
    for (std::size_t i = 0; i + 16 < length; i += 16) Pack16(text + i, out + i);
    Pack16(text + length - 16, out + length - 16);
  } else if (length >= 8) {
    Pack8(text, out);
    Pack8(text + length - 8, out + length - 8);
  } else {
    for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<char>(text[i]);
  }
}

}  // namespace roriravedev

#endif
