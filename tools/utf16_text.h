// A text of spell's, UTF-8, as UTF-16: the amount as the wide decimal
// export takes it.
#ifndef RORIRAVEDEV_TOOLS_UTF16_TEXT_H
#define RORIRAVEDEV_TOOLS_UTF16_TEXT_H

#include <string>
#include <string_view>

namespace spell {

// Each character of the UTF-8 text as its UTF-16 unit or surrogate pair,
// so that a wide argument of spell.exe, which came as UTF-8
// (program_arguments.h), goes to the library as it was given. A byte that
// begins no character of well-formed UTF-8 (a stray continuation byte, a
// sequence cut short, an overlong form, a surrogate, beyond U+10FFFF)
// becomes U+FFFD, and the reading goes on at the next byte.
std::u16string Utf16Of(std::string_view text);

}  // namespace spell

#endif
