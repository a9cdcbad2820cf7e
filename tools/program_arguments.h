// spell's arguments as UTF-8 text, the same bytes on both builds.
#ifndef RORIRAVEDEV_TOOLS_PROGRAM_ARGUMENTS_H
#define RORIRAVEDEV_TOOLS_PROGRAM_ARGUMENTS_H

#include <string>
#include <string_view>
#include <vector>

namespace spell {

// UTF-16 text as UTF-8. A unit that is half of no surrogate pair, which no
// character is, becomes U+FFFD.
std::string Utf8Of(std::u16string_view text);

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
