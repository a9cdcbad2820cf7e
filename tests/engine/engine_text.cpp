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
  constexpr std::size_t Storage = 64;
  constexpr char16_t Untouched = u'#';
  char16_t storage[Storage];
  for (char16_t &unit : storage) unit = Untouched;
  const std::size_t length = SpellGroup(n, storage);
  EXPECT_LE(length, LongestGroupUnits) << n;
  if (length > LongestGroupUnits) return "<too long>";
  for (std::size_t i = length + WordUnits; i < Storage; ++i)
    EXPECT_EQ(storage[i], Untouched) << "group " << n << " wrote unit " << i << ", past "
                                      << length << " units and the overshoot allowed";
  return Ascii(storage, length);
}

}  // namespace roriravedev::test
