#include "engine_text.h"

#include <gtest/gtest.h>

#include "spell_group.h"

namespace roriravedev::test {

std::string Ascii(const char16_t *text, std::size_t length) {
  std::string out;
  for (std::size_t i = 0; i < length; ++i) out += static_cast<char>(text[i]);
  return out;
}

std::string Spelled(std::uint32_t n) {
  std::size_t length = 12345;
  WideText text = SpellGroup(n, &length);
  EXPECT_NE(text, nullptr);
  if (text == nullptr) return "<missing>";
  EXPECT_EQ(text[length], 0) << "terminator right after the text of " << n;
  std::string spelled = Ascii(text, length);
  ReleaseText(text);
  return spelled;
}

}  // namespace roriravedev::test
