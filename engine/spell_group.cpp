#include "spell_group.h"

#include "append_word.h"

namespace roriravedev {
namespace {

// The two halves of a group's words, joined once, at compile time, from
// the vocabulary: "one hundred" to "nine hundred", the same with the space
// that joins them to a rest ("one hundred "), and the words of 0 to 99 ("",
// "one", "ten", "nineteen", "twenty", "twenty-one", "ninety-nine"). A group
// is then at most two moves.
struct GroupWordRuns {
  Word hundreds[10];
  Word hundredsThenSpace[10];
  Word belowHundred[100];
};

// `first` then `second`; a joined word longer than its slot does not
// compile.
constexpr Word Joined(const Word &first, const Word &second) {
  Word word{};
  for (std::size_t i = 0; i < first.length; ++i) word.text[i] = first.text[i];
  for (std::size_t i = 0; i < second.length; ++i) word.text[first.length + i] = second.text[i];
  word.length = first.length + second.length;
  word.text[word.length] = 0;  // a terminator still fits the slot
  return word;
}

constexpr GroupWordRuns MakeGroupWords() {
  GroupWordRuns words{};
  for (unsigned h = 1; h <= 9; ++h) {
    words.hundreds[h] = Joined(WordTable[UnitsBase + h], Hundred);
    words.hundredsThenSpace[h] = Joined(words.hundreds[h], Space);
  }
  for (unsigned n = 1; n <= 99; ++n) {
    const unsigned t = n / 10, u = n % 10;
    if (t == 0) {
      words.belowHundred[n] = WordTable[UnitsBase + u];
    } else if (t == 1) {
      words.belowHundred[n] = WordTable[TeensBase + u];
    } else if (u == 0) {
      words.belowHundred[n] = WordTable[TensBase + t];
    } else {
      words.belowHundred[n] =
          Joined(Joined(WordTable[TensBase + t], Hyphen), WordTable[UnitsBase + u]);
    }
  }
  return words;
}

constexpr GroupWordRuns GroupWords = MakeGroupWords();

static_assert(LongestOf(GroupWords.belowHundred, 100) <= LongestBelowHundredUnits,
              "LongestBelowHundredUnits bounds the words of 1 to 99");
static_assert(LongestOf(GroupWords.hundreds, 10) + Space.length +
                      LongestOf(GroupWords.belowHundred, 100) <=
                  LongestGroupUnits,
              "LongestGroupUnits bounds every group");
static_assert(LongestOf(GroupWords.hundreds, 10) + And.length +
                      LongestOf(GroupWords.belowHundred, 100) <=
                  LongestBritishGroupUnits,
              "LongestBritishGroupUnits bounds every group with British \"and\"");

}  // namespace

std::size_t SpellGroup(std::uint32_t n, char16_t *out) {
  const std::uint32_t h = n / 100;
  const std::uint32_t rest = n - h * 100;
  char16_t *end = out;
  if (h != 0) end = AppendWord(end, rest != 0 ? GroupWords.hundredsThenSpace[h] : GroupWords.hundreds[h]);
  end = AppendWord(end, GroupWords.belowHundred[rest]);
  return static_cast<std::size_t>(end - out);
}

std::size_t SpellBritishGroup(std::uint32_t n, char16_t *out) {
  const std::uint32_t h = n / 100;
  const std::uint32_t rest = n - h * 100;
  char16_t *end = out;
  if (h != 0) {
    end = AppendWord(end, GroupWords.hundreds[h]);
    if (rest != 0) end = AppendWord(end, And);
  }
  end = AppendWord(end, GroupWords.belowHundred[rest]);
  return static_cast<std::size_t>(end - out);
}

}  // namespace roriravedev
