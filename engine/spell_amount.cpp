#include "spell_amount.h"

#include <cstddef>
#include <cstring>

#include "write_sentence.h"

namespace roriravedev {
namespace {

HGLOBAL ResultBlock(const char16_t *text, std::size_t length);

}  // namespace

HGLOBAL SpellAmount(double value, std::uint32_t places) {
  char16_t sentence[SentenceBufferUnits];
  const std::size_t length = WriteSentence(value, places, sentence);
  return ResultBlock(sentence, length);
}

namespace {

// A new unlocked block holding the text; its zero fill is the terminator.
HGLOBAL ResultBlock(const char16_t *text, std::size_t length) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (length + 1) * sizeof(char16_t));
  if (block == nullptr) return nullptr;
  void *data = GlobalLock(block);
  if (data == nullptr) {
    // An unwritten block would read as the empty text: a wrong sentence.
    GlobalFree(block);
    return nullptr;
  }
  std::memcpy(data, text, length * sizeof(char16_t));
  GlobalUnlock(block);
  return block;
}

}  // namespace
}  // namespace roriravedev
