#include "spell_amount.h"

#include <cmath>
#include <cstddef>

#include "cut_into_groups.h"
#include "fraction_phrase.h"
#include "spell_group.h"
#include "split_amount.h"
#include "word_table.h"

namespace roriravedev {
namespace {

// The pieces of one sentence, all owned by the call.
struct Pieces {
  bool negative = false;  // "negative " opens the sentence
  bool zero = false;      // the whole part is spelled "zero"
  std::uint32_t groupCount = 0;
  WideText groups[MaxGroups];  // the first groupCount are set
  std::size_t groupLengths[MaxGroups];
  WideText phrase = nullptr;
  std::size_t phraseLength = 0;
};

void Release(Pieces &pieces) {
  for (std::uint32_t g = pieces.groupCount; g-- > 0;) ReleaseText(pieces.groups[g]);
  ReleaseText(pieces.phrase);
}

// Spells the whole part's groups from the least significant up. False when
// a group's storage cannot be had.
bool SpellGroups(double wholePart, Pieces &pieces) {
  std::uint32_t numbers[MaxGroups];
  const std::uint32_t count = CutIntoGroups(wholePart, numbers);
  for (std::uint32_t g = 0; g < count; ++g) {
    pieces.groups[g] = SpellGroup(numbers[g], &pieces.groupLengths[g]);
    if (pieces.groups[g] == nullptr) return false;
    pieces.groupCount = g + 1;
  }
  return true;
}

std::size_t MeasureSentence(const Pieces &pieces) {
  std::size_t length = pieces.negative ? kNegative.length : 0;
  if (pieces.zero) {
    length += WordTable[kUnitsBase].length;
  } else {
    std::size_t written = 0;
    for (std::uint32_t g = 0; g < pieces.groupCount; ++g) {
      if (pieces.groupLengths[g] == 0) continue;
      length += pieces.groupLengths[g] + WordTable[kScaleBase + g].length;
      ++written;
    }
    if (written > 1) length += (written - 1) * kSpace.length;
  }
  return length + pieces.phraseLength;
}

void WriteSentence(const Pieces &pieces, char16_t *out) {
  if (pieces.negative) out = AppendWord(out, kNegative);
  if (pieces.zero) {
    out = AppendWord(out, WordTable[kUnitsBase]);
  } else {
    bool first = true;
    for (std::uint32_t g = pieces.groupCount; g-- > 0;) {
      if (pieces.groupLengths[g] == 0) continue;
      if (!first) out = AppendWord(out, kSpace);
      first = false;
      out = AppendUnits(out, pieces.groups[g], pieces.groupLengths[g]);
      out = AppendWord(out, WordTable[kScaleBase + g]);
    }
  }
  out = AppendUnits(out, pieces.phrase, pieces.phraseLength);
  *out = 0;
}

HGLOBAL WriteResultBlock(const Pieces &pieces) {
  const std::size_t length = MeasureSentence(pieces);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (length + 1) * sizeof(char16_t));
  if (block == nullptr) return nullptr;
  void *data = GlobalLock(block);
  if (data == nullptr) {
    // An unwritten block would read as the empty text: a wrong sentence.
    GlobalFree(block);
    return nullptr;
  }
  WriteSentence(pieces, static_cast<char16_t *>(data));
  GlobalUnlock(block);
  return block;
}

}  // namespace

HGLOBAL SpellAmount(double value, std::uint32_t places) {
  Pieces pieces;
  // A NaN is unordered: it counts as below zero.
  if (!(value >= 0)) {
    pieces.negative = true;
    value = -value;
  }
  if (places > MaxPlaces) places = MaxPlaces;

  const SplitParts parts = SplitAmount(value, places);
  if (places > 0) {
    pieces.phrase = BuildFractionPhrase(parts.fractionValue, places, &pieces.phraseLength);
    if (pieces.phrase == nullptr) return nullptr;
  }

  // A NaN whole part is unordered: it counts as zero.
  if (parts.wholePart == 0 || std::isnan(parts.wholePart)) {
    pieces.zero = true;
    pieces.negative = pieces.negative && places > 0;
  } else if (!SpellGroups(parts.wholePart, pieces)) {
    Release(pieces);
    return nullptr;
  }

  HGLOBAL block = WriteResultBlock(pieces);
  Release(pieces);
  return block;
}

}  // namespace roriravedev
