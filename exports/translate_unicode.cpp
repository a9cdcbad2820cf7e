// The sentence as UTF-16 text.
#include "export_attributes.h"
#include "host_state.h"
#include "result_block.h"
#include "read_double.h"

namespace roriravedev {
namespace {

// The sentence, written into the call's own storage, in a block of its own.
RORIRAVEDEV_OPAQUE_CALL HGLOBAL SpellAmount(double value, UINT places) {
  char16_t sentence[SentenceBufferUnits];
  const std::size_t length = WriteDoubleSentence(value, places, sentence);
  return WideResultBlock(sentence, length);
}

}  // namespace
}  // namespace roriravedev

extern "C" RORIRAVEDEV_STACK_REALIGNING_EXPORT HGLOBAL WINAPI
TranslateNumberToWordsUnicode(double value, UINT places, UINT /*reserved*/) {
  return roriravedev::KeepingHostState<roriravedev::SpellAmount>(value, places);
}
