#include "cheque_checks.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "host_error_value.h"
#include "plain_cheque_lines.h"
#include "shown_text.h"
#include "windows_types.h"

namespace roriravedev::test {
namespace {

using Units = std::u16string;

// What a style of pieces is made of: the keys and their values ("and" and
// "groups" among them), forms, the widths' numbers, the separators, and
// what a style must refuse.
const char16_t *const Pieces[] = {
    u"case=", u"unit=", u"minor=", u"prefix=", u"fraction=", u"zero=", u"only", u"width=",
    u"fill=", u";", u"=", u"/", u",", u" ", u"-", u"*", u"#", u"lower", u"upper", u"first",
    u"title", u"spaced", u"slash", u"words", u"xx", u"00", u"no", u"omit", u"dollar",
    u"dollars", u"US dollars", u"cent", u"cents", u"Rupees", u"***", u"\u00E9cu", u"\u20AC",
    u"\U0001D507", u"0", u"1", u"5", u"9", u"12", u"30", u"40", u"100", u"1000", u"1001",
    u"abcdefghijklmnopq", u"colour", u"Case", u"\x01", u"\x7F", u"\x85", u"\xA0", u"\xD800",
    u"\"", u"\\", u"unit=dollar/dollars;", u"width=30,40;fill=*;",
    u"minor=cent/cents;fraction=words;", u"and=", u"groups=", u"us", u"british",
    u"international", u"indian", u"lakh", u"groups=indian;and=british;"};

// The text of an argument, or none for a null one.
using Argument = std::optional<Units>;

struct ChequeCall {
  const char *form;  // how the bytes became the arguments
  host::TextWidth width;
  Units amount;
  Argument style;
  std::uint32_t places;
};

[[noreturn]] void Fail(const ChequeCall &call, const char *what, const std::string &detail) {
  std::fprintf(stderr, "cheque call (%s) amount \"%s\" places %u style %s: %s: %s\n", call.form,
               Shown(call.amount).c_str(), call.places,
               call.style ? ("\"" + Shown(*call.style) + "\"").c_str() : "(null)", what,
               detail.c_str());
  std::abort();
}

// The block's units, when it keeps the contract of the cheque-line
// exports' blocks: returned unlocked, exactly the text and its terminator,
// unlocked again by one GlobalUnlock and released by GlobalFree.
template <typename Unit>
Units TakeExactBlock(const ChequeCall &call, const char *what, HGLOBAL block) {
  if ((GlobalFlags(block) & GMEM_LOCKCOUNT) != 0) Fail(call, what, "returned locked");
  const SIZE_T size = GlobalSize(block);
  const auto *text = static_cast<const Unit *>(GlobalLock(block));
  if (text == nullptr) Fail(call, what, "the block does not lock");
  Units units;
  const SIZE_T count = size / sizeof(Unit);
  for (SIZE_T i = 0; i < count && text[i] != 0; ++i)
    units += static_cast<char16_t>(static_cast<std::make_unsigned_t<Unit>>(text[i]));
  if ((units.size() + 1) * sizeof(Unit) != size)
    Fail(call, what, "a block of " + std::to_string(size) + " bytes for \"" + Shown(units) + "\"");
  if (GlobalUnlock(block) != 0) Fail(call, what, "still locked after one unlock");
  if (GlobalFree(block) != nullptr) Fail(call, what, "GlobalFree failed");
  return units;
}

// One pair of calls, each given its arguments in allocations of exactly
// their units and a terminator, so that AddressSanitizer stops a read past
// the terminator.
template <typename Unit, typename Function>
void CheckPair(const ChequeCall &call, Function lines, Function explain) {
  std::vector<Unit> amount(call.amount.begin(), call.amount.end());
  amount.push_back(0);
  std::vector<Unit> style;
  if (call.style) {
    style.assign(call.style->begin(), call.style->end());
    style.push_back(0);
  }
  const Unit *const styleText = call.style ? style.data() : nullptr;
  const PlainCheque expected = PlainChequeLines(call.width, call.amount.c_str(), call.places,
                                                call.style ? call.style->c_str() : nullptr);
  const bool refused = expected.outcome != ChequeOutcome::Lines;

  SetHostError();
  HGLOBAL block = lines(amount.data(), call.places, styleText);
  const unsigned long error = ErrorValue();
  if (refused) {
    if (block != nullptr)
      Fail(call, "lines", "\"" + Shown(TakeExactBlock<Unit>(call, "lines", block)) +
                              "\", not refused: " + Shown(expected.text));
    if (error != ChequeErrorValue(expected.outcome))
      Fail(call, "lines", "refused with errno " + std::to_string(error) + ": " +
                              Shown(expected.text));
  } else {
    if (block == nullptr) Fail(call, "lines", "a null handle (errno " + std::to_string(error) + ")");
    if (error != HostError) Fail(call, "lines", "errno " + std::to_string(error) + ", not the caller's");
    const Units got = TakeExactBlock<Unit>(call, "lines", block);
    if (got != expected.text)
      Fail(call, "lines", "\"" + Shown(got) + "\", not \"" + Shown(expected.text) + "\"");
  }

  SetHostError();
  block = explain(amount.data(), call.places, styleText);
  if (block == nullptr) Fail(call, "explanation", "a null handle");
  if (ErrorValue() != HostError) Fail(call, "explanation", "the caller's errno not kept");
  const Units explanation = TakeExactBlock<Unit>(call, "explanation", block);
  const Units expectedExplanation = refused ? expected.text : Units();
  if (explanation != expectedExplanation)
    Fail(call, "explanation",
         "\"" + Shown(explanation) + "\", not \"" + Shown(expectedExplanation) + "\"");
}

// The units up to the first zero one, and what follows that up to the next
// (none when there is no zero unit).
void Split(const Units &units, Units &amount, Argument &style) {
  const std::size_t end = units.find(u'\0');
  amount = units.substr(0, end);
  if (end == Units::npos) return;
  const std::size_t next = units.find(u'\0', end + 1);
  style = units.substr(end + 1, next == Units::npos ? Units::npos : next - end - 1);
}

// The style that the bytes pick piece by piece.
Units PiecesStyle(const std::uint8_t *bytes, std::size_t size) {
  Units style;
  for (std::size_t i = 0; i < size; ++i) style += Pieces[bytes[i] % std::size(Pieces)];
  return style;
}

// The 8-bit text of units: a unit past 8 bits as "?".
Units Narrowed(const Units &units) {
  Units narrowed = units;
  for (char16_t &unit : narrowed)
    if (unit > 0xFF) unit = u'?';
  return narrowed;
}

}  // namespace

void CheckChequeExports(const std::uint8_t *bytes, std::size_t size, std::uint32_t places) {
  const Units widened(bytes, bytes + size);
  Units amount, pairsAmount;
  Argument style, pairsStyle;
  Split(widened, amount, style);
  Units pairs;
  for (std::size_t i = 0; i + 1 < size; i += 2)
    pairs += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
  Split(pairs, pairsAmount, pairsStyle);
  const std::size_t styleAt = amount.size() + 1;
  const bool ofPieces = styleAt < size && bytes[styleAt] == 1;
  if (ofPieces) {
    style = PiecesStyle(bytes + styleAt + 1, size - styleAt - 1);
    pairsStyle = style;
  }

  const auto narrowLines = &TranslateDecimalToChequeLines;
  const auto narrowExplain = &ExplainChequeLines;
  const auto wideLines = [](const char16_t *a, std::uint32_t p, const char16_t *s) {
    return TranslateDecimalToChequeLinesUnicode(reinterpret_cast<const roriravedev_utf16 *>(a), p,
                                                reinterpret_cast<const roriravedev_utf16 *>(s));
  };
  const auto wideExplain = [](const char16_t *a, std::uint32_t p, const char16_t *s) {
    return ExplainChequeLinesUnicode(reinterpret_cast<const roriravedev_utf16 *>(a), p,
                                     reinterpret_cast<const roriravedev_utf16 *>(s));
  };
  const Argument narrowStyle = ofPieces ? Argument(Narrowed(*style)) : style;
  CheckPair<char>(ChequeCall{"8-bit", host::TextWidth::Narrow, amount, narrowStyle, places},
                  narrowLines, narrowExplain);
  using WideFunction = roriravedev_block (*)(const char16_t *, std::uint32_t, const char16_t *);
  const WideFunction lines = wideLines, explain = wideExplain;
  CheckPair<char16_t>(
      ChequeCall{"bytes widened to UTF-16", host::TextWidth::Wide, amount, style, places}, lines,
      explain);
  CheckPair<char16_t>(
      ChequeCall{"UTF-16 pairs", host::TextWidth::Wide, pairsAmount, pairsStyle, places}, lines,
      explain);
}

}  // namespace roriravedev::test
