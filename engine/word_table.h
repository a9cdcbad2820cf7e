// The fixed English vocabulary and the joining texts of a sentence, each in
// a slot of its own with its length, so that appending one is a copy of a
// known size.
#ifndef RORIRAVEDEV_ENGINE_WORD_TABLE_H
#define RORIRAVEDEV_ENGINE_WORD_TABLE_H

#include <cstddef>

namespace roriravedev {

// A constant word in a slot of WordUnits units, zero after its text, so
// that it can also be moved as a fixed-size block whatever its length.
constexpr std::size_t WordUnits = 16;

struct Word {
  char16_t text[WordUnits];
  std::size_t length;
};

template <std::size_t N>
constexpr Word MakeWord(const char16_t (&text)[N]) {
  static_assert(N <= WordUnits, "a word fills at most its slot, terminator included");
  Word word{};
  for (std::size_t i = 0; i + 1 < N; ++i) word.text[i] = text[i];
  word.length = N - 1;
  return word;
}

// Runs of the table, each indexed by a digit or a group number plus its base.
constexpr unsigned UnitsBase = 0;   // "zero" .. "nine"
constexpr unsigned TeensBase = 10;  // "ten" .. "nineteen"
constexpr unsigned TensBase = 20;   // "", "ten", "twenty" .. "ninety"
constexpr unsigned ScaleBase = 30;  // "", " thousand" .. " zillion"
constexpr unsigned WordCount = 43;

inline constexpr Word WordTable[WordCount] = {
    MakeWord(u"zero"),        MakeWord(u"one"),        MakeWord(u"two"),
    MakeWord(u"three"),       MakeWord(u"four"),       MakeWord(u"five"),
    MakeWord(u"six"),         MakeWord(u"seven"),      MakeWord(u"eight"),
    MakeWord(u"nine"),

    MakeWord(u"ten"),         MakeWord(u"eleven"),     MakeWord(u"twelve"),
    MakeWord(u"thirteen"),    MakeWord(u"fourteen"),   MakeWord(u"fifteen"),
    MakeWord(u"sixteen"),     MakeWord(u"seventeen"),  MakeWord(u"eighteen"),
    MakeWord(u"nineteen"),

    MakeWord(u""),            MakeWord(u"ten"),        MakeWord(u"twenty"),
    MakeWord(u"thirty"),      MakeWord(u"forty"),      MakeWord(u"fifty"),
    MakeWord(u"sixty"),       MakeWord(u"seventy"),    MakeWord(u"eighty"),
    MakeWord(u"ninety"),

    MakeWord(u""),            MakeWord(u" thousand"),  MakeWord(u" million"),
    MakeWord(u" billion"),    MakeWord(u" trillion"),  MakeWord(u" quadrillion"),
    MakeWord(u" quintillion"), MakeWord(u" sextillion"), MakeWord(u" septillion"),
    MakeWord(u" octillion"),  MakeWord(u" nonillion"), MakeWord(u" decillion"),
    MakeWord(u" zillion"),
};

inline constexpr Word Negative = MakeWord(u"negative ");
inline constexpr Word Hundred = MakeWord(u" hundred");
inline constexpr Word Space = MakeWord(u" ");
inline constexpr Word Hyphen = MakeWord(u"-");
inline constexpr Word And = MakeWord(u" and ");
// The scale words of Indian groups (" thousand" is the table's), and the
// British "and" before the last three digits of a number, whose space
// before it is the words' own.
inline constexpr Word Lakh = MakeWord(u" lakh");
inline constexpr Word Crore = MakeWord(u" crore");
inline constexpr Word AndThen = MakeWord(u"and ");
inline constexpr Word SlashOne = MakeWord(u" / 1");
// Each place of a zero fraction; the zeros after the denominator's 1.
inline constexpr char16_t PlaceholderDigit = u'x';
inline constexpr char16_t DenominatorZero = u'0';

// The length of the longest of `count` words from `words` on.
constexpr std::size_t LongestOf(const Word *words, unsigned count) {
  std::size_t longest = 0;
  for (unsigned i = 0; i < count; ++i)
    if (words[i].length > longest) longest = words[i].length;
  return longest;
}

}  // namespace roriravedev

#endif
