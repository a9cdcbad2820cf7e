// Showing a piece of input in a message.
#ifndef RORIRAVEDEV_TOOLS_QUOTED_TEXT_H
#define RORIRAVEDEV_TOOLS_QUOTED_TEXT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace spell {

constexpr std::size_t MaxQuotedLength = 80;

// The text in double quotes, each byte outside printable ASCII written as
// \xHH. When that would be longer than MaxQuotedLength characters, only as
// many whole characters and escapes as fit are shown, followed by "...".
std::string Quoted(std::string_view text);

}  // namespace spell

#endif
