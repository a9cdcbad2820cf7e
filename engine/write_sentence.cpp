#include "write_sentence.h"

#include "append_word.h"

namespace roriravedev {
namespace {

// The words of a group, with "and" as British English says it or not.
template <bool British>
std::size_t SpellAnyGroup(std::uint32_t n, char16_t *out) {
  return British ? SpellBritishGroup(n, out) : SpellGroup(n, out);
}

// The words of a whole number as they are written, term by term from the
// most significant: each term a number of 0 to 999 (0 writes nothing), a
// space before it when words precede it, then its scale word; with
// `British`, "and" as British English says it.
template <bool British>
struct WholeWriter {
  char16_t *const start;
  char16_t *end;

  bool Started() const { return end != start; }

  void Term(std::uint32_t n, const Word &scale) {
    if (n == 0) return;
    if (Started()) *end++ = Space.text[0];
    end += SpellAnyGroup<British>(n, end);
    end = AppendWord(end, scale);
  }

  // The last group of a number (the whole part, or a count of crores): the
  // words before it in the writing are that number's, so with British
  // "and", 1 to 99 after them reads "and" first.
  void LastTerm(std::uint32_t n) {
    if (n == 0) return;
    if (Started()) {
      *end++ = Space.text[0];
      if (British && n < 100) end = AppendWord(end, AndThen);
    }
    end += SpellAnyGroup<British>(n, end);
  }
};

// Each group with its scale word. The most significant group with words
// comes first, with no space before it; every later one that is not 0 has
// one, so that no term need ask whether words precede it.
template <bool British>
char16_t *WriteGroups(const SentenceParts &parts, char16_t *out) {
  std::uint32_t g = parts.groupCount - 1;
  while (g > 0 && parts.groups[g] == 0) --g;
  char16_t *end = out + SpellAnyGroup<British>(parts.groups[g], out);
  if (g == 0) return end;
  end = AppendWord(end, WordTable[ScaleBase + g]);
  while (--g > 0) {
    const std::uint32_t n = parts.groups[g];
    if (n == 0) continue;
    *end++ = Space.text[0];
    end += SpellAnyGroup<British>(n, end);
    end = AppendWord(end, WordTable[ScaleBase + g]);
  }
  const std::uint32_t last = parts.groups[0];
  if (last == 0) return end;
  *end++ = Space.text[0];
  if (British && last < 100) end = AppendWord(end, AndThen);
  return end + SpellAnyGroup<British>(last, end);
}

// Each level of seven digits, from the top: its lakhs, its thousands and
// its hundreds group, the last of the count of crores that the level and
// those above it make; then " crore" once that count has words.
template <bool British>
char16_t *WriteIndianLevels(const SentenceParts &parts, char16_t *out) {
  WholeWriter<British> writer{out, out};
  IndianLevel levels[MaxIndianLevels];
  for (std::uint32_t k = CutIntoIndianLevels(parts.groups, parts.groupCount, levels); k-- > 0;) {
    writer.Term(levels[k].lakhs, Lakh);
    writer.Term(levels[k].thousands, WordTable[ScaleBase + 1]);
    writer.LastTerm(levels[k].hundreds);
    if (k > 0 && writer.Started()) writer.end = AppendWord(writer.end, Crore);
  }
  return writer.end;
}

}  // namespace

std::size_t WriteSentence(const SentenceParts &parts, char16_t *out) {
  char16_t *end = out;
  if (parts.negative) end = AppendWord(end, Negative);
  end = parts.zeroWhole ? AppendWord(end, WordTable[UnitsBase]) : WriteGroups<false>(parts, end);
  if (parts.places > 0)
    end += WriteFractionPhrase(parts.zeroFraction ? nullptr : parts.fractionDigits, parts.places,
                               end);
  return static_cast<std::size_t>(end - out);
}

std::size_t WriteWholeWords(const SentenceParts &parts, NumberStyle style, char16_t *out) {
  const bool british = style.andRule == AndRule::British;
  char16_t *end;
  if (parts.zeroWhole) {
    end = AppendWord(out, WordTable[UnitsBase]);
  } else if (style.grouping == Grouping::Indian) {
    end = british ? WriteIndianLevels<true>(parts, out) : WriteIndianLevels<false>(parts, out);
  } else {
    end = british ? WriteGroups<true>(parts, out) : WriteGroups<false>(parts, out);
  }
  return static_cast<std::size_t>(end - out);
}

}  // namespace roriravedev
