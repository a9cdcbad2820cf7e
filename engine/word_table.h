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

extern const Word WordTable[kWordCount];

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
