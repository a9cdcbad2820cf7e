// Splitting a line or an argument into fields at spaces and tabs.
#ifndef RORIRAVEDEV_TOOLS_FIELDS_H
#define RORIRAVEDEV_TOOLS_FIELDS_H

#include <string_view>

namespace spell {

// The first fields of a text; count is the number found, but never more than
// MaxFields, so a count of MaxFields means "that many or more".
constexpr int MaxFields = 3;
struct Fields {
  std::string_view field[MaxFields];
  int count = 0;
};

// Fields separated by runs of spaces and tabs; spaces and tabs at either end
// are ignored.
Fields SplitFields(std::string_view text);

// The text without the spaces and tabs at either end.
std::string_view TrimBlanks(std::string_view text);

}  // namespace spell

#endif
