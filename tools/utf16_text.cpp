#include "utf16_text.h"

namespace spell {
namespace {

constexpr char16_t Replacement = 0xFFFD;

// The character that a well-formed UTF-8 sequence at the start of text
// holds, and the sequence's length; 0 for a byte that begins none.
std::size_t ReadCharacter(std::string_view text, char32_t &c) {
  const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t least = 0;  // the smallest character of that length: no overlong form
  if (lead < 0x80) {
    c = lead;
    return 1;
  }
  if (lead >= 0xC2 && lead < 0xE0) {
    length = 2, least = 0x80, c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3, least = 0x800, c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    length = 4, least = 0x10000, c = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    c = c << 6 | (byte(i) & 0x3F);
  }
  const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
  return c < least || c > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

std::u16string Utf16Of(std::string_view text) {
  std::u16string out;
  while (!text.empty()) {
    char32_t c = 0;
    const std::size_t length = ReadCharacter(text, c);
    if (length == 0) {
      out += Replacement;
      text.remove_prefix(1);
      continue;
    }
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    text.remove_prefix(length);
  }
  return out;
}

}  // namespace spell
