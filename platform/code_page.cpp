// UTF-16 to the single-byte page that stands in for the ANSI code page, for
// what the narrow export asks: an explicit length, output room for it, no
// default character of the caller's.
#include <emmintrin.h>

#include "windows_services.h"

namespace {

constexpr char DefaultChar = '?';

// 8 units to 8 bytes: a unit below 0x100 to its own byte, any other to the
// default character.
inline __m128i PageBytes(__m128i units) {
  const __m128i inPage = _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(-256)),
                                         _mm_setzero_si128());
  return _mm_or_si128(_mm_and_si128(units, inPage),
                      _mm_andnot_si128(inPage, _mm_set1_epi16(DefaultChar)));
}

// 16 units to 16 bytes, as they are when every unit is in the page; the
// units or'd into `seen`, to tell.
inline void Pack16(const WCHAR *wide, char *narrow, __m128i &seen) {
  const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(wide));
  const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(wide + 8));
  seen = _mm_or_si128(seen, _mm_or_si128(low, high));
  _mm_storeu_si128(reinterpret_cast<__m128i *>(narrow), _mm_packus_epi16(low, high));
}

inline bool AllInPage(__m128i seen) {
  return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(seen, _mm_set1_epi16(-256)),
                                          _mm_setzero_si128())) == 0xFFFF;
}

inline void Convert16(const WCHAR *wide, char *narrow) {
  const __m128i low = PageBytes(_mm_loadu_si128(reinterpret_cast<const __m128i *>(wide)));
  const __m128i high = PageBytes(_mm_loadu_si128(reinterpret_cast<const __m128i *>(wide + 8)));
  _mm_storeu_si128(reinterpret_cast<__m128i *>(narrow), _mm_packus_epi16(low, high));
}

inline void Convert8(const WCHAR *wide, char *narrow) {
  const __m128i bytes = PageBytes(_mm_loadu_si128(reinterpret_cast<const __m128i *>(wide)));
  _mm_storel_epi64(reinterpret_cast<__m128i *>(narrow), _mm_packus_epi16(bytes, bytes));
}

}  // namespace

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWCH wide, int wideLength, LPSTR narrow,
                        int narrowSize, LPCSTR defaultChar, LPBOOL usedDefaultChar) {
  if (codePage != CP_ACP || flags != 0 || wide == nullptr || wideLength <= 0 ||
      narrow == nullptr || narrowSize < wideLength || defaultChar != nullptr ||
      usedDefaultChar != nullptr)
    return 0;
  // Whole runs of 16 or 8 units, the last one ending with the text and
  // overlapping the one before; a text of under 8 units one by one.
  const int n = wideLength;
  if (n >= 16) {
    // Packed as they are, which is right when every unit is in the page, as
    // with every sentence; otherwise once more, unit for unit.
    __m128i seen = _mm_setzero_si128();
    for (int i = 0; i + 16 < n; i += 16) Pack16(wide + i, narrow + i, seen);
    Pack16(wide + n - 16, narrow + n - 16, seen);
    if (AllInPage(seen)) return n;
    for (int i = 0; i + 16 < n; i += 16) Convert16(wide + i, narrow + i);
    Convert16(wide + n - 16, narrow + n - 16);
  } else if (n >= 8) {
    Convert8(wide, narrow);
    Convert8(wide + n - 8, narrow + n - 8);
  } else {
    for (int i = 0; i < n; ++i) narrow[i] = wide[i] < 0x100 ? static_cast<char>(wide[i]) : DefaultChar;
  }
  return n;
}
