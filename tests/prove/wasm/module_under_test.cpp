// The module under test as the checker reaches it when the checker itself
// runs as WebAssembly under Node.js (prove_worker.mjs): the package's calls
// are imports of this program, which the worker answers through the npm
// package's own entry points, words() and chequeLines(), and each answer is
// handed to the checker as the library's exports hand theirs, in a block of
// exactly its UTF-16 text and a terminator, or a null handle with the
// refusal's error value in errno. The package takes JavaScript strings, so
// it has one width: the 8-bit exports are null, and the checker makes every
// call through the wide ones.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "library.h"
#include "windows_types.h"

#define RORIRAVEDEV_PACKAGE_CALL(name) \
  __attribute__((import_module("package"), import_name(name)))

// Each writes its answer as UTF-16 at `out`, at most `room` units, and
// returns its length in units; the texts that it is given are `length`
// units long.
extern "C" {
// words(value, places)
RORIRAVEDEV_PACKAGE_CALL("words_of_number")
int PackageWordsOfNumber(double value, std::uint32_t places, char16_t *out, std::uint32_t room);
// words(amount, places): -1 for a RangeError
RORIRAVEDEV_PACKAGE_CALL("words_of_text")
int PackageWordsOfText(const char16_t *amount, std::uint32_t length, std::uint32_t places,
                       char16_t *out, std::uint32_t room);
// chequeLines(amount, places, style), the lines joined by CR LF: -1, -2 or
// -3 for a RangeError of kind "amount", "style" or "fit"; with `explain`,
// the RangeError's message, or nothing for lines.
RORIRAVEDEV_PACKAGE_CALL("cheque_lines")
int PackageChequeLines(const char16_t *amount, std::uint32_t amountLength, std::uint32_t places,
                       const char16_t *style, std::uint32_t styleLength, int explain,
                       char16_t *out, std::uint32_t room);
}

namespace roriravedev {
namespace {

// Room for any answer: a field's widest lines (8 lines of 1000
// characters, each a surrogate pair at most, CR LF between them) and any
// error's text.
constexpr std::uint32_t Room = 8 * (2 * 1000 + 2) + 4096;
char16_t answer[Room];

// A block of this program's own: its size, its lock count and its bytes.
struct Block {
  std::size_t size;
  unsigned locks;
  alignas(8) unsigned char bytes[1];
};

Block *BlockOf(roriravedev_block handle) { return static_cast<Block *>(handle); }

std::uint32_t Length(const char16_t *text) {
  std::uint32_t length = 0;
  while (text[length] != 0) ++length;
  return length;
}

// The answer's `length` units and a terminator in a new block; a null
// handle with EINVAL for a length below 0.
roriravedev_block Answer(int length) {
  if (length < 0) {
    errno = RORIRAVEDEV_ERROR_INVALID;
    return nullptr;
  }
  const std::size_t size = (static_cast<std::size_t>(length) + 1) * sizeof(char16_t);
  roriravedev_block block = GlobalAlloc(RORIRAVEDEV_GMEM_MOVEABLE, size);
  char16_t *units = static_cast<char16_t *>(GlobalLock(block));
  std::memcpy(units, answer, size - sizeof(char16_t));
  units[length] = 0;
  GlobalUnlock(block);
  return block;
}

roriravedev_block WordsOfNumber(double value, roriravedev_uint places, roriravedev_uint) {
  return Answer(PackageWordsOfNumber(value, places, answer, Room));
}

roriravedev_block WordsOfText(const roriravedev_utf16 *amount, roriravedev_uint places,
                              roriravedev_uint) {
  const char16_t *text = reinterpret_cast<const char16_t *>(amount);
  return Answer(PackageWordsOfText(text, Length(text), places, answer, Room));
}

int ChequeCall(const roriravedev_utf16 *amount, roriravedev_uint places,
               const roriravedev_utf16 *style, int explain) {
  const char16_t *a = reinterpret_cast<const char16_t *>(amount);
  const char16_t *s = reinterpret_cast<const char16_t *>(style);
  return PackageChequeLines(a, Length(a), places, s, Length(s), explain, answer, Room);
}

roriravedev_block Lines(const roriravedev_utf16 *amount, roriravedev_uint places,
                        const roriravedev_utf16 *style) {
  const int length = ChequeCall(amount, places, style, 0);
  if (length >= 0) return Answer(length);
  static const int refusals[] = {RORIRAVEDEV_ERROR_INVALID, RORIRAVEDEV_ERROR_STYLE,
                                 RORIRAVEDEV_ERROR_NO_FIT};
  errno = refusals[(-length - 1) % 3];
  return nullptr;
}

roriravedev_block Explanation(const roriravedev_utf16 *amount, roriravedev_uint places,
                              const roriravedev_utf16 *style) {
  return Answer(ChequeCall(amount, places, style, 1));
}

}  // namespace

namespace host {

const LibraryFunctions &Library() {
  static const LibraryFunctions calls = [] {
    LibraryFunctions c{};
    c.wide = &WordsOfNumber;
    c.decimalWide = &WordsOfText;
    c.chequeWide = &Lines;
    c.explainWide = &Explanation;
    return c;
  }();
  return calls;
}

}  // namespace host
}  // namespace roriravedev

// The checker's blocks, which it reads and frees as a host does (it calls
// these functions by name, not through Library()).
using roriravedev::BlockOf;

extern "C" roriravedev_block GlobalAlloc(roriravedev_uint, size_t bytes) {
  void *memory = std::malloc(offsetof(roriravedev::Block, bytes) + bytes);
  if (memory == nullptr) return nullptr;
  auto *block = static_cast<roriravedev::Block *>(memory);
  block->size = bytes;
  block->locks = 0;
  return block;
}

extern "C" void *GlobalLock(roriravedev_block block) {
  if (block == nullptr) return nullptr;
  ++BlockOf(block)->locks;
  return BlockOf(block)->bytes;
}

extern "C" roriravedev_bool GlobalUnlock(roriravedev_block block) {
  if (block == nullptr || BlockOf(block)->locks == 0) return 0;
  return --BlockOf(block)->locks != 0;
}

extern "C" roriravedev_block GlobalFree(roriravedev_block block) {
  std::free(block);
  return nullptr;
}

extern "C" size_t GlobalSize(roriravedev_block block) {
  return block == nullptr ? 0 : BlockOf(block)->size;
}

extern "C" roriravedev_uint GlobalFlags(roriravedev_block block) {
  return block == nullptr ? RORIRAVEDEV_GMEM_INVALID_HANDLE : BlockOf(block)->locks;
}
