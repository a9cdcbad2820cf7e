#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "amount_cases.h"
#include "engine_text.h"
#include "mixed_amounts.h"
#include "read_decimal.h"
#include "read_double.h"
#include "test_size.h"

namespace roriravedev {
namespace {

// WriteDoubleSentence into call storage: the sentence, after checking that it
// fits the storage of its size and that nothing past its end and the
// overshoot allowed was written.
std::string Written(double value, std::uint32_t places) {
  SCOPED_TRACE(testing::Message() << value << " places " << places);
  return test::WrittenText(
      [&](char16_t *storage) { return WriteDoubleSentence(value, places, storage); },
      LongestSentenceUnits, WordUnits);
}

TEST(WriteDoubleSentence, EveryCaseInItsStorage) {
  for (const test::AmountCase &c : test::AmountCases())
    EXPECT_EQ(Written(c.value, c.places), c.sentence) << c.value << " places " << c.places;
}

// Long sentences: every group and scale word, ten places, the sign.
TEST(WriteDoubleSentence, MixedAmountsStayInTheirStorage) {
  std::size_t longest = 0;
  for (const test::AmountCall &call : test::MixedAmounts(test::Scaled(20000), 7)) {
    const std::string sentence = Written(-call.value, call.places);
    longest = std::max(longest, sentence.size());
    if (HasFailure()) return;
  }
  EXPECT_GT(longest, 400u) << "the mixed amounts reach the longest sentences";
}

constexpr NumberStyle American{Grouping::International, AndRule::Us};
constexpr NumberStyle British{Grouping::International, AndRule::British};
constexpr NumberStyle Indian{Grouping::Indian, AndRule::Us};
constexpr NumberStyle IndianBritish{Grouping::Indian, AndRule::British};

// The whole part's words of the digits in the style, after checking that
// they fit the storage that the style's bound for that many digits gives.
std::string WholeWords(const std::string &digits, NumberStyle style) {
  SCOPED_TRACE(testing::Message() << digits);
  SentenceParts parts;
  EXPECT_TRUE(ReadDecimalAmount(digits.c_str(), 0, parts));
  const auto count = static_cast<std::uint32_t>(digits.find_first_not_of('0') == std::string::npos
                                                    ? 1
                                                    : digits.size() - digits.find_first_not_of('0'));
  return test::WrittenText(
      [&](char16_t *storage) { return WriteWholeWords(parts, style, storage); },
      LongestWords(style, count).units, WordUnits);
}

TEST(WriteWholeWords, EachStyle) {
  const struct {
    std::string digits;
    NumberStyle style;
    const char *words;
  } cases[] = {
      {"0", IndianBritish, "zero"},
      {"105", British, "one hundred and five"},
      {"1005", British, "one thousand and five"},
      {"1500", British, "one thousand five hundred"},
      {"1000100", British, "one million one hundred"},
      {"1000101", British, "one million one hundred and one"},
      {"1001000", British, "one million one thousand"},
      {"1000000099", British, "one billion and ninety-nine"},
      {"99", British, "ninety-nine"},
      {"100000", Indian, "one lakh"},
      {"100005", IndianBritish, "one lakh and five"},
      {"12345678", Indian, "one crore twenty-three lakh forty-five thousand six hundred seventy-eight"},
      {"10000005", IndianBritish, "one crore and five"},
      // A count of crores is said by the same rules, "and" in it included.
      {"10050000000", IndianBritish, "one thousand and five crore"},
      {"1050000000", IndianBritish, "one hundred and five crore"},
      {"1000000000000", Indian, "one lakh crore"},
      {"100000000000005", IndianBritish, "one crore crore and five"},
      // 1,00,00,001 crore: the count's words, then "crore".
      {"100000010000000", Indian, "one crore one crore"},
      {"1000000000000000000000", Indian, "one crore crore crore"},
      {"1" + std::string(38, '0'), Indian, "one thousand crore crore crore crore crore"},
      {"999999999999999999999999999999999999999", American,
       "nine hundred ninety-nine zillion nine hundred ninety-nine decillion nine hundred "
       "ninety-nine nonillion nine hundred ninety-nine octillion nine hundred ninety-nine "
       "septillion nine hundred ninety-nine sextillion nine hundred ninety-nine quintillion nine "
       "hundred ninety-nine quadrillion nine hundred ninety-nine trillion nine hundred ninety-nine "
       "billion nine hundred ninety-nine million nine hundred ninety-nine thousand nine hundred "
       "ninety-nine"},
  };
  for (const auto &c : cases) EXPECT_EQ(WholeWords(c.digits, c.style), c.words) << c.digits;
}

// The default style's words are the sentence's whole part, over mixed
// amounts of every kind.
TEST(WriteWholeWords, TheDefaultStylesAreTheSentencesWholePart) {
  for (const test::AmountCall &call : test::MixedAmounts(test::Scaled(20000), 11)) {
    SentenceParts parts = ReadDoubleAmount(call.value, call.places);
    char16_t words[SentenceBufferUnits];
    const std::string whole = test::Ascii(words, WriteWholeWords(parts, American, words));
    parts.negative = false;
    parts.places = 0;
    char16_t sentence[SentenceBufferUnits];
    ASSERT_EQ(whole, test::Ascii(sentence, WriteSentence(parts, sentence))) << call.value;
  }
}

// Each style's bound is the length of the words of 39 sevens, which fill
// every position at its longest; the longest of all, British "and" in
// groups of three, sizes the cheque's words.
TEST(WriteWholeWords, TheLongestWordsOfEachStyleAreItsBound) {
  const std::string sevens(MaxWholeDigits, '7');
  for (const NumberStyle style : {American, British, Indian, IndianBritish}) {
    const std::string words = WholeWords(sevens, style);
    EXPECT_EQ(words.size(), LongestWords(style, MaxWholeDigits).units) << words;
    const std::size_t spaces = static_cast<std::size_t>(std::count(words.begin(), words.end(), ' '));
    EXPECT_EQ(spaces + 1, LongestWords(style, MaxWholeDigits).words) << words;
  }
  EXPECT_EQ(MostWords(MaxWholeDigits).units, LongestWords(British, MaxWholeDigits).units);
  EXPECT_EQ(MostWords(MaxWholeDigits).units, 533u);
}

// Drawn digits of every length in every style stay in their storage.
TEST(WriteWholeWords, DrawnDigitsStayInTheirStorage) {
  std::uint64_t state = 20270104;
  for (std::size_t i = 0; i < test::Scaled(20000); ++i) {
    // Every length in turn, the first digit not 0 and a third of the others
    // 0, so that positions are left out too.
    std::string digits;
    const std::size_t length = 1 + i % MaxWholeDigits;
    for (std::size_t d = 0; d < length; ++d) {
      state = state * 6364136223846793005u + 1442695040888963407u;
      const std::uint64_t draw = state >> 33;
      const std::uint64_t digit = d == 0 ? 1 + draw % 9 : draw % 3 == 0 ? 0 : draw / 3 % 10;
      digits += static_cast<char>('0' + digit);
    }
    for (const NumberStyle style : {American, British, Indian, IndianBritish}) {
      WholeWords(digits, style);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace roriravedev
