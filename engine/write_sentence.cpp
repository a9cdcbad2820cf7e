/*
 * Builds the sentence left to right through one moving end, from parts that a reader has already
 * filled.
 */
#include "write_sentence.h"

#include "append_word.h"

namespace roriravedev {

std::size_t WriteSentence(const SentenceParts &parts, char16_t *out) {
  char16_t *end = out;
  if (parts.negative) end = AppendWord(end, Negative);
  if (parts.zeroWhole) {
    end = AppendWord(end, WordTable[UnitsBase]);
  } else {
    const char16_t *const wholeStart = end;
    for (std::uint32_t g = parts.groupCount; g-- > 0;) {
      if (parts.groups[g] == 0) continue;
      // Compared with wholeStart, not out, because "negative " already ends in a space. Groups {5,
      // 0, 1} give "one million five".
      if (end != wholeStart) *end++ = Space.text[0];
      end += SpellGroup(parts.groups[g], end);
      end = AppendWord(end, WordTable[ScaleBase + g]);
    }
  }
  if (parts.places > 0)
    end += WriteFractionPhrase(parts.zeroFraction ? nullptr : parts.fractionDigits, parts.places,
                               end);
  return static_cast<std::size_t>(end - out);
}

}  // namespace roriravedev
