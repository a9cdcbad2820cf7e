#include "read_block_text.h"

#include <type_traits>

namespace roriravedev::host {
namespace {

// Appends the text up to its terminator, one char per unit, a unit outside
// ASCII as '?'; false when there was such a unit.
template <typename Unit>
bool AppendAscii(const Unit *text, std::string &out) {
  bool ascii = true;
  for (; *text != 0; ++text) {
    const auto unit = static_cast<std::make_unsigned_t<Unit>>(*text);
    ascii &= unit < 0x80;
    out += unit < 0x80 ? static_cast<char>(unit) : '?';
  }
  return ascii;
}

}  // namespace

BlockRead ReadBlockText(const LibraryFunctions &library, roriravedev_block block, TextWidth width,
                        std::string &text) {
  text.clear();
  if (block == nullptr) return BlockRead::NullHandle;
  const void *data = library.lock(block);
  if (data == nullptr) return BlockRead::Unlockable;
  const bool ascii = width == TextWidth::Narrow
                         ? AppendAscii(static_cast<const char *>(data), text)
                         : AppendAscii(static_cast<const roriravedev_utf16 *>(data), text);
  library.unlock(block);
  return ascii ? BlockRead::Text : BlockRead::NotAscii;
}

}  // namespace roriravedev::host
