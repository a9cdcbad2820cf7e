/*
 * Runs a writer of UTF-16 text on marked storage, then turns what it wrote into a plain string
 * that tests can compare. Spelled hands SpellGroup to WrittenText, which checks the marks and the
 * length before Ascii reads the text.
 */
#include "engine_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "spell_group.h"

namespace roriravedev::test {

std::string Ascii(const char16_t *text, std::size_t length) {
  std::string out;
  for (std::size_t i = 0; i < length; ++i)
    out += text[i] < 0x80 ? static_cast<char>(text[i]) : '?';
  return out;
}

std::string WrittenText(const std::function<std::size_t(char16_t *storage)> &write,
                        std::size_t longest, std::size_t overshoot) {
  // One marked unit before the storage, and room to spare after what may
  // be written, to catch a write a little out of bounds either way.
  constexpr std::size_t Spare = 32;
  constexpr char16_t Untouched = u'#';
  std::vector<char16_t> units(1 + longest + overshoot + Spare, Untouched);
  char16_t *storage = units.data() + 1;
  const std::size_t length = write(storage);
  EXPECT_EQ(units[0], Untouched) << "the unit before the storage was written";
  EXPECT_LE(length, longest);
  // EXPECT_LE records a failure but goes on, so this return keeps Ascii from reading past the
  // vector.
  if (length > longest) return "<too long>";
  // The allowance starts at the text's end: with longest 10, overshoot 4 and length 3, units 7 to
  // 45 must still be marked.
  for (std::size_t i = length + overshoot; i < longest + overshoot + Spare; ++i) {
    if (storage[i] != Untouched) {
      ADD_FAILURE() << "unit " << i << " written, past the text's " << length << " units and "
                    << overshoot << " of overshoot";
      break;
    }
  }
  return Ascii(storage, length);
}

std::string Spelled(std::uint32_t n) {
  SCOPED_TRACE(testing::Message() << "group " << n);
  return WrittenText([n](char16_t *storage) { return SpellGroup(n, storage); },
                     LongestGroupUnits, WordUnits);
}

}  // namespace roriravedev::test
