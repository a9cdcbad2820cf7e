#include "block_text.h"

namespace roriravedev::test {

std::string BlockText(HGLOBAL block) {
  std::string text;
  const auto *units = static_cast<const char16_t *>(GlobalLock(block));
  if (units == nullptr) return "<unlockable>";
  for (; *units != 0; ++units) text += *units < 0x80 ? static_cast<char>(*units) : '?';
  GlobalUnlock(block);
  return text;
}

std::string TakeBlockText(HGLOBAL block) {
  std::string text = BlockText(block);
  GlobalFree(block);
  return text;
}

std::string NarrowBlockText(HGLOBAL block) {
  const auto *bytes = static_cast<const char *>(GlobalLock(block));
  if (bytes == nullptr) return "<unlockable>";
  std::string text = bytes;
  GlobalUnlock(block);
  return text;
}

std::string TakeNarrowBlockText(HGLOBAL block) {
  std::string text = NarrowBlockText(block);
  GlobalFree(block);
  return text;
}

}  // namespace roriravedev::test
