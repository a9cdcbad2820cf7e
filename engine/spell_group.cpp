#include "spell_group.h"

#include "copy_units.h"

namespace roriravedev {

static_assert(kLongestUnitsWord <= kShortMove && kLongestTensWord <= kShortMove &&
                  kHundred.length <= kShortMove && kLongestTeen <= kLongMove,
              "every word fits its move");
static_assert(ShortestWord(kTensBase + 2, kTensBase + 9) >=
                      ShortestWord(kUnitsBase + 1, kUnitsBase + 9) &&
                  kHundred.length >= ShortestWord(kUnitsBase + 1, kUnitsBase + 9),
              "no short move overshoots more than that of the shortest units word");

std::size_t SpellGroup(std::uint32_t n, char16_t *out) {
  const std::uint32_t tens = n / 10;
  const std::uint32_t h = tens / 10;
  const std::uint32_t t = tens - h * 10;
  const std::uint32_t u = n - tens * 10;

  char16_t *end = out;
  if (h != 0) {
    end = AppendWordOvershooting<kShortMove>(end, WordTable[kUnitsBase + h]);
    end = AppendWordOvershooting<kShortMove>(end, kHundred);
    if (t != 0 || u != 0) *end++ = kSpace.text[0];
  }
  if (t >= 2) {
    end = AppendWordOvershooting<kShortMove>(end, WordTable[kTensBase + t]);
    if (u != 0) *end++ = kHyphen.text[0];
  }
  if (t == 1) {
    end = AppendWordOvershooting<kLongMove>(end, WordTable[kTeensBase + u]);
  } else if (u != 0) {
    end = AppendWordOvershooting<kShortMove>(end, WordTable[kUnitsBase + u]);
  }
  return static_cast<std::size_t>(end - out);
}

}  // namespace roriravedev
