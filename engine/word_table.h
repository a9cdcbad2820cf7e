// The fixed English vocabulary and the joining texts of a sentence.
#ifndef RORIRAVEDEV_ENGINE_WORD_TABLE_H
#define RORIRAVEDEV_ENGINE_WORD_TABLE_H

#include "wide_text.h"

namespace roriravedev {

// Runs of the table, each indexed by a digit or a group number plus its base.
constexpr unsigned kUnitsBase = 0;   // "zero" .. "nine"
constexpr unsigned kTeensBase = 10;  // "ten" .. "nineteen"
constexpr unsigned kTensBase = 20;   // "", "ten", "twenty" .. "ninety"
constexpr unsigned kScaleBase = 30;  // "", " thousand" .. " zillion"
constexpr unsigned kWordCount = 43;

inline constexpr Word WordTable[kWordCount] = {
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

inline constexpr Word kNegative = MakeWord(u"negative ");
inline constexpr Word kHundred = MakeWord(u" hundred");
inline constexpr Word kSpace = MakeWord(u" ");
inline constexpr Word kHyphen = MakeWord(u"-");
inline constexpr Word kAnd = MakeWord(u" and ");
inline constexpr Word kOver = MakeWord(u" / 1");
inline constexpr char16_t kPlaceholderDigit = u'x';
inline constexpr char16_t kFillDigit = u'0';

}  // namespace roriravedev

#endif
