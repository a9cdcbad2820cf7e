// The names of the cheque style's keys and of their values, as the style's
// text writes them: the reader matches them and the explanations name them.
#ifndef RORIRAVEDEV_ENGINE_STYLE_NAMES_H
#define RORIRAVEDEV_ENGINE_STYLE_NAMES_H

#include <array>
#include <cstdint>

#include "cheque_style.h"

namespace roriravedev {

// In the order of StyleKey.
inline constexpr const char *StyleKeyNames[StyleKeyCount] = {
    "case", "unit", "minor", "prefix", "fraction", "zero", "only", "width", "fill",
};

constexpr std::uint32_t NameUnits(const char *name) {
  std::uint32_t units = 0;
  while (name[units] != 0) ++units;
  return units;
}

// The length of each key's name.
inline constexpr std::array<std::uint32_t, StyleKeyCount> StyleKeyUnits = [] {
  std::array<std::uint32_t, StyleKeyCount> units{};
  for (unsigned k = 0; k < StyleKeyCount; ++k) units[k] = NameUnits(StyleKeyNames[k]);
  return units;
}();

// In the order of LetterCase, FractionForm and ZeroFraction; each list's
// first is the default.
inline constexpr const char *CaseNames[] = {"lower", "upper", "first", "title"};
inline constexpr const char *FractionNames[] = {"spaced", "slash", "words"};
inline constexpr const char *ZeroNames[] = {"xx", "00", "no", "omit"};

}  // namespace roriravedev

#endif
