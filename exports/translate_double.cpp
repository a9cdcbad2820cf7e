// The double exports: the sentence of a double amount, as UTF-16 text or as
// 8-bit text in the ANSI code page. Every sentence is ASCII, so the narrow
// text has one byte per UTF-16 unit; its block keeps the size of the wide
// text in bytes plus one, zero filled.
#include "export_attributes.h"
#include "host_state.h"
#include "result_block.h"
#include "read_double.h"

namespace roriravedev {
namespace {

// Each sentence is written into the call's own storage, then copied into a
// block of its own.
RORIRAVEDEV_OPAQUE_CALL HGLOBAL SpellWide(double value, UINT places) {
  char16_t sentence[SentenceBufferUnits];
  const std::size_t length = WriteDoubleSentence(value, places, sentence);
  return WideResultBlock(sentence, length);
}

RORIRAVEDEV_OPAQUE_CALL HGLOBAL SpellNarrow(double value, UINT places) {
  char16_t sentence[SentenceBufferUnits];
  const std::size_t length = WriteDoubleSentence(value, places, sentence);
  return NarrowResultBlock(sentence, length, 2 * length + 1);
}

}  // namespace
}  // namespace roriravedev

extern "C" RORIRAVEDEV_STACK_REALIGNING_EXPORT HGLOBAL WINAPI
TranslateNumberToWordsUnicode(double value, UINT places, UINT /*reserved*/) {
  return roriravedev::KeepingHostState<roriravedev::SpellWide>(value, places);
}

extern "C" RORIRAVEDEV_STACK_REALIGNING_EXPORT HGLOBAL WINAPI
TranslateNumberToWords(double value, UINT places, UINT /*reserved*/) {
  return roriravedev::KeepingHostState<roriravedev::SpellNarrow>(value, places);
}
