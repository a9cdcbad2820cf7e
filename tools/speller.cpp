#include "speller.h"

#include <cstdint>

namespace spell {
namespace {

#ifdef _WIN32
using WideUnit = WCHAR;
#else
using WideUnit = char16_t;
#endif

void AppendUtf8(std::string &out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
void AppendWideText(std::string &out, const WideUnit *text) {
  for (std::size_t i = 0; text[i] != 0; ++i) {
    std::uint32_t code = static_cast<std::uint16_t>(text[i]);
    const std::uint32_t next = static_cast<std::uint16_t>(text[i + 1]);
    if (IsHighSurrogate(code) && IsLowSurrogate(next)) {
      code = 0x10000 + ((code - 0xD800) << 10) + (next - 0xDC00);
      ++i;
    } else if (IsHighSurrogate(code) || IsLowSurrogate(code)) {
      code = 0xFFFD;
    }
    AppendUtf8(out, code);
  }
}

}  // namespace

bool TakeSentence(HGLOBAL block, TextWidth width, std::string &sentence) {
  const void *data = GlobalLock(block);
  if (data == nullptr) {
    GlobalFree(block);
    return false;
  }
  sentence.clear();
  if (width == TextWidth::Narrow) {
    sentence = static_cast<const char *>(data);
  } else {
    AppendWideText(sentence, static_cast<const WideUnit *>(data));
  }
  GlobalUnlock(block);
  GlobalFree(block);
  return true;
}

bool SpellRequest(const Speller &speller, const Request &request, std::string &sentence) {
  HGLOBAL block = speller.translate(request.amount, request.places, 0);
  if (block == nullptr) return false;
  return TakeSentence(block, speller.width, sentence);
}

}  // namespace spell
