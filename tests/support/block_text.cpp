#include "block_text.h"

#include <cstring>

namespace roriravedev::test {

std::string WideBlockText(HGLOBAL block) {
  if (block == nullptr) return "<null>";
  const auto *units = static_cast<const char16_t *>(GlobalLock(block));
  if (units == nullptr) return "<unlockable>";
  std::string text;
  for (; *units != 0; ++units) text += *units < 0x80 ? static_cast<char>(*units) : '?';
  GlobalUnlock(block);
  return text;
}

std::string NarrowBlockText(HGLOBAL block) {
  if (block == nullptr) return "<null>";
  const auto *bytes = static_cast<const char *>(GlobalLock(block));
  if (bytes == nullptr) return "<unlockable>";
  std::string text = bytes;
  GlobalUnlock(block);
  return text;
}

std::string TakeWideBlockText(HGLOBAL block) {
  std::string text = WideBlockText(block);
  if (block != nullptr) GlobalFree(block);
  return text;
}

std::string TakeNarrowBlockText(HGLOBAL block) {
  std::string text = NarrowBlockText(block);
  if (block != nullptr) GlobalFree(block);
  return text;
}

std::string TakeCheckedNarrowBlockText(HGLOBAL block) {
  if (block == nullptr) return "<null>";
  std::string wrong;
  if ((GlobalFlags(block) & GMEM_LOCKCOUNT) != 0) wrong += "<returned locked>";
  const SIZE_T size = GlobalSize(block);
  const auto *bytes = static_cast<const char *>(GlobalLock(block));
  if (bytes == nullptr) {
    GlobalFree(block);
    return wrong + "<unlockable>";
  }
  const std::string text(bytes, ::strnlen(bytes, size));
  if (size != 2 * text.size() + 1) wrong += "<" + std::to_string(size) + " bytes>";
  for (SIZE_T i = text.size(); i < size; ++i) {
    if (bytes[i] != 0) {
      wrong += "<byte " + std::to_string(i) + " after the text is not zero>";
      break;
    }
  }
  if (GlobalUnlock(block) != 0) wrong += "<still locked after one unlock>";
  if (GlobalFree(block) != nullptr) wrong += "<GlobalFree failed>";
  return wrong + text;
}

}  // namespace roriravedev::test
