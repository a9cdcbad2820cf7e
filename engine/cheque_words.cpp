#include "cheque_words.h"

#include <type_traits>

#include "word_table.h"

namespace roriravedev {
namespace {

template <typename Unit>
Unit UpperAscii(Unit unit) {
  return unit >= Unit('a') && unit <= Unit('z') ? static_cast<Unit>(unit - Unit('a') + Unit('A'))
                                                : unit;
}

// The line's pieces as they are written, with the case rule of the style.
template <typename Unit>
struct Composer {
  ChequeWords<Unit> &words;
  LetterCase letterCase;
  NumberStyle numbers;
  std::uint32_t used;
  bool libraryWordWritten;

  // Where the next piece starts, after a space when it is not the first.
  std::uint32_t Open() {
    if (words.count > 0) words.text[used++] = Unit(' ');
    return used;
  }

  void Close(std::uint32_t start, std::uint32_t chars) {
    words.pieces[words.count++] = Piece{start, used - start, chars};
  }

  // One of the library's words (ASCII), in the `length` units at `text`, in
  // the style's case: lower, all upper, or with its first letter upper (the
  // first word of all for "first"; every word, and each piece after "-" or
  // "/", for "title", unless `keepsLower`).
  void Case(Unit *text, std::size_t length, bool keepsLower) {
    const bool first = !libraryWordWritten;
    libraryWordWritten = true;
    switch (letterCase) {
      case LetterCase::Lower: return;
      case LetterCase::First:
        if (first && length > 0) text[0] = UpperAscii(text[0]);
        return;
      case LetterCase::Upper:
        for (std::size_t i = 0; i < length; ++i) text[i] = UpperAscii(text[i]);
        return;
      case LetterCase::Title:
        if (keepsLower) return;
        for (std::size_t i = 0; i < length; ++i) {
          if (i == 0 || text[i - 1] == Unit('-') || text[i - 1] == Unit('/'))
            text[i] = UpperAscii(text[i]);
        }
        return;
    }
  }

  void LibraryWord(const Word &word, bool keepsLower = false) {
    const std::uint32_t start = Open();
    for (std::size_t i = 0; i < word.length; ++i) words.text[used++] = static_cast<Unit>(word.text[i]);
    Case(words.text + start, word.length, keepsLower);
    Close(start, static_cast<std::uint32_t>(word.length));
  }

  // Whether the `length` units at `text` are the British "and" inside a
  // number, which keeps its case as the joining "and" does.
  bool IsInnerAnd(const Unit *text, std::size_t length) const {
    return numbers.andRule == AndRule::British && length == 3 && text[0] == Unit('a') &&
           text[1] == Unit('n') && text[2] == Unit('d');
  }

  // Each word of the whole number of the parts, a space between two: the
  // writer writes them straight into the words' text (UTF-16; 8-bit text
  // takes its units from words of their own), where they are cut at their
  // spaces into pieces.
  void LibraryWords(const SentenceParts &parts) {
    const std::uint32_t start = Open();
    std::uint32_t end;
    if constexpr (std::is_same_v<Unit, char16_t>) {
      end = start + static_cast<std::uint32_t>(WriteWholeWords(parts, numbers, words.text + start));
    } else {
      char16_t spelled[NumberWordsBufferUnits];
      const std::size_t length = WriteWholeWords(parts, numbers, spelled);
      for (std::size_t i = 0; i < length; ++i) words.text[start + i] = static_cast<Unit>(spelled[i]);
      end = start + static_cast<std::uint32_t>(length);
    }
    // A space after the words ends the last one (the writer's room holds
    // it, and the next piece's space or text overwrites it).
    words.text[end] = Unit(' ');
    for (std::uint32_t first = start; first <= end;) {
      std::uint32_t i = first;
      while (words.text[i] != Unit(' ')) ++i;
      Case(words.text + first, i - first, IsInnerAnd(words.text + first, i - first));
      words.pieces[words.count++] = Piece{first, i - first, i - first};
      first = i + 1;
    }
    used = end;
  }

  // A form of the host's words, as given, with its letters upper for
  // "upper".
  void HostForm(const Form<Unit> &form) {
    const std::uint32_t start = Open();
    for (std::uint32_t i = 0; i < form.units; ++i) {
      const Unit unit = form.text[i];
      words.text[used++] = letterCase == LetterCase::Upper ? UpperAscii(unit) : unit;
    }
    Close(start, form.chars);
  }

  // The fraction in figures, one piece: the digits (or the zero's form),
  // " / " or "/", "1" and places zeros. Its letters ("xx", "no") are upper
  // for "upper" only.
  void FractionFigures(const SentenceParts &parts, const ChequeStyle<Unit> &style) {
    const std::uint32_t start = Open();
    const auto put = [&](char16_t c) {
      words.text[used++] =
          static_cast<Unit>(letterCase == LetterCase::Upper ? UpperAscii(c) : c);
    };
    if (!parts.zeroFraction) {
      for (std::uint32_t k = 0; k < parts.places; ++k) put(parts.fractionDigits[k]);
    } else if (style.zero == ZeroFraction::No) {
      put(u'n'), put(u'o');
    } else {
      const char16_t digit = style.zero == ZeroFraction::Zeros ? u'0' : PlaceholderDigit;
      for (std::uint32_t k = 0; k < parts.places; ++k) put(digit);
    }
    if (style.fraction == FractionForm::Spaced) put(u' ');
    put(u'/');
    if (style.fraction == FractionForm::Spaced) put(u' ');
    put(u'1');
    for (std::uint32_t k = 0; k < parts.places; ++k) put(DenominatorZero);
    Close(start, used - start);
  }
};

// The fraction's places digits read as a whole number of minor units, in
// words; true when that number is one.
template <typename Unit>
bool FractionWords(const SentenceParts &parts, Composer<Unit> &composer) {
  SentenceParts fraction{};
  fraction.zeroWhole = parts.zeroFraction;
  fraction.groupCount = (parts.places + 2) / 3;
  for (std::uint32_t g = 0; g < fraction.groupCount; ++g) {
    std::uint32_t group = 0;
    for (std::uint32_t d = 3 * g + 3; d-- > 3 * g;) {
      if (d < parts.places) group = group * 10 + (parts.fractionDigits[parts.places - 1 - d] - u'0');
    }
    fraction.groups[g] = group;
  }
  composer.LibraryWords(fraction);
  bool one = !parts.zeroFraction && fraction.groups[0] == 1;
  for (std::uint32_t g = 1; g < fraction.groupCount; ++g) one &= fraction.groups[g] == 0;
  return one;
}

bool WholeIsOne(const SentenceParts &parts) {
  if (parts.zeroWhole || parts.groups[0] != 1) return false;
  for (std::uint32_t g = 1; g < parts.groupCount; ++g)
    if (parts.groups[g] != 0) return false;
  return true;
}

inline constexpr Word AndWord = MakeWord(u"and");
inline constexpr Word OnlyWord = MakeWord(u"only");

template <typename Unit>
void Compose(const SentenceParts &parts, const ChequeStyle<Unit> &style, ChequeWords<Unit> &words) {
  words.count = 0;
  Composer<Unit> composer{words, style.letterCase, style.numbers, 0, false};
  if (style.prefixGiven) composer.HostForm(style.prefix);
  composer.LibraryWords(parts);
  const bool fractionShown =
      parts.places > 0 && !(parts.zeroFraction && style.zero == ZeroFraction::Omit);
  const bool wholeIsOne = WholeIsOne(parts);
  if (style.fraction == FractionForm::Words) {
    if (style.unit.given) composer.HostForm(wholeIsOne ? style.unit.singular : style.unit.plural);
    if (fractionShown) {
      composer.LibraryWord(AndWord, true);
      const bool fractionIsOne = FractionWords(parts, composer);
      composer.HostForm(fractionIsOne ? style.minor.singular : style.minor.plural);
    }
  } else {
    if (fractionShown) {
      composer.LibraryWord(AndWord, true);
      composer.FractionFigures(parts, style);
    }
    if (style.unit.given)
      composer.HostForm(wholeIsOne && !fractionShown ? style.unit.singular : style.unit.plural);
  }
  if (style.only) composer.LibraryWord(OnlyWord);
}

}  // namespace

void ComposeChequeWords(const SentenceParts &parts, const ChequeStyle<char> &style,
                        ChequeWords<char> &words) {
  Compose(parts, style, words);
}

void ComposeChequeWords(const SentenceParts &parts, const ChequeStyle<char16_t> &style,
                        ChequeWords<char16_t> &words) {
  Compose(parts, style, words);
}

}  // namespace roriravedev
