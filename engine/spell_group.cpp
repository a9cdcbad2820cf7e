#include "spell_group.h"

#include "word_table.h"

namespace roriravedev {

WideText SpellGroup(std::uint32_t n, std::size_t *length) {
  const std::uint32_t h = n / 100;
  const std::uint32_t t = (n / 10) % 10;
  const std::uint32_t u = n % 10;

  char16_t buffer[kGroupBufferUnits];
  char16_t *end = buffer;
  if (h != 0) {
    end = AppendWord(end, WordTable[kUnitsBase + h]);
    end = AppendWord(end, kHundred);
    if (t != 0 || u != 0) end = AppendWord(end, kSpace);
  }
  if (t >= 2) {
    end = AppendWord(end, WordTable[kTensBase + t]);
    if (u != 0) end = AppendWord(end, kHyphen);
  }
  if (t == 1) {
    end = AppendWord(end, WordTable[kTeensBase + u]);
  } else if (u != 0) {
    end = AppendWord(end, WordTable[kUnitsBase + u]);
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
