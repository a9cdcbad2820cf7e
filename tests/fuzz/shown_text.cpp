/*
 * Turns UTF-16 text into printable ASCII one unit at a time, so a surrogate pair gives two
 * escapes.
 */
#include "shown_text.h"

#include <cstdio>

namespace roriravedev::test {

std::string Shown(const std::u16string &text) {
  std::string shown;
  for (char16_t unit : text) {
    if (unit >= 0x20 && unit < 0x7F && unit != u'\\') {
      shown += static_cast<char>(unit);
    } else {
      // The longest escape, \x{FFFF}, takes 9 bytes with its terminator.
      char escape[16];
      std::snprintf(escape, sizeof escape, "\\x{%X}", static_cast<unsigned>(unit));
      shown += escape;
    }
  }
  return shown;
}

}  // namespace roriravedev::test
