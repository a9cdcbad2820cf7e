// The one sign that may open a number spell reads.
#ifndef RORIRAVEDEV_TOOLS_SIGN_H
#define RORIRAVEDEV_TOOLS_SIGN_H

#include <string_view>

namespace spell {

// Takes a leading "+" or "-" off the text; true when it was "-".
inline bool TakeSign(std::string_view &text) {
  if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
  const bool negative = text[0] == '-';
  text.remove_prefix(1);
  return negative;
}

}  // namespace spell

#endif
