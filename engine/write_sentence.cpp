#include "write_sentence.h"

#include <cmath>

#include "append_word.h"
#include "split_amount.h"

namespace roriravedev {
namespace {

char16_t *WriteWholePart(double wholePart, char16_t *out);

}  // namespace

std::size_t WriteSentence(double value, std::uint32_t places, char16_t *out) {
  // A NaN is unordered: it counts as below zero.
  const bool negative = !(value >= 0);
  if (negative) value = -value;
  if (places > MaxPlaces) places = MaxPlaces;
  const SplitParts parts = SplitAmount(value, places);
  // A NaN whole part is unordered: it counts as zero.
  const bool zeroWhole = parts.wholePart == 0 || std::isnan(parts.wholePart);

  char16_t *end = out;
  // Without places, an amount that rounds to zero is "zero" whatever its sign.
  if (negative && !(zeroWhole && places == 0)) end = AppendWord(end, Negative);
  end = zeroWhole ? AppendWord(end, WordTable[UnitsBase]) : WriteWholePart(parts.wholePart, end);
  if (places > 0) end += BuildFractionPhrase(parts.fractionValue, places, end);
  return static_cast<std::size_t>(end - out);
}

namespace {

// The groups from the most significant down, each with its scale word and a
// space between two; a zero group is left out, and so an infinity, whose one
// group is zero, writes nothing. Returns the end of what it wrote.
char16_t *WriteWholePart(double wholePart, char16_t *out) {
  std::uint32_t groups[MaxGroups];
  const std::uint32_t count = CutIntoGroups(wholePart, groups);
  const char16_t *const start = out;
  for (std::uint32_t g = count; g-- > 0;) {
    if (groups[g] == 0) continue;
    if (out != start) *out++ = Space.text[0];
    out += SpellGroup(groups[g], out);
    out = AppendWord(out, WordTable[ScaleBase + g]);
  }
  return out;
}

}  // namespace
}  // namespace roriravedev
