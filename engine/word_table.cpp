/*
 * Holds the number words as one flat array, found by position alone, so inserting or reordering an
 * entry shifts the words after it.
 */
#include "word_table.h"

namespace roriravedev {

// The runs start at 0, 10, 20 and 30. The empty entries at 20 and 30 keep digit and index in step:
// tens digit 4 is entry 24, "forty", and group 2 is entry 32, " million". Scale words bring their
// own leading space.
const Word WordTable[kWordCount] = {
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

}  // namespace roriravedev
