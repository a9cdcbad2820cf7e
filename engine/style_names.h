// The names of the cheque style's keys and of their values, as the style's
// text writes them: the reader matches them and the explanations name them.
#ifndef RORIRAVEDEV_ENGINE_STYLE_NAMES_H
#define RORIRAVEDEV_ENGINE_STYLE_NAMES_H

#include "cheque_style.h"

namespace roriravedev {

// In the order of StyleKey.
inline constexpr const char *StyleKeyNames[StyleKeyCount] = {
    "case", "unit", "minor", "prefix", "fraction", "zero", "only", "width", "fill", "and", "groups",
};

// In the order of LetterCase, FractionForm, ZeroFraction, AndRule and
// Grouping; each list's first is the default.
inline constexpr const char *CaseNames[] = {"lower", "upper", "first", "title"};
inline constexpr const char *FractionNames[] = {"spaced", "slash", "words"};
inline constexpr const char *ZeroNames[] = {"xx", "00", "no", "omit"};
inline constexpr const char *AndNames[] = {"us", "british"};
inline constexpr const char *GroupsNames[] = {"international", "indian"};

}  // namespace roriravedev

#endif
