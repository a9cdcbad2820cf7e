// The sentence as 8-bit text in the ANSI code page. Every sentence is ASCII,
// so the narrow text has one byte per UTF-16 unit; its block keeps the size
// of the UTF-16 text in bytes plus one, zero filled.
#include "export_attributes.h"
#include "host_state.h"
#include "result_block.h"
#include "read_double.h"

namespace roriravedev {
namespace {

RORIRAVEDEV_OPAQUE_CALL HGLOBAL SpellAmountNarrow(double value, UINT places) {
  char16_t sentence[SentenceBufferUnits];
  const std::size_t n = WriteDoubleSentence(value, places, sentence);
  return NarrowResultBlock(sentence, n, 2 * n + 1);
}

}  // namespace
}  // namespace roriravedev

extern "C" RORIRAVEDEV_STACK_REALIGNING_EXPORT HGLOBAL WINAPI
TranslateNumberToWords(double value, UINT places, UINT /*reserved*/) {
  return roriravedev::KeepingHostState<roriravedev::SpellAmountNarrow>(value, places);
}
