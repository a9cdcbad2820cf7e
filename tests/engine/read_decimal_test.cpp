// The decimal reader: the amount texts that it takes, with the sentence
// that the one writer makes of their parts, and those that it refuses, in
// both widths of text.
#include <gtest/gtest.h>

#include <string>

#include "engine_text.h"
#include "read_decimal.h"
#include "write_sentence.h"

namespace roriravedev {
namespace {

// Null can't be mistaken for an expected sentence, as a string literal is never null, so comparing
// the pointer is enough.
constexpr const char *Refused = nullptr;

struct DecimalCase {
  const char *text;
  std::uint32_t places;
  const char *sentence;  // Refused when the text is not an amount for the places
};

// Digits past the places are taken only when they are zeros: at 2 places 1.500 gives 50 / 100,
// while 1.505 is refused, not rounded. A minus sign is dropped when the whole amount is zero, so
// -0.00 has no "negative" but -0.40 keeps it. Leading zeros don't count towards the 39 digits that
// 13 groups hold: the zillion case has 51 digits, of which 37 count.
const DecimalCase DecimalCases[] = {
    {"1234.56", 2, "one thousand two hundred thirty-four and 56 / 100"},
    {"5", 2, "five and xx / 100"},
    {"12", 0, "twelve"},
    {"12.", 2, "twelve and xx / 100"},
    {".5", 2, "zero and 50 / 100"},
    {"0012.50", 2, "twelve and 50 / 100"},
    {"+7", 1, "seven and x / 10"},
    {"1.5", 2, "one and 50 / 100"},
    {"1.500", 2, "one and 50 / 100"},
    {"1.50000000000000", 2, "one and 50 / 100"},
    {"0.05", 2, "zero and 05 / 100"},
    {"0.995", 3, "zero and 995 / 1000"},
    {"1.005", 3, "one and 005 / 1000"},
    {"0.0000000001", 10, "zero and 0000000001 / 10000000000"},
    {"-1234.56", 2, "negative one thousand two hundred thirty-four and 56 / 100"},
    {"-0.40", 2, "negative zero and 40 / 100"},
    {"-3", 0, "negative three"},
    {"-0.00", 2, "zero and xx / 100"},
    {"-0", 0, "zero"},
    {"-000.000", 0, "zero"},
    {"0", 0, "zero"},
    {"1000000", 0, "one million"},
    {"1001", 0, "one thousand one"},
    {"617000000000", 0, "six hundred seventeen billion"},
    // All 13 groups, exactly, where a double stops at 2^53.
    {"1000000000000000000000000000000", 0, "one nonillion"},
    {"999999999999999999999999999999999999999", 2,
     "nine hundred ninety-nine zillion nine hundred ninety-nine decillion nine hundred "
     "ninety-nine nonillion nine hundred ninety-nine octillion nine hundred ninety-nine "
     "septillion nine hundred ninety-nine sextillion nine hundred ninety-nine quintillion "
     "nine hundred ninety-nine quadrillion nine hundred ninety-nine trillion nine hundred "
     "ninety-nine billion nine hundred ninety-nine million nine hundred ninety-nine thousand "
     "nine hundred ninety-nine and xx / 100"},
    {"00000000000000" "1" "000000000000000000000000000000000000", 0, "one zillion"},
    {"1000000000000000000000000000000000000000", 0, Refused},  // 40 digits
    {"1.505", 2, Refused},
    {"1.001", 2, Refused},
    {"0.5", 0, Refused},
    {"5.", 0, "five"},
    {"5.000", 0, "five"},
    {"", 2, Refused},
    {".", 2, Refused},
    {"-", 2, Refused},
    {"+", 2, Refused},
    {"+-1", 2, Refused},
    {"--1", 2, Refused},
    {"1.2.3", 2, Refused},
    {" 12", 2, Refused},
    {"12 ", 2, Refused},
    {"1e3", 2, Refused},
    {"1,234.56", 2, Refused},
    {"0x10", 2, Refused},
    {"inf", 2, Refused},
    {"nan", 2, Refused},
    {"1\x80", 2, Refused},
    {"\xEF\xBC\x91", 2, Refused},  // a fullwidth one
};

// Spells the parts through WriteSentence, so the cases check what a reading means and not how
// SentenceParts stores it. The returned length bounds the conversion, so no terminator is needed.
std::string Spelled(const SentenceParts &parts) {
  char16_t sentence[SentenceBufferUnits];
  return test::Ascii(sentence, WriteSentence(parts, sentence));
}

TEST(ReadDecimalAmount, TakesTheGrammarAndRefusesTheRest) {
  for (const DecimalCase &c : DecimalCases) {
    SentenceParts parts;
    const bool read = ReadDecimalAmount(c.text, c.places, parts);
    // This must stop the test on a mismatch: if a text marked Refused were read, the comparison
    // below would use a null sentence.
    ASSERT_EQ(read, c.sentence != Refused) << '"' << c.text << "\" places " << c.places;
    if (read) {
      EXPECT_EQ(Spelled(parts), c.sentence) << '"' << c.text << "\" places " << c.places;
    }

    // The same text in UTF-16.
    const std::string bytes = c.text;
    // Each byte becomes one unit, so the three bytes of the fullwidth one arrive as three units
    // past ASCII, not as U+FF11; the next test covers that unit itself.
    const std::u16string wide(bytes.begin(), bytes.end());
    SentenceParts wideParts;
    ASSERT_EQ(ReadDecimalAmount(wide.c_str(), c.places, wideParts), read) << '"' << c.text << '"';
    if (read) {
      EXPECT_EQ(Spelled(wideParts), c.sentence) << '"' << c.text << '"';
    }
  }
}

TEST(ReadDecimalAmount, AUnitPastAsciiIsNoDigit) {
  // Units whose low byte is a digit or a point: U+FF11 (fullwidth one),
  // U+0131, U+2E2E.
  for (const char16_t unit : {u'\uFF11', u'\u0131', u'\u2E2E', u'\u0130'}) {
    // Cut to its low byte, U+0131 would make this text 112 and U+2E2E would make it 1.2, both
    // valid at 2 places, so refusing them shows that the whole unit is compared.
    const char16_t text[] = {u'1', unit, u'2', 0};
    SentenceParts parts;
    EXPECT_FALSE(ReadDecimalAmount(text, 2, parts)) << std::hex << static_cast<unsigned>(unit);
  }
}

TEST(ReadDecimalAmount, EveryCountOfPlacesPadsOnTheRight) {
  // Starts at 1 because at 0 places the nonzero digit 7 would be refused, as 0.5 is in the table.
  for (std::uint32_t places = 1; places <= MaxPlaces; ++places) {
    SentenceParts parts;
    ASSERT_TRUE(ReadDecimalAmount("3.7", places, parts));
    // The 7 stays in the tenths and zeros fill the rest: 3 places give 700 / 1000.
    const std::string digits = "7" + std::string(places - 1, '0');
    EXPECT_EQ(Spelled(parts), "three and " + digits + " / 1" + std::string(places, '0'));
  }
}

}  // namespace
}  // namespace roriravedev
