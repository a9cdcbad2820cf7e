/*
 * Measures the escaped text first, then writes as much of it as fits, so that the dots appear only
 * when something was left out.
 */
#include "quoted_text.h"

namespace spell {
namespace {

bool IsPrintable(unsigned char c) { return c >= 0x20 && c < 0x7F; }

// Must match what AppendShown writes: four characters for an escape.
std::size_t ShownLength(unsigned char c) { return IsPrintable(c) ? 1 : 4; }

void AppendShown(std::string &out, unsigned char c) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  if (IsPrintable(c)) {
    out += static_cast<char>(c);
    return;
  }
  out += "\\x";
  out += Hex[c >> 4];
  out += Hex[c & 0x0F];
}

}  // namespace

std::string Quoted(std::string_view text) {
  std::size_t whole = 0;
  for (unsigned char c : text) {
    whole += ShownLength(c);
    if (whole > MaxQuotedLength) break;
  }
  const bool cut = whole > MaxQuotedLength;
  std::string out = "\"";
  std::size_t shown = 0;
  for (unsigned char c : text) {
    // With 78 characters shown, an escape would make 82, over 80, so it is left out whole.
    if (shown + ShownLength(c) > MaxQuotedLength) break;
    shown += ShownLength(c);
    AppendShown(out, c);
  }
  if (cut) out += "...";
  out += '"';
  return out;
}

}  // namespace spell
