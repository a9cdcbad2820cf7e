#include "spell_group.h"

#include "copy_units.h"

namespace roriravedev {

std::size_t SpellGroup(std::uint32_t n, char16_t *out) {
  const std::uint32_t tens = n / 10;
  const std::uint32_t h = tens / 10;
  const std::uint32_t t = tens - h * 10;
  const std::uint32_t u = n - tens * 10;

  char16_t *end = out;
  if (h != 0) {
    end = AppendWord(end, WordTable[kUnitsBase + h]);
    end = AppendWord(end, kHundred);
    if (t != 0 || u != 0) *end++ = kSpace.text[0];
  }
  if (t >= 2) {
    end = AppendWord(end, WordTable[kTensBase + t]);
    if (u != 0) *end++ = kHyphen.text[0];
  }
  if (t == 1) {
    end = AppendWord(end, WordTable[kTeensBase + u]);
  } else if (u != 0) {
    end = AppendWord(end, WordTable[kUnitsBase + u]);
  }
  return static_cast<std::size_t>(end - out);
}

}  // namespace roriravedev
