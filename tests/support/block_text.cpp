#include "block_text.h"

#include <cstring>

#include "read_block_text.h"

namespace roriravedev::test {
namespace {

std::string BlockText(roriravedev_block block, host::TextWidth width) {
  std::string text;
  switch (host::ReadBlockText(block, width, text)) {
    case host::BlockRead::NullHandle: return "<null>";
    case host::BlockRead::Unlockable: return "<unlockable>";
    case host::BlockRead::Text:
    case host::BlockRead::NotAscii: break;
  }
  return text;
}

}  // namespace

std::string WideBlockText(roriravedev_block block) {
  return BlockText(block, host::TextWidth::Wide);
}

std::string NarrowBlockText(roriravedev_block block) {
  return BlockText(block, host::TextWidth::Narrow);
}

std::string TakeWideBlockText(roriravedev_block block) {
  std::string text = WideBlockText(block);
  if (block != nullptr) GlobalFree(block);
  return text;
}

std::string TakeNarrowBlockText(roriravedev_block block) {
  std::string text = NarrowBlockText(block);
  if (block != nullptr) GlobalFree(block);
  return text;
}

std::string TakeCheckedNarrowBlockText(roriravedev_block block) {
  if (block == nullptr) return "<null>";
  std::string wrong;
  if ((GlobalFlags(block) & RORIRAVEDEV_GMEM_LOCKCOUNT) != 0) wrong += "<returned locked>";
  const std::size_t size = GlobalSize(block);
  const auto *bytes = static_cast<const char *>(GlobalLock(block));
  if (bytes == nullptr) {
    GlobalFree(block);
    return wrong + "<unlockable>";
  }
  const std::string text(bytes, ::strnlen(bytes, size));
  if (size != 2 * text.size() + 1) wrong += "<" + std::to_string(size) + " bytes>";
  for (std::size_t i = text.size(); i < size; ++i) {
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
