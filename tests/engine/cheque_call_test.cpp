// The cheque line of one call, from its arguments: the lines that each
// style gives, and each refusal with its explanation, in both widths.
#include <gtest/gtest.h>

#include <string>

#include "cheque_call.h"
#include "cheque_cases.h"

namespace roriravedev {
namespace {

// The case's ASCII texts in UTF-16.
std::u16string Wide(const char *text) {
  // Each byte becomes one unit by plain conversion, which is right for ASCII only: where char is
  // signed, byte 0xE9 would arrive as 0xFFE9.
  const std::string bytes = text;
  return std::u16string(bytes.begin(), bytes.end());
}

// The cast keeps the low byte of a unit, so only ASCII results compare truthfully: U+0141 would
// read as "A".
template <typename Unit>
std::string Narrowed(const Unit *text, std::size_t length) {
  std::string out;
  for (std::size_t i = 0; i < length; ++i) out += static_cast<char>(text[i]);
  return out;
}

// Returns the lines on success and the explanation on a refusal, so one expected text serves both;
// `refusal` tells which it was and is set on either path.
template <typename Unit>
std::string Outcome(const Unit *amount, std::uint32_t places, const Unit *style,
                    ChequeRefusal &refusal) {
  ChequeCall<Unit> call;
  if (PrepareChequeLines(amount, places, style, call)) {
    refusal = ChequeRefusal::None;
    // Sized to exactly what the layout reports and filled with '?', so a unit that the writer
    // skips shows up in the comparison.
    std::basic_string<Unit> lines(call.layout.units, Unit('?'));
    WriteChequeLines(call.words, call.style, call.layout, lines.data());
    Unit explanation[ExplanationUnits];
    EXPECT_EQ(ExplainChequeCall(call, explanation), 0u);
    return Narrowed(lines.data(), lines.size());
  }
  refusal = call.refusal;
  Unit explanation[ExplanationUnits];
  // The explanation is taken by its returned length, so no terminator is relied on.
  return Narrowed(explanation, ExplainChequeCall(call, explanation));
}

using test::ChequeCase;
using test::ChequeOutcome;

ChequeRefusal RefusalOf(ChequeOutcome outcome) {
  switch (outcome) {
    case ChequeOutcome::Lines: break;
    case ChequeOutcome::Amount: return ChequeRefusal::Amount;
    case ChequeOutcome::Style: return ChequeRefusal::Style;
    case ChequeOutcome::Fit: return ChequeRefusal::Fit;
  }
  // Reached by the break for Lines; leaving out a default lets a compiler warn when an enumerator
  // has no case.
  return ChequeRefusal::None;
}

TEST(ChequeCall, GivesEachStylesLinesOrItsRefusal) {
  for (std::size_t i = 0; i < test::ChequeCaseCount; ++i) {
    const ChequeCase &c = test::ChequeCases[i];
    // Adding a null pointer to a std::string is undefined, so null texts are named instead.
    const std::string what = std::string("\"") + (c.amount ? c.amount : "(null)") + "\" " +
                             std::to_string(c.places) + " \"" + (c.style ? c.style : "(null)") + '"';
    ChequeRefusal refusal;
    EXPECT_EQ(Outcome(c.amount, c.places, c.style, refusal), c.text) << what;
    EXPECT_EQ(refusal, RefusalOf(c.outcome)) << what;

    // These strings must outlive the call below, which gets their c_str(). For a null text the
    // empty string is only a placeholder, and nullptr is passed on.
    const std::u16string amount = c.amount ? Wide(c.amount) : u"";
    const std::u16string style = c.style ? Wide(c.style) : u"";
    ChequeRefusal wideRefusal;
    const std::string wide = Outcome(c.amount ? amount.c_str() : nullptr, c.places,
                                     c.style ? style.c_str() : nullptr, wideRefusal);
    // The search is for a literal backslash and x in the expected explanation, not for a byte.
    // Such a text cannot match in both widths, so only the kind of refusal is compared.
    if (c.outcome == ChequeOutcome::Style && std::string(c.text).find("\\x") != std::string::npos) {
      EXPECT_EQ(wideRefusal, ChequeRefusal::Style) << what;  // its quote writes \uHHHH
    } else {
      EXPECT_EQ(wide, c.text) << what << " in UTF-16";
      EXPECT_EQ(wideRefusal, RefusalOf(c.outcome)) << what << " in UTF-16";
    }
  }
}


// A UTF-16 call's outcome as UTF-16.
std::u16string WideOutcome(const char16_t *amount, std::uint32_t places, const char16_t *style) {
  ChequeCall<char16_t> call;
  char16_t explanation[ExplanationUnits];
  if (!PrepareChequeLines(amount, places, style, call))
    return u"refused: " + std::u16string(explanation, ExplainChequeCall(call, explanation));
  std::u16string lines(call.layout.units, u'?');
  WriteChequeLines(call.words, call.style, call.layout, lines.data());
  return lines;
}

// In the first case "five", a space and the unit are 6 characters but 7 units, so they just fill
// width 6; the empty second line takes 3 fill characters, which are 6 units.
TEST(ChequeCall, CountsAUtf16CharacterAsOneWhateverItsUnits) {
  // U+1D507, a surrogate pair: one character of the unit and of the fill.
  EXPECT_EQ(WideOutcome(u"5", 0, u"unit=\U0001D507;width=6,3;fill=\U0001D507"),
            u"five \U0001D507\r\n\U0001D507\U0001D507\U0001D507");
  // An amount of 1 takes the form before the slash, an amount of 2 the one after it.
  EXPECT_EQ(WideOutcome(u"1", 0, u"unit=\u20AC/\u20ACs;case=upper"), u"ONE \u20AC");
  // Letters outside ASCII keep their case under "upper".
  EXPECT_EQ(WideOutcome(u"2", 0, u"unit=\u00E9cu/\u00E9cus;case=upper"), u"TWO \u00E9CUS");
  // "five" fills the first line, and the unit, 3 characters in 6 units, has to go whole on a line
  // of 2.
  EXPECT_EQ(WideOutcome(u"5", 0, u"width=4,2;unit=\U0001D507\U0001D507\U0001D507"),
            u"refused: fit: \"\U0001D507\U0001D507\U0001D507\" is longer than line 2 (2 characters)");
  // A lone low surrogate before a letter: "\xDC00b" would be one escape.
  const std::u16string loneLow = std::u16string(u"unit=a") + char16_t{0xDC00} + u"b";
  // A high surrogate at the end, a low one with no high before it, two high ones in a row, then
  // control characters from both ends of the range 0x7F to 0x9F.
  const char16_t *const refusedForms[] = {
      u"unit=a\xD800",   loneLow.c_str(), u"unit=\xD800\xD800", u"minor=a\x85",
      u"prefix=\x9F", u"unit=a\x7F",
  };
  for (const char16_t *style : refusedForms) {
    const std::u16string outcome = WideOutcome(u"5", 2, style);
    // 16 units are just the prefix "refused: style: "; the wording after it is left open.
    EXPECT_EQ(outcome.substr(0, 16), u"refused: style: ") << std::hex << static_cast<unsigned>(style[6]);
  }
  EXPECT_EQ(WideOutcome(u"5", 2, u"width=3;fill=\xD800"),
            u"refused: style: \"fill\" takes one character other than a control character, a "
            u"space, \";\" or \"=\"");
  // An unknown key is quoted with its non-ASCII units escaped, while the fit refusal above quotes
  // the unit's text as it stands.
  EXPECT_EQ(WideOutcome(u"5", 2, u"caf\u00E9=1"), u"refused: style: unknown key \"caf\\u00E9\"");
}

TEST(ChequeCall, KeepsThe8BitStylesBytes) {
  // 0x80 is the euro sign of Windows-1252, 0xA4 Latin-1's currency sign:
  // each a character of its own, copied as it stands.
  ChequeCall<char> call;
  // "five", a space and one byte make 6 characters, so width 7 leaves room for one fill byte, and
  // the empty second line takes two.
  ASSERT_TRUE(PrepareChequeLines("5", 0, "unit=\x80;width=7,2;fill=\xA4", call));
  std::string lines(call.layout.units, '?');
  WriteChequeLines(call.words, call.style, call.layout, lines.data());
  EXPECT_EQ(lines, "five \x80\xA4\r\n\xA4\xA4");
  // 0x7F is refused in this width too, unlike 0x80 above. The same `call` is used again after a
  // success, so its refusal must come from this attempt.
  EXPECT_FALSE(PrepareChequeLines("5", 0, "unit=a\x7F", call));
  EXPECT_EQ(call.refusal, ChequeRefusal::Style);
  char explanation[ExplanationUnits];
  ASSERT_FALSE(PrepareChequeLines("5", 0, "\xE9=1", call));
  EXPECT_EQ(std::string(explanation, ExplainChequeCall(call, explanation)),
            "style: unknown key \"\\xE9\"");
}

}  // namespace
}  // namespace roriravedev
