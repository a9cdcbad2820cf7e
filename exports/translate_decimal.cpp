// The sentence of an amount given as decimal text, read from its own digits
// with no floating point: the words of the figures that the host prints.
// Unlike the double exports, these refuse what is not an amount and say
// why a call failed, in the thread's last error on Windows and in errno on
// Linux; on success both are as the host had them.
#include "export_attributes.h"
#include "host_error.h"
#include "read_decimal.h"
#include "result_block.h"
#include "write_sentence.h"

namespace roriravedev {
namespace {

// `reserved` is kept free for options: anything but 0 is refused. The
// reader, the writer and the block are inlined into the one call, as the
// double exports' are.
template <typename Unit>
__attribute__((flatten)) HGLOBAL SpellDecimal(const Unit *amount, UINT places, UINT reserved,
                                              bool narrow) {
  const HostError host = SaveHostError();
  SentenceParts parts;
  if (amount == nullptr || reserved != 0 || places > MaxPlaces ||
      !ReadDecimalAmount(amount, places, parts)) {
    ReportFailure(CallFailure::InvalidInput);
    return nullptr;
  }
  char16_t sentence[SentenceBufferUnits];
  const std::size_t n = WriteSentence(parts, sentence);
  // The narrow block is exactly the text and its terminator.
  HGLOBAL block = narrow ? NarrowResultBlock(sentence, n, n + 1) : WideResultBlock(sentence, n);
  if (block == nullptr) {
    ReportFailure(CallFailure::NoMemory);
    return nullptr;
  }
  RestoreHostError(host);
  return block;
}

}  // namespace
}  // namespace roriravedev

extern "C" RORIRAVEDEV_STACK_REALIGNING_EXPORT HGLOBAL WINAPI
TranslateDecimalToWords(const char *amount, UINT places, UINT reserved) {
  return roriravedev::SpellDecimal(amount, places, reserved, true);
}

extern "C" RORIRAVEDEV_STACK_REALIGNING_EXPORT HGLOBAL WINAPI
TranslateDecimalToWordsUnicode(const roriravedev_utf16 *amount, UINT places, UINT reserved) {
  // UTF-16 units by either name: WCHAR on Windows, char16_t elsewhere.
  return roriravedev::SpellDecimal(reinterpret_cast<const char16_t *>(amount), places, reserved,
                                   false);
}
