// spell's texts between encodings: its arguments as UTF-8, the same bytes
// on both builds, an amount as UTF-16, as the wide decimal export takes
// it, and a piece of input as a message shows it.
#ifndef RORIRAVEDEV_TOOLS_TEXT_ENCODINGS_H
#define RORIRAVEDEV_TOOLS_TEXT_ENCODINGS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace spell {

// Each character of the UTF-8 text as its UTF-16 unit or surrogate pair,
// so that a wide argument of spell.exe, which came as UTF-8
// (ProgramArguments), goes to the library as it was given. A byte that
// begins no character of well-formed UTF-8 (a stray continuation byte, a
// sequence cut short, an overlong form, a surrogate, beyond U+10FFFF)
// becomes the replacement character U+FFFD, and the reading goes on at
// the next byte.
std::u16string Utf16Of(std::string_view text);

// UTF-16 text as UTF-8. A unit that is half of no surrogate pair, which no
// character is, becomes U+FFFD.
std::string Utf8Of(std::u16string_view text);

// Showing a piece of input in a message.
constexpr std::size_t MaxQuotedLength = 80;

// The text in double quotes, each byte outside printable ASCII written as
// \xHH. When that would be longer than MaxQuotedLength characters, only as
// many whole characters and escapes as fit are shown, followed by "...".
std::string Quoted(std::string_view text);

// The arguments after the program's name. On Windows they come from the
// wide command line (wmain's), converted to UTF-8: the 8-bit one holds them
// in the ANSI code page, where a character that it lacks becomes a
// look-alike ("１" becomes "1", "−" becomes "-") or "?". Elsewhere they
// are the bytes given, UTF-8 under a UTF-8 locale.
#ifdef _WIN32
std::vector<std::string> ProgramArguments(int argc, const wchar_t *const *argv);
#else
std::vector<std::string> ProgramArguments(int argc, const char *const *argv);
#endif

}  // namespace spell

#endif
