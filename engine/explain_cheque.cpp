/*
 * Turns a refusal of an amount, a style or a fit into one line of English, written straight into
 * the caller's buffer in the host's own unit type. The three Explain functions share one pattern:
 * an Explanation starts at `out`, each piece of text moves its end forward, and the distance
 * covered is the returned length. A fault of None gives length 0. No terminator is written and
 * room is not checked here, so callers provide ExplanationUnits units and rely on the length.
 */
#include "explain_cheque.h"

#include <type_traits>

#include "style_names.h"

namespace roriravedev {
namespace {

// An explanation as it is written, from ASCII texts, numbers and the host's
// own units.
template <typename Unit>
struct Explanation {
  Unit *start;
  // One past the last unit written; each write goes here and advances it.
  Unit *end;

  Explanation &operator<<(const char *text) {
    while (*text != 0) *end++ = static_cast<Unit>(*text++);
    return *this;
  }
  // Digits come out least significant first, so they are gathered in `digits` and copied
  // backwards: 120 is stored as "021". The do-while makes 0 print as "0", and 24 slots hold the 20
  // digits of the largest 64-bit value.
  Explanation &operator<<(std::size_t n) {
    char digits[24];
    int count = 0;
    do digits[count++] = static_cast<char>('0' + n % 10); while ((n /= 10) != 0);
    while (count > 0) *end++ = static_cast<Unit>(digits[--count]);
    return *this;
  }
  // "N thing" or "N things".
  Explanation &Counted(std::size_t n, const char *thing) {
    *this << n << " " << thing;
    // Zero takes the plural too: "0 places", "1 place", "2 places".
    if (n != 1) *this << "s";
    return *this;
  }
  std::size_t Length() const { return static_cast<std::size_t>(end - start); }
};

// A key as the host wrote it, each unit outside printable ASCII (and "\"",
// "\\") written as \xHH (8-bit) or \uHHHH (UTF-16).
template <typename Unit>
void Quoted(Explanation<Unit> &text, const Unit *units, std::uint32_t count, bool cut) {
  constexpr char Hex[] = "0123456789ABCDEF";
  text << "\"";
  for (std::uint32_t i = 0; i < count; ++i) {
    // Going through the unsigned type keeps a negative char from being sign-extended: the byte
    // 0xE9 becomes 0xE9, not 0xFFFFFFE9.
    const auto code = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Unit>>(units[i]));
    if (code >= 0x20 && code < 0x7F && code != '"' && code != '\\') {
      *text.end++ = units[i];
      continue;
    }
    text << (sizeof(Unit) == 1 ? "\\x" : "\\u");
    for (int shift = 8 * static_cast<int>(sizeof(Unit)) - 4; shift >= 0; shift -= 4)
      *text.end++ = static_cast<Unit>(Hex[(code >> shift) & 0xF]);
  }
  if (cut) text << "...";
  text << "\"";
}

// What each key takes, as a bad value's explanation says it, in the order
// of StyleKey.
constexpr const char *ValueRules[StyleKeyCount] = {
    "takes lower, upper, first or title",
    "takes one form or SINGULAR/PLURAL",
    "takes one form or SINGULAR/PLURAL",
    "takes one form",
    "takes spaced, slash or words",
    "takes xx, 00, no or omit",
    "takes no value",
    "takes 1 to 8 line widths of 1 to 1000, separated by \",\"",
    "takes one character other than a control character, a space, \";\" or \"=\"",
    "takes us or british",
    "takes international or indian",
};

}  // namespace

template <typename Unit>
std::size_t ExplainAmount(const AmountRefusal &refusal, Unit *out) {
  Explanation<Unit> text{out, out};
  text << "amount: ";
  switch (refusal.fault) {
    // "amount: " is already in the buffer here; only the length 0 says that there is no
    // explanation.
    case AmountFault::None: return 0;
    case AmountFault::NoAmount: text << "none given"; break;
    case AmountFault::NotAnAmount: text << "not an amount"; break;
    case AmountFault::TooManyDigits:
      text << "more than ";
      text.Counted(MaxWholeDigits, "digit");
      break;
    case AmountFault::DigitPastPlaces:
      // `decimal` is the position of the refused digit, not a count of those typed: 1.2345 for 2
      // places is refused at the 4, so it reads "3 decimals for 2 places".
      text.Counted(refusal.decimal, "decimal") << " for ";
      text.Counted(refusal.places, "place");
      break;
    case AmountFault::PlacesAboveMax: text << "places above " << std::size_t{MaxPlaces}; break;
    case AmountFault::Negative: text << "a cheque carries no negative amount"; break;
  }
  return text.Length();
}

template <typename Unit>
std::size_t ExplainStyle(const StyleRefusal<Unit> &refusal, Unit *out) {
  Explanation<Unit> text{out, out};
  // Looked up before the fault is known, so refusal.key must be a valid index whatever the fault.
  const char *const key = StyleKeyNames[static_cast<unsigned>(refusal.key)];
  text << "style: ";
  switch (refusal.fault) {
    case StyleFault::None: return 0;
    case StyleFault::EmptyItem: text << "an empty item"; break;
    case StyleFault::UnknownKey:
      text << "unknown key ";
      Quoted(text, refusal.keyText, refusal.keyUnits, refusal.keyCut);
      break;
    case StyleFault::RepeatedKey: text << "\"" << key << "\" given twice"; break;
    case StyleFault::BadValue:
      // The rule completes the sentence that the key's name begins, so both tables must follow
      // StyleKey's order. A key added without a rule would leave a null entry, which operator<<
      // would dereference.
      text << "\"" << key << "\" " << ValueRules[static_cast<unsigned>(refusal.key)];
      break;
    case StyleFault::FillNeedsWidth: text << "\"fill\" needs \"width\""; break;
    case StyleFault::WordsNeedMinor: text << "\"fraction=words\" needs \"minor\""; break;
    case StyleFault::WordsTakeOmitOnly:
      text << "with \"fraction=words\", \"zero\" takes omit only";
      break;
  }
  return text.Length();
}

template <typename Unit>
std::size_t ExplainFit(const ChequeLayout &layout, const ChequeWords<Unit> &words,
                       const ChequeStyle<Unit> &style, Unit *out) {
  Explanation<Unit> text{out, out};
  // Tested before anything is written, so `out` stays untouched when the words fit.
  if (layout.fault == FitFault::None) return 0;
  text << "fit: ";
  if (layout.fault == FitFault::TooManyLines) {
    text << "the words need more than the field's ";
    text.Counted(style.lineCount, "line");
  } else {
    const Piece &piece = words.pieces[layout.piece];
    text << "\"";
    // The piece is copied unit by unit from the words, without the escapes that Quoted applies to
    // a key.
    for (std::uint32_t u = 0; u < piece.units; ++u) *text.end++ = words.text[piece.start + u];
    text << "\" is longer than line " << std::size_t{layout.line + 1} << " (";
    text.Counted(style.widths[layout.line], "character") << ")";
  }
  return text.Length();
}

// The header only declares the templates, so these instantiations are what other sources link to;
// a further unit type needs its own lines here.
template std::size_t ExplainAmount(const AmountRefusal &, char *);
template std::size_t ExplainAmount(const AmountRefusal &, char16_t *);
template std::size_t ExplainStyle(const StyleRefusal<char> &, char *);
template std::size_t ExplainStyle(const StyleRefusal<char16_t> &, char16_t *);
template std::size_t ExplainFit(const ChequeLayout &, const ChequeWords<char> &,
                                const ChequeStyle<char> &, char *);
template std::size_t ExplainFit(const ChequeLayout &, const ChequeWords<char16_t> &,
                                const ChequeStyle<char16_t> &, char16_t *);

}  // namespace roriravedev
