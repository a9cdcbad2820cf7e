/*
 * Converts text between UTF-8 and UTF-16 and renders input for messages. Decoding UTF-8 goes
 * character by character: a reader reports how many bytes it used, and a length of 0 makes the
 * caller emit U+FFFD. The way back joins surrogate pairs, and on Windows the program's arguments
 * take that path. Quoting works on bytes instead, measuring the text first to learn whether it
 * must be cut.
 */
#include "text_encodings.h"

namespace spell {
namespace {

// What a byte or unit that begins no character becomes.
constexpr char32_t Replacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The character that a well-formed UTF-8 sequence at the start of text
// holds, and the sequence's length; 0 for a byte that begins none.
std::size_t ReadCharacter(std::string_view text, char32_t &c) {
  const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // The text must hold at least one byte; the loop in Utf16Of ensures it.
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t least = 0;  // the smallest character of that length: no overlong form
  if (lead < 0x80) {
    c = lead;
    return 1;
  }
  // 0xC0 and 0xC1 could begin only overlong forms, and 0xF5 upwards only values beyond U+10FFFF.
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
    // E2 82 AC goes 0x2, 0x82, 0x20AC.
    c = c << 6 | (byte(i) & 0x3F);
  }
  const bool surrogate = IsHighSurrogate(c) || IsLowSurrogate(c);
  return c < least || c > 0x10FFFF || surrogate ? 0 : length;
}

void AppendUtf8(std::string &out, char32_t c) {
  const auto byte = [&out](char32_t b) { out += static_cast<char>(b); };
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0 | c >> 6);
    byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    byte(0xE0 | c >> 12);
    byte(0x80 | (c >> 6 & 0x3F));
    byte(0x80 | (c & 0x3F));
  } else {
    byte(0xF0 | c >> 18);
    byte(0x80 | (c >> 12 & 0x3F));
    byte(0x80 | (c >> 6 & 0x3F));
    byte(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::u16string Utf16Of(std::string_view text) {
  std::u16string out;
  while (!text.empty()) {
    char32_t c = 0;
    const std::size_t length = ReadCharacter(text, c);
    if (length == 0) {
      out += static_cast<char16_t>(Replacement);
      // Dropping one byte, not the length the lead promised, keeps what follows: E2 41 gives
      // U+FFFD, then "A".
      text.remove_prefix(1);
      continue;
    }
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      // U+1F600 leaves 0xF600, whose upper bits 0x3D and lower ten 0x200 give D83D DE00.
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    text.remove_prefix(length);
  }
  return out;
}

std::string Utf8Of(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    // The bounds test must precede the look at the next unit, as a high surrogate may come last.
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      AppendUtf8(out, IsHighSurrogate(unit) || IsLowSurrogate(unit) ? Replacement : unit);
    }
  }
  return out;
}

namespace {

bool IsPrintable(unsigned char c) { return c >= 0x20 && c < 0x7F; }

// Must equal what AppendShown appends, since Quoted measures with it before writing.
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
  // As unsigned char, bytes from 0x80 up stay positive, so c >> 4 is a valid index into Hex.
  for (unsigned char c : text) {
    whole += ShownLength(c);
    if (whole > MaxQuotedLength) break;
  }
  const bool cut = whole > MaxQuotedLength;
  std::string out = "\"";
  std::size_t shown = 0;
  for (unsigned char c : text) {
    // An escape is never split: after 78 letters a 4-character escape would reach 82, so it is
    // left out. The quotes and dots are not counted.
    if (shown + ShownLength(c) > MaxQuotedLength) break;
    shown += ShownLength(c);
    AppendShown(out, c);
  }
  if (cut) out += "...";
  out += '"';
  return out;
}

#ifdef _WIN32

std::vector<std::string> ProgramArguments(int argc, const wchar_t *const *argv) {
  static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide text is UTF-16");
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i)
    arguments.push_back(Utf8Of(reinterpret_cast<const char16_t *>(argv[i])));
  return arguments;
}

#else

std::vector<std::string> ProgramArguments(int argc, const char *const *argv) {
  // With argc 0 both ends are argv, giving an empty list.
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

#endif

}  // namespace spell
