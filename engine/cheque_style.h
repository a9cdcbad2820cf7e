// The style of a cheque's legal-amount line, read from its text: items
// separated by ";", each "key=value" or the bare key "only", each key at
// most once. The public header states the keys and their values.
#ifndef RORIRAVEDEV_ENGINE_CHEQUE_STYLE_H
#define RORIRAVEDEV_ENGINE_CHEQUE_STYLE_H

#include <cstddef>
#include <cstdint>

#include "number_style.h"

namespace roriravedev {

// The most lines of a field, and the widest line, in characters.
constexpr std::uint32_t MaxLines = 8;
constexpr std::uint32_t MaxLineWidth = 1000;
// The most characters of a form of the unit, the minor unit or the prefix.
constexpr std::uint32_t MaxFormChars = 40;

enum class LetterCase : std::uint8_t { Lower, Upper, First, Title };
enum class FractionForm : std::uint8_t { Spaced, Slash, Words };
// A zero fraction in figures: places times "x", places zeros, "no", or left
// out with its "and".
enum class ZeroFraction : std::uint8_t { Placeholders, Zeros, No, Omit };

// The style's keys, in the order of the table of their names.
enum class StyleKey : std::uint8_t {
  Case,
  Unit,
  Minor,
  Prefix,
  Fraction,
  Zero,
  Only,
  Width,
  Fill,
  And,
  Groups,
};
constexpr unsigned StyleKeyCount = 11;

// A form of the host's words, as it stands in the style's text: `units`
// units from `text`, `chars` characters (a surrogate pair counts one).
template <typename Unit>
struct Form {
  const Unit *text;
  std::uint32_t units;
  std::uint32_t chars;
};

// A unit's words: its singular and plural forms, the same form twice when
// one was given; none when `given` is false.
template <typename Unit>
struct UnitForms {
  bool given;
  Form<Unit> singular;
  Form<Unit> plural;
};

template <typename Unit>
struct ChequeStyle {
  LetterCase letterCase;
  NumberStyle numbers;  // "and" and "groups"
  FractionForm fraction;
  ZeroFraction zero;
  bool zeroGiven;
  bool only;
  bool prefixGiven;
  UnitForms<Unit> unit;
  UnitForms<Unit> minor;
  Form<Unit> prefix;
  std::uint32_t lineCount;  // 0 without "width": one line of any length
  std::uint32_t widths[MaxLines];
  std::uint32_t fillUnits;  // 0 without "fill"; 2 for a surrogate pair
  Unit fill[2];
};

// Why a style is refused.
enum class StyleFault : std::uint8_t {
  None,
  EmptyItem,      // ";" where an item should start, or a style ending in ";"
  UnknownKey,     // `keyText` holds the key as read
  RepeatedKey,    // `key` a second time
  BadValue,       // `key` with a value that it does not take
  FillNeedsWidth,
  WordsNeedMinor,   // "fraction=words" without "minor"
  WordsTakeOmitOnly,  // "fraction=words" with a "zero" other than "omit"
};

// The most units of a key that the reader reads: a longer one is unknown,
// refused at its unit past these.
constexpr std::uint32_t MaxKeyUnits = 16;

template <typename Unit>
struct StyleRefusal {
  StyleFault fault;
  StyleKey key;
  const Unit *keyText;    // UnknownKey: the key's first units
  std::uint32_t keyUnits;  // at most MaxKeyUnits
  bool keyCut;            // the key goes on past them
};

// Reads the null-terminated style (null or empty: the default style) into
// `style`; false, with `refusal` saying why, for a style that is refused.
// Reading stops at the unit where the style becomes refused (the first
// that cannot belong, the end of an unknown or repeated key, or its unit
// past MaxKeyUnits) and never goes past the terminator.
bool ReadChequeStyle(const char *text, ChequeStyle<char> &style, StyleRefusal<char> &refusal);
bool ReadChequeStyle(const char16_t *text, ChequeStyle<char16_t> &style,
                     StyleRefusal<char16_t> &refusal);

}  // namespace roriravedev

#endif
