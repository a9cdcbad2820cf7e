#ifndef RORIRAVEDEV_ENGINE_WRITE_SENTENCE_H
#define RORIRAVEDEV_ENGINE_WRITE_SENTENCE_H

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "cut_into_groups.h"
#include "fraction_phrase.h"
#include "number_style.h"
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

// The most units and words (the texts between spaces) of a number's words.
struct WordsBound {
  std::size_t units;
  std::uint32_t words;
};

// Of the `units` and `words` of the words of a position of the number that
// holds `width` digits (1 to 3), the longest ("seven", "seventy-seven",
// "seven hundred and seventy-seven") and the most, with its scale word.
constexpr WordsBound PositionBound(std::uint32_t width, AndRule rule, const Word &scale) {
  WordsBound bound{LongestUnitsWord, 1};
  if (width == 2) bound = WordsBound{LongestBelowHundredUnits, 1};
  if (width >= 3 && rule == AndRule::Us) bound = WordsBound{LongestGroupUnits, 3};
  // Either "and" after the hundred or before the last digits, the first the
  // longer.
  if (width >= 3 && rule == AndRule::British)
    bound = WordsBound{std::max(LongestBritishGroupUnits, AndThen.length + LongestBelowHundredUnits),
                       4};
  if (scale.length > 0) bound = WordsBound{bound.units + scale.length, bound.words + 1};
  return bound;
}

// The longest words of a number of `digits` digits (1 to MaxWholeDigits) in
// the style, without a sign or a fraction: every position at its longest
// with its scale word, a space between two, and in Indian groups " crore"
// after every level above the first. The default style's, for
// MaxWholeDigits, are those of LongestSentenceUnits; with British "and" in
// groups of three they are the longest of all (533 units, 64 words).
constexpr WordsBound LongestWords(NumberStyle style, std::uint32_t digits) {
  WordsBound all{0, 0};
  std::uint32_t positions = 0;
  const auto add = [&](std::uint32_t at, std::uint32_t width, const Word &scale) {
    if (at >= digits) return;
    const WordsBound bound = PositionBound(std::min(width, digits - at), style.andRule, scale);
    all = WordsBound{all.units + bound.units, all.words + bound.words};
    ++positions;
  };
  if (style.grouping == Grouping::International) {
    for (std::uint32_t g = 0; g < MaxGroups; ++g) add(3 * g, 3, WordTable[ScaleBase + g]);
  } else {
    for (std::uint32_t k = 0; k < MaxIndianLevels; ++k) {
      const std::uint32_t at = IndianLevelDigits * k;
      add(at, 3, WordTable[ScaleBase]);
      add(at + 3, 2, WordTable[ScaleBase + 1]);
      add(at + 5, 2, Lakh);
      if (k > 0 && at < digits) all = WordsBound{all.units + Crore.length, all.words + 1};
    }
  }
  return WordsBound{all.units + (positions - 1) * Space.length, all.words};
}

// The longest words of a number of `digits` digits in any style.
constexpr WordsBound MostWords(std::uint32_t digits) {
  WordsBound most{0, 0};
  for (const Grouping grouping : {Grouping::International, Grouping::Indian})
    for (const AndRule rule : {AndRule::Us, AndRule::British}) {
      const WordsBound bound = LongestWords(NumberStyle{grouping, rule}, digits);
      most = WordsBound{std::max(most.units, bound.units), std::max(most.words, bound.words)};
    }
  return most;
}

static_assert(Negative.length + LongestWords({}, MaxWholeDigits).units + LongestPhraseUnits ==
                  LongestSentenceUnits,
              "the default style's longest whole part is the longest sentence's");

// Writes the words of the parts' whole part in the style at `out`, which
// holds LongestWords(style, 3 * parts.groupCount).units + WordUnits units,
// without a terminator, and returns their length: "zero", or each position
// of the groups that is not 0 with its scale word, from the most
// significant down, a space between two, and with Indian groups " crore"
// after a level with words in it or above it; with British "and", in each
// group of three digits after "hundred" before a non-zero rest, and before
// the last group of a number (the whole part, or a count of crores) when
// it is 1 to 99 and words precede it in that number. The default style's
// words are WriteSentence's.
std::size_t WriteWholeWords(const SentenceParts &parts, NumberStyle style, char16_t *out);

}  // namespace roriravedev

#endif
