// The DLL's own memcpy, which the compiler's copies call: the DLL imports
// nothing of a C runtime (host_error.h says why). What it copies are short
// texts, a sentence into its block at most a kilobyte or so, for which a
// string move's start-up costs more than the copy: runs of 16 bytes by
// SSE2, the last one ending with the copy and overlapping the one before,
// and shorter copies as two overlapping moves of 8 or 4 bytes.
#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

namespace {

template <typename Chunk>
inline void MoveChunk(char *to, const char *from) {
  Chunk chunk;
  __builtin_memcpy(&chunk, from, sizeof chunk);
  __builtin_memcpy(to, &chunk, sizeof chunk);
}

inline void Move16(char *to, const char *from) {
  _mm_storeu_si128(reinterpret_cast<__m128i *>(to),
                   _mm_loadu_si128(reinterpret_cast<const __m128i *>(from)));
}

}  // namespace

// Not turned back into a call of memcpy by the optimiser's loop patterns;
// and opaque to the whole-library optimisation, which would otherwise
// clone it for the copies of a known size that the compiler writes inline
// as moves, and call the clone instead.
extern "C" __attribute__((optimize("no-tree-loop-distribute-patterns"), noipa)) void *memcpy(
    void *destination, const void *source, std::size_t bytes) {
  char *to = static_cast<char *>(destination);
  const char *from = static_cast<const char *>(source);
  if (bytes >= 16) {
    for (std::size_t i = 0; i + 16 < bytes; i += 16) Move16(to + i, from + i);
    Move16(to + bytes - 16, from + bytes - 16);
  } else if (bytes >= 8) {
    MoveChunk<std::uint64_t>(to, from);
    MoveChunk<std::uint64_t>(to + bytes - 8, from + bytes - 8);
  } else if (bytes >= 4) {
    MoveChunk<std::uint32_t>(to, from);
    MoveChunk<std::uint32_t>(to + bytes - 4, from + bytes - 4);
  } else {
    for (std::size_t i = 0; i < bytes; ++i) to[i] = from[i];
  }
  return destination;
}
