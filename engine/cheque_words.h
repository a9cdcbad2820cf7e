// The words of a cheque's legal-amount line, in their order and case, as
// pieces that a line never splits: each of the library's words, the
// fraction in figures ("56 / 100"), each form of the host's words (which may
// hold spaces).
#ifndef RORIRAVEDEV_ENGINE_CHEQUE_WORDS_H
#define RORIRAVEDEV_ENGINE_CHEQUE_WORDS_H

#include <cstddef>
#include <cstdint>

#include "cheque_style.h"
#include "sentence_parts.h"
#include "write_sentence.h"

namespace roriravedev {

// The pieces lie in the words' text in their order, a space between two,
// so that the pieces of a line, as the line shows them, are one run of it.
struct Piece {
  std::uint32_t start;  // in the words' text
  std::uint32_t units;
  std::uint32_t chars;  // a surrogate pair counts one
};

// The most pieces: the prefix, four words for each group of the whole part
// ("seven hundred seventy-seven thousand") and of the fraction in words (at
// most four groups for MaxPlaces digits), two "and"s, the two units' forms
// and "only".
constexpr std::uint32_t MaxFractionGroups = (MaxPlaces + 2) / 3;
constexpr std::uint32_t MaxPieces = 1 + 4 * MaxGroups + 4 * MaxFractionGroups + 2 + 2 + 1;

// The longest fraction in figures: places digits, " / ", "1" and places
// zeros.
constexpr std::size_t FractionFiguresUnits = MaxPlaces + 3 + 1 + MaxPlaces;

// Room for every piece's text, each after a space: three of the host's
// forms (of at most two units a character); the whole part's words and
// those of the fraction, each a sentence that the sentence writer writes
// there with the room that it needs (SentenceBufferUnits); "and" twice,
// "only" and the fraction in figures.
constexpr std::size_t WordsTextUnits = 3 * (1 + 2 * MaxFormChars) + 2 * (1 + SentenceBufferUnits) +
                                       2 * (1 + 3) + (1 + 4) + (1 + FractionFiguresUnits);

template <typename Unit>
struct ChequeWords {
  Unit text[WordsTextUnits];
  Piece pieces[MaxPieces];
  std::uint32_t count;
};

// The pieces of the line for the parts of an amount that is not negative,
// in the style: the prefix; the whole part's words; with the fraction in
// figures "and", the fraction, then the unit; with the fraction in words
// the unit, "and", the fraction's words and the minor unit; "only". Each in
// the style's case.
void ComposeChequeWords(const SentenceParts &parts, const ChequeStyle<char> &style,
                        ChequeWords<char> &words);
void ComposeChequeWords(const SentenceParts &parts, const ChequeStyle<char16_t> &style,
                        ChequeWords<char16_t> &words);

}  // namespace roriravedev

#endif
