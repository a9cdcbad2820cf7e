// spell's text between UTF-16 and UTF-8: on Windows the wide arguments as
// UTF-8, so that a message quotes an argument with the same bytes as the
// native build, which gets the UTF-8 bytes themselves; and an amount as
// UTF-16 for the wide decimal export, as it was given.
#include <gtest/gtest.h>

#include <string>

#include "text_encodings.h"

namespace spell {
namespace {

struct Conversion {
  std::u16string wide;
  std::string utf8;
};

// Characters, the same both ways.
const Conversion Characters[] = {
    {u"", ""},
    {u"1234.56 -x", "1234.56 -x"},
    {u"\u007F\u0080", "\x7F\xC2\x80"},
    {u"nan(\u00E9)", "nan(\xC3\xA9)"},
    {u"\u07FF\u0800", "\xDF\xBF\xE0\xA0\x80"},
    {u"\uFF11\uFF12\uFF13", "\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93"},  // fullwidth digits
    {u"\u22125", "\xE2\x88\x92" "5"},                                  // minus sign
    {u"\uD7FF\uE000\uFFFD\uFFFF", "\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD\xEF\xBF\xBF"},
    {u"\U00010000\U0001F600\U0010FFFF", "\xF0\x90\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
};

// A surrogate that is half of no pair is no character: U+FFFD.
const Conversion LoneSurrogates[] = {
    {std::u16string(1, char16_t{0xD800}), "\xEF\xBF\xBD"},
    {std::u16string(1, char16_t{0xDFFF}) + u"5", "\xEF\xBF\xBD" "5"},
    {u"5" + std::u16string(1, char16_t{0xDBFF}), "5\xEF\xBF\xBD"},
    {std::u16string{char16_t{0xDC00}, char16_t{0xD800}}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {std::u16string{char16_t{0xD800}, u'x', char16_t{0xDC00}}, "\xEF\xBF\xBDx\xEF\xBF\xBD"},
};

// Each byte that begins no character of well-formed UTF-8 is U+FFFD.
const Conversion IllFormed[] = {
    {u"\uFFFD", "\x80"},                                    // a stray continuation byte
    {u"5\uFFFD\uFFFD", "5\xFF\xFE"},                        // bytes that UTF-8 never has
    {u"\uFFFD\uFFFD", "\xC0\xAF"},                          // an overlong "/"
    {u"\uFFFD\uFFFD\uFFFD", "\xE0\x80\xAF"},                // the same in three bytes
    {u"\uFFFD\uFFFD\uFFFD", "\xED\xA0\x80"},                // the surrogate U+D800
    {u"\uFFFD\uFFFD\uFFFD\uFFFD", "\xF4\x90\x80\x80"},      // beyond U+10FFFF
    {u"\uFFFD\uFFFD\uFFFD\uFFFD", "\xF5\x80\x80\x80"},
    {u"\uFFFD\uFFFD5", "\xE2\x88" "5"},                     // cut short by an ASCII byte
    {u"1\uFFFD", "1\xC3"},                                  // cut short by the end
    {u"\uFFFD\uFFFD\uFFFD\u00E9", "\xF0\x9F\x98\xC3\xA9"},  // by the next character
};

TEST(Utf8Of, EveryCharacterAndEveryLoneSurrogate) {
  for (const Conversion &c : Characters) EXPECT_EQ(Utf8Of(c.wide), c.utf8) << c.utf8;
  for (const Conversion &c : LoneSurrogates) EXPECT_EQ(Utf8Of(c.wide), c.utf8) << c.utf8;
}

TEST(Utf16Of, EveryCharacterAndEveryIllFormedByte) {
  for (const Conversion &c : Characters) EXPECT_TRUE(Utf16Of(c.utf8) == c.wide) << c.utf8;
  for (const Conversion &c : IllFormed) EXPECT_TRUE(Utf16Of(c.utf8) == c.wide) << c.utf8;
}

}  // namespace
}  // namespace spell
