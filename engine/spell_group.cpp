#include "spell_group.h"

#include "word_table.h"

namespace roriravedev {
namespace {

// The words move into the buffer as fixed blocks, whatever their length:
// the units and tens words and " hundred" as kShortMove units, the teens as
// kLongMove; the units past a word are overwritten by what follows it.
constexpr std::size_t kShortMove = 8;
constexpr std::size_t kLongMove = 16;

constexpr std::size_t Longest(unsigned first, unsigned last) {
  std::size_t longest = 0;
  for (unsigned i = first; i <= last; ++i)
    if (WordTable[i].length > longest) longest = WordTable[i].length;
  return longest;
}

constexpr std::size_t kLongestUnits = Longest(kUnitsBase + 1, kUnitsBase + 9);
constexpr std::size_t kLongestTeens = Longest(kTeensBase, kTeensBase + 9);
constexpr std::size_t kLongestTens = Longest(kTensBase + 2, kTensBase + 9);
// Where the tens or teens word starts at the latest ("seven hundred "), and
// where the units word after a tens word and "-" does.
constexpr std::size_t kLatestTens = kLongestUnits + kHundred.length + 1;
constexpr std::size_t kLatestUnits = kLatestTens + kLongestTens + 1;

static_assert(kLongestUnits <= kShortMove && kLongestTens <= kShortMove &&
                  kHundred.length <= kShortMove && kLongestTeens <= kLongMove,
              "every word fits its move");
static_assert(kLatestUnits + kShortMove <= kGroupBufferUnits &&
                  kLatestTens + kLongMove <= kGroupBufferUnits,
              "no move reaches past the buffer");

}  // namespace

WideText SpellGroup(std::uint32_t n, std::size_t *length) {
  const std::uint32_t tens = n / 10;
  const std::uint32_t h = tens / 10;
  const std::uint32_t t = tens - h * 10;
  const std::uint32_t u = n - tens * 10;

  char16_t buffer[kGroupBufferUnits];
  char16_t *end = buffer;
  if (h != 0) {
    end = AppendShortWord<kShortMove>(end, WordTable[kUnitsBase + h]);
    end = AppendShortWord<kShortMove>(end, kHundred);
    if (t != 0 || u != 0) *end++ = kSpace.text[0];
  }
  if (t >= 2) {
    end = AppendShortWord<kShortMove>(end, WordTable[kTensBase + t]);
    if (u != 0) *end++ = kHyphen.text[0];
  }
  if (t == 1) {
    end = AppendShortWord<kLongMove>(end, WordTable[kTeensBase + u]);
  } else if (u != 0) {
    end = AppendShortWord<kShortMove>(end, WordTable[kUnitsBase + u]);
  }
  *end = 0;

  const std::size_t units = static_cast<std::size_t>(end - buffer);
  WideText text = AllocateText(units + 1);
  if (text == nullptr) return nullptr;
  AppendUnits(text, buffer, units + 1);
  *length = units;
  return text;
}

}  // namespace roriravedev
