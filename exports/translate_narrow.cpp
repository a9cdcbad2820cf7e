// The sentence as 8-bit text in the ANSI code page. Every sentence is ASCII,
// so the narrow text has one byte per UTF-16 unit; its block keeps the size
// of the UTF-16 text in bytes plus one, zero filled.
#include "export_attributes.h"
#include "host_state.h"
#include "write_sentence.h"

namespace roriravedev {
namespace {

RORIRAVEDEV_OPAQUE_CALL HGLOBAL SpellNarrowUnderDefaultFpu(double value, UINT places) {
  char16_t sentence[SentenceBufferUnits];
  const int n = static_cast<int>(WriteSentence(value, places, sentence));
  const int size = 2 * n + 1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<SIZE_T>(size));
  if (block == nullptr) return nullptr;
  auto *bytes = static_cast<char *>(GlobalLock(block));
  if (bytes == nullptr) {
    GlobalFree(block);
    return nullptr;
  }
  // An empty text needs no conversion (a length of 0 would be refused). A
  // conversion that wrote less than the whole text is a failure, never an
  // empty or cut sentence.
  if (n > 0 && WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<const WideUnit *>(sentence), n,
                                   bytes, size, nullptr, nullptr) < n) {
    GlobalUnlock(block);
    GlobalFree(block);
    return nullptr;
  }
  GlobalUnlock(block);
  return block;
}

}  // namespace
}  // namespace roriravedev

extern "C" RORIRAVEDEV_STACK_REALIGNING_EXPORT HGLOBAL WINAPI
TranslateNumberToWords(double value, UINT places, UINT /*reserved*/) {
  return roriravedev::KeepingHostState<roriravedev::SpellNarrowUnderDefaultFpu>(value, places);
}
