#include "cheque_style.h"

#include "style_names.h"

namespace roriravedev {
namespace {

template <typename Unit>
bool IsItemEnd(Unit unit) {
  return unit == Unit(';') || unit == Unit(0);
}

// Control characters: 0x00 to 0x1F and 0x7F in 8-bit text (0x80 to 0xFF are
// the code page's characters); U+0000 to U+001F and U+007F to U+009F in
// UTF-16.
bool IsControl(char unit) {
  const auto byte = static_cast<unsigned char>(unit);
  return byte < 0x20 || byte == 0x7F;
}
bool IsControl(char16_t unit) { return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F); }

// A unit that no rule of the style's text singles out, which a form takes
// as it stands: printable ASCII after "=" (the letters among it). The rest
// ("=", ";", "/", the space, control characters, surrogates and so on)
// takes the form reader's slower path.
template <typename Unit>
bool IsPlain(Unit unit) {
  return unit > Unit('=') && unit < Unit(0x7F);
}

bool IsHighSurrogate(char) { return false; }
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char) { return false; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Past one character at `p`, a surrogate pair as one; false at a lone
// surrogate, with `p` at the unit that refuses it.
template <typename Unit>
bool StepCharacter(const Unit *&p) {
  if (IsLowSurrogate(*p)) return false;
  if (IsHighSurrogate(*p)) {
    ++p;
    if (!IsLowSurrogate(*p)) return false;
  }
  ++p;
  return true;
}

// The length of `name` when the units at `p`, whose first is the name's,
// spell it up to a unit where `isEnd` holds; else 0. It is compared up to
// its first unit that differs.
template <typename Unit, typename IsEnd>
std::size_t SpelledLength(const Unit *p, const char *name, IsEnd isEnd) {
  std::size_t i = 1;
  while (name[i] != 0 && Unit(name[i]) == p[i]) ++i;
  return name[i] == 0 && isEnd(p[i]) ? i : 0;
}

// The index of the one of `count` names that the units at `p` spell up to
// a unit where `isEnd` holds, with `p` moved to that unit; `count` for none.
// Each name is compared in turn up to its first unit that differs, so that
// reading goes no further than the first unit that no name continues with.
template <typename Unit, typename IsEnd>
unsigned MatchName(const Unit *&p, const char *const *names, unsigned count, IsEnd isEnd) {
  for (unsigned c = 0; c < count; ++c) {
    if (Unit(names[c][0]) != p[0]) continue;  // most differ at once (none is empty)
    if (const std::size_t length = SpelledLength(p, names[c], isEnd)) {
      p += length;
      return c;
    }
  }
  return count;
}

// The key names by their first letter, so that a key is compared with the
// names that start as it does and with no other: for each of "a" to "z"
// the first such name, and after each name the next one (StyleKeyCount for
// none), in the order of StyleKey.
struct KeyNamesByLetter {
  std::uint8_t first[26];
  std::uint8_t next[StyleKeyCount];
};

constexpr KeyNamesByLetter MakeKeyNamesByLetter() {
  KeyNamesByLetter index{};
  for (std::uint8_t &first : index.first) first = StyleKeyCount;
  for (unsigned k = StyleKeyCount; k-- > 0;) {
    const unsigned letter = static_cast<unsigned>(StyleKeyNames[k][0] - 'a');
    index.next[k] = index.first[letter];
    index.first[letter] = static_cast<std::uint8_t>(k);
  }
  return index;
}

constexpr bool KeysStartWithALetter() {
  for (const char *name : StyleKeyNames)
    if (name[0] < 'a' || name[0] > 'z') return false;
  return true;
}
static_assert(KeysStartWithALetter(), "every key starts with a lower-case letter");

constexpr KeyNamesByLetter KeyIndex = MakeKeyNamesByLetter();

// The key at `p`, up to "=", ";" or the end; `p` stops after it. An
// unknown key is read to its end, or to its unit past MaxKeyUnits.
template <typename Unit>
bool ReadKey(const Unit *&p, StyleKey &key, StyleRefusal<Unit> &refusal) {
  const auto isKeyEnd = [](Unit unit) { return unit == Unit('=') || IsItemEnd(unit); };
  const Unit first = *p;
  unsigned k = first >= Unit('a') && first <= Unit('z') ? KeyIndex.first[first - Unit('a')]
                                                        : StyleKeyCount;
  for (; k < StyleKeyCount; k = KeyIndex.next[k]) {
    if (const std::size_t length = SpelledLength(p, StyleKeyNames[k], isKeyEnd)) {
      p += length;
      key = static_cast<StyleKey>(k);
      return true;
    }
  }
  const Unit *const start = p;
  std::uint32_t units = 0;
  for (; !isKeyEnd(*p); ++p, ++units) {
    if (units == MaxKeyUnits) {
      refusal = {StyleFault::UnknownKey, StyleKey::Case, start, units, true};
      return false;
    }
  }
  refusal = {StyleFault::UnknownKey, StyleKey::Case, start, units, false};
  return false;
}

// One of `count` names at `p`, up to the item's end: its index in `chosen`.
template <typename Unit>
bool ReadChoice(const Unit *&p, const char *const *names, unsigned count, unsigned &chosen) {
  chosen = MatchName(p, names, count, [](Unit unit) { return IsItemEnd(unit); });
  return chosen < count;
}

// A form at `p`, up to "/", ";" or the end: 1 to MaxFormChars characters,
// no control character, no "=", no lone surrogate, no space at either end.
// It is read with a pointer and a count of its own, and the form written
// once at its end.
template <typename Unit>
bool ReadForm(const Unit *&p, Form<Unit> &form) {
  const Unit *q = p;
  std::uint32_t chars = 0;
  if (*q == Unit(' ')) return false;
  bool endsInSpace = false;
  for (;;) {
    if (IsPlain(*q)) {
      if (chars == MaxFormChars) return false;
      endsInSpace = false;
      ++q, ++chars;
      continue;
    }
    if (IsItemEnd(*q) || *q == Unit('/')) break;
    if (chars == MaxFormChars || IsControl(*q) || *q == Unit('=')) return false;
    endsInSpace = *q == Unit(' ');
    if (!StepCharacter(q)) return false;
    ++chars;
  }
  form = Form<Unit>{p, static_cast<std::uint32_t>(q - p), chars};
  p = q;
  return chars > 0 && !endsInSpace;
}

// SINGULAR/PLURAL, or one form for both.
template <typename Unit>
bool ReadUnitForms(const Unit *&p, UnitForms<Unit> &forms) {
  if (!ReadForm(p, forms.singular)) return false;
  forms.plural = forms.singular;
  if (*p == Unit('/')) {
    ++p;
    if (!ReadForm(p, forms.plural) || *p == Unit('/')) return false;
  }
  forms.given = true;
  return true;
}

template <typename Unit>
bool IsDigit(Unit unit) {
  return unit >= Unit('0') && unit <= Unit('9');
}

// N or N,N,...: 1 to MaxLines widths of 1 to MaxLineWidth, no leading zero.
template <typename Unit>
bool ReadWidths(const Unit *&p, ChequeStyle<Unit> &style) {
  for (;;) {
    if (!IsDigit(*p) || *p == Unit('0')) return false;
    std::uint32_t width = 0;
    for (; IsDigit(*p); ++p) {
      width = width * 10 + static_cast<std::uint32_t>(*p - Unit('0'));
      if (width > MaxLineWidth) return false;
    }
    style.widths[style.lineCount++] = width;
    if (IsItemEnd(*p)) return true;
    if (*p != Unit(',') || style.lineCount == MaxLines) return false;
    ++p;
  }
}

// One character that is not a control character, a space, ";" or "=".
template <typename Unit>
bool ReadFill(const Unit *&p, ChequeStyle<Unit> &style) {
  const Unit *const start = p;
  if (IsItemEnd(*p) || IsControl(*p) || *p == Unit(' ') || *p == Unit('=')) return false;
  if (!StepCharacter(p) || !IsItemEnd(*p)) return false;
  style.fillUnits = static_cast<std::uint32_t>(p - start);
  for (std::uint32_t i = 0; i < style.fillUnits; ++i) style.fill[i] = start[i];
  return true;
}

// The value of `key` at `p` (after its "="), up to the item's end.
template <typename Unit>
bool ReadValue(const Unit *&p, StyleKey key, ChequeStyle<Unit> &style) {
  unsigned chosen = 0;
  switch (key) {
    case StyleKey::Case:
      if (!ReadChoice(p, CaseNames, 4, chosen)) return false;
      style.letterCase = static_cast<LetterCase>(chosen);
      return true;
    case StyleKey::Fraction:
      if (!ReadChoice(p, FractionNames, 3, chosen)) return false;
      style.fraction = static_cast<FractionForm>(chosen);
      return true;
    case StyleKey::Zero:
      if (!ReadChoice(p, ZeroNames, 4, chosen)) return false;
      style.zero = static_cast<ZeroFraction>(chosen);
      style.zeroGiven = true;
      return true;
    case StyleKey::And:
      if (!ReadChoice(p, AndNames, 2, chosen)) return false;
      style.numbers.andRule = static_cast<AndRule>(chosen);
      return true;
    case StyleKey::Groups:
      if (!ReadChoice(p, GroupsNames, 2, chosen)) return false;
      style.numbers.grouping = static_cast<Grouping>(chosen);
      return true;
    case StyleKey::Unit: return ReadUnitForms(p, style.unit);
    case StyleKey::Minor: return ReadUnitForms(p, style.minor);
    case StyleKey::Prefix:
      style.prefixGiven = ReadForm(p, style.prefix) && *p != Unit('/');
      return style.prefixGiven;
    case StyleKey::Width: return ReadWidths(p, style);
    case StyleKey::Fill: return ReadFill(p, style);
    case StyleKey::Only: break;
  }
  return false;
}

template <typename Unit>
bool Read(const Unit *text, ChequeStyle<Unit> &style, StyleRefusal<Unit> &refusal) {
  style = ChequeStyle<Unit>{};
  refusal = StyleRefusal<Unit>{};
  if (text == nullptr || *text == Unit(0)) return true;
  const Unit *p = text;
  unsigned seen = 0;
  for (;;) {
    if (IsItemEnd(*p)) {
      refusal.fault = StyleFault::EmptyItem;
      return false;
    }
    StyleKey key;
    if (!ReadKey(p, key, refusal)) return false;
    refusal.key = key;
    const unsigned bit = 1u << static_cast<unsigned>(key);
    if ((seen & bit) != 0) {
      refusal.fault = StyleFault::RepeatedKey;
      return false;
    }
    seen |= bit;
    // "only" stands alone; every other key takes "=" and its value.
    bool valueRead;
    if (key == StyleKey::Only) {
      style.only = true;
      valueRead = IsItemEnd(*p);
    } else {
      valueRead = *p == Unit('=') && ReadValue(++p, key, style) && IsItemEnd(*p);
    }
    if (!valueRead) {
      refusal.fault = StyleFault::BadValue;
      return false;
    }
    if (*p == Unit(0)) break;
    ++p;
  }
  if (style.fillUnits != 0 && style.lineCount == 0) {
    refusal.fault = StyleFault::FillNeedsWidth;
  } else if (style.fraction == FractionForm::Words && !style.minor.given) {
    refusal.fault = StyleFault::WordsNeedMinor;
  } else if (style.fraction == FractionForm::Words && style.zeroGiven &&
             style.zero != ZeroFraction::Omit) {
    refusal.fault = StyleFault::WordsTakeOmitOnly;
  }
  return refusal.fault == StyleFault::None;
}

}  // namespace

bool ReadChequeStyle(const char *text, ChequeStyle<char> &style, StyleRefusal<char> &refusal) {
  return Read(text, style, refusal);
}

bool ReadChequeStyle(const char16_t *text, ChequeStyle<char16_t> &style,
                     StyleRefusal<char16_t> &refusal) {
  return Read(text, style, refusal);
}

}  // namespace roriravedev
