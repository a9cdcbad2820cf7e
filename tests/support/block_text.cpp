#include "block_text.h"

#include <cstring>
#include <type_traits>

#include "read_block_text.h"

namespace roriravedev::test {

roriravedev_block BlockOf(const void *bytes, std::size_t size) {
  roriravedev_block block = GlobalAlloc(RORIRAVEDEV_GMEM_MOVEABLE | RORIRAVEDEV_GMEM_ZEROINIT, size);
  std::memcpy(GlobalLock(block), bytes, size);
  GlobalUnlock(block);
  return block;
}
namespace {

// The block's text of Units within its size, then GlobalFree, when the block
// is returned unlocked, holds a terminator, is `bytesFor(n)` bytes for its n
// units, has only zeros after the text, is unlocked again by one
// GlobalUnlock and released by GlobalFree; otherwise what is wrong, in
// angle brackets, before the text (a unit outside ASCII, which no sentence
// holds, is among what is wrong, and is given as '?').
template <typename Unit, typename BytesFor>
std::string TakeCheckedBlockText(roriravedev_block block, BytesFor bytesFor) {
  if (block == nullptr) return "<null>";
  std::string wrong;
  if ((GlobalFlags(block) & RORIRAVEDEV_GMEM_LOCKCOUNT) != 0) wrong += "<returned locked>";
  const std::size_t size = GlobalSize(block);
  const auto *units = static_cast<const Unit *>(GlobalLock(block));
  if (units == nullptr) {
    GlobalFree(block);
    return wrong + "<unlockable>";
  }
  const std::size_t count = size / sizeof(Unit);
  std::string text;
  std::size_t n = 0;
  bool ascii = true;
  for (; n < count && units[n] != 0; ++n) {
    const auto unit = static_cast<std::make_unsigned_t<Unit>>(units[n]);
    ascii &= unit < 0x80;
    text += unit < 0x80 ? static_cast<char>(unit) : '?';
  }
  if (!ascii) wrong += "<a unit outside ASCII>";
  if (n == count) wrong += "<no terminator>";
  if (size != bytesFor(n)) wrong += "<" + std::to_string(size) + " bytes>";
  for (std::size_t i = n; i < count; ++i) {
    if (units[i] != 0) {
      wrong += "<unit " + std::to_string(i) + " after the text is not zero>";
      break;
    }
  }
  if (GlobalUnlock(block) != 0) wrong += "<still locked after one unlock>";
  if (GlobalFree(block) != nullptr) wrong += "<GlobalFree failed>";
  return wrong + text;
}

// The global memory calls that the test program is linked with: natively
// the shipped library's for a program that reaches it as a host, and the
// static form's for one that links the engine, whose blocks only that copy
// knows; on Windows the system's.
const host::LibraryFunctions &LinkedMemory() {
  static const host::LibraryFunctions linked = [] {
    host::LibraryFunctions memory{};
    memory.lock = &GlobalLock;
    memory.unlock = &GlobalUnlock;
    memory.free = &GlobalFree;
    memory.size = &GlobalSize;
    return memory;
  }();
  return linked;
}

std::string BlockText(roriravedev_block block, host::TextWidth width) {
  std::string text;
  switch (host::ReadBlockText(LinkedMemory(), block, width, text)) {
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
  return TakeCheckedBlockText<char>(block, [](std::size_t n) { return 2 * n + 1; });
}

std::string TakeCheckedExactBlockText(roriravedev_block block, host::TextWidth width) {
  if (width == host::TextWidth::Narrow)
    return TakeCheckedBlockText<char>(block, [](std::size_t n) { return n + 1; });
  return TakeCheckedBlockText<char16_t>(
      block, [](std::size_t n) { return (n + 1) * sizeof(char16_t); });
}

}  // namespace roriravedev::test
