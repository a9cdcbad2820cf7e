#ifndef RORIRAVEDEV_ENGINE_WRITE_SENTENCE_H
#define RORIRAVEDEV_ENGINE_WRITE_SENTENCE_H

#include <cstddef>
#include <cstdint>

#include "fraction_phrase.h"
#include "sentence_parts.h"
#include "spell_group.h"
#include "word_table.h"

namespace roriravedev {

constexpr std::size_t ScaleWordsUnits() {
  std::size_t units = 0;
  for (unsigned g = 0; g < MaxGroups; ++g) units += WordTable[ScaleBase + g].length;
  return units;
}

// The longest sentence that the vocabulary can make: "negative ", every
// group at its longest with its scale word, a space between each two, and
// the phrase for MaxPlaces (519 units).
constexpr std::size_t LongestSentenceUnits = Negative.length +
                                             MaxGroups * LongestGroupUnits + ScaleWordsUnits() +
                                             (MaxGroups - 1) * Space.length +
                                             LongestPhraseUnits;

// Storage for any sentence as it is written: the longest one, and what the
// move of a word's whole slot (AppendWord) may write past the sentence's
// end, at most one slot.
constexpr std::size_t SentenceBufferUnits = LongestSentenceUnits + WordUnits;

// Writes the sentence of the parts at `out`, which holds
// SentenceBufferUnits units, without a terminator, and returns its length;
// the units past it are left over from the moves. "negative " when the
// parts say so, the whole part's words ("zero", or each group that is not
// 0 with its scale word, from the most significant down, a space between
// two; so one group 0, an infinity's, writes nothing), and for places
// above 0 the fraction phrase.
std::size_t WriteSentence(const SentenceParts &parts, char16_t *out);

}  // namespace roriravedev

#endif
