// spell's arguments on Windows: the wide text as UTF-8, so that a message
// quotes an argument with the same bytes as the native build, which gets
// the UTF-8 bytes themselves.
#include <gtest/gtest.h>

#include <string>

#include "program_arguments.h"

namespace spell {
namespace {

struct Conversion {
  std::u16string wide;
  std::string utf8;
};

const Conversion Conversions[] = {
    {u"", ""},
    {u"1234.56 -x", "1234.56 -x"},
    {u"\u007F\u0080", "\x7F\xC2\x80"},
    {u"nan(\u00E9)", "nan(\xC3\xA9)"},
    {u"\u07FF\u0800", "\xDF\xBF\xE0\xA0\x80"},
    {u"\uFF11\uFF12\uFF13", "\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93"},  // fullwidth digits
    {u"\u22125", "\xE2\x88\x92" "5"},                                  // minus sign
    {u"\uFFFF", "\xEF\xBF\xBF"},
    {u"\U00010000\U0001F600\U0010FFFF", "\xF0\x90\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
    // A surrogate that is half of no pair is no character: U+FFFD.
    {std::u16string(1, char16_t{0xD800}), "\xEF\xBF\xBD"},
    {std::u16string(1, char16_t{0xDFFF}) + u"5", "\xEF\xBF\xBD" "5"},
    {u"5" + std::u16string(1, char16_t{0xDBFF}), "5\xEF\xBF\xBD"},
    {std::u16string{char16_t{0xDC00}, char16_t{0xD800}}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {std::u16string{char16_t{0xD800}, u'x', char16_t{0xDC00}}, "\xEF\xBF\xBDx\xEF\xBF\xBD"},
};

TEST(Utf8Of, EveryCharacterAndEveryLoneSurrogate) {
  for (const Conversion &c : Conversions) {
    EXPECT_EQ(Utf8Of(c.wide), c.utf8) << "expected " << c.utf8;
  }
}

}  // namespace
}  // namespace spell
