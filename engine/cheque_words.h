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

// The longest words of the whole part and of the fraction in words, in any
// style: MaxWholeDigits digits and MaxPlaces digits, each position at its
// longest ("seven hundred and seventy-seven thousand" in groups of three
// with British "and", 64 words and 533 units for the whole part).
constexpr WordsBound WholeWordsBound = MostWords(MaxWholeDigits);
constexpr WordsBound FractionWordsBound = MostWords(MaxPlaces);

// Room for the words of a number as the writer writes them: the longest,
// and the move of a word's whole slot past their end.
constexpr std::size_t NumberWordsBufferUnits = WholeWordsBound.units + WordUnits;

// The most pieces: the prefix, the words of the whole part and of the
// fraction in words, two "and"s, the two units' forms and "only".
constexpr std::uint32_t MaxPieces = 1 + WholeWordsBound.words + FractionWordsBound.words + 2 + 2 + 1;

// The longest fraction in figures: places digits, " / ", "1" and places
// zeros.
constexpr std::size_t FractionFiguresUnits = MaxPlaces + 3 + 1 + MaxPlaces;

// Room for every piece's text, each after a space: three of the host's
// forms (of at most two units a character); the whole part's words and
// those of the fraction, each written there with the room that the writer
// needs; "and" twice, "only" and the fraction in figures.
constexpr std::size_t WordsTextUnits = 3 * (1 + 2 * MaxFormChars) +
                                       (1 + WholeWordsBound.units + WordUnits) +
                                       (1 + FractionWordsBound.units + WordUnits) + 2 * (1 + 3) +
                                       (1 + 4) + (1 + FractionFiguresUnits);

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
