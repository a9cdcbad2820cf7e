// The plain maker of cheque lines that prove and the fuzz target hold the
// cheque-line exports to gives every case of the table that the engine's
// tests and the exports' run, in both widths: the two implementations meet
// one table.
#include <gtest/gtest.h>

#include <string>

#include "cheque_cases.h"
#include "plain_cheque_lines.h"

namespace roriravedev::test {
namespace {

using host::TextWidth;

std::u16string Wide(const char *text) {
  const std::string bytes = text;
  return std::u16string(bytes.begin(), bytes.end());
}

// A key quoted \xHH in 8-bit text is quoted \uHHHH in UTF-16.
std::u16string InUtf16(const char *explanation) {
  std::u16string text = Wide(explanation);
  for (std::size_t at = 0; (at = text.find(u"\\x", at)) != std::u16string::npos; at += 2)
    text.replace(at, 2, u"\\u00");
  return text;
}

std::string Shown(const char *text) { return text ? '"' + std::string(text) + '"' : "(null)"; }

TEST(PlainChequeLines, GivesEveryCaseOfTheTable) {
  for (std::size_t i = 0; i < ChequeCaseCount; ++i) {
    const ChequeCase &c = ChequeCases[i];
    SCOPED_TRACE(Shown(c.amount) + " " + std::to_string(c.places) + " " + Shown(c.style));
    const PlainCheque narrow = PlainChequeLines(c.amount, c.places, c.style);
    EXPECT_EQ(narrow.outcome, c.outcome);
    EXPECT_EQ(BytesOf(narrow.text), c.text);

    const std::u16string amount = c.amount ? Wide(c.amount) : u"";
    const std::u16string style = c.style ? Wide(c.style) : u"";
    const PlainCheque wide = PlainChequeLines(TextWidth::Wide, c.amount ? amount.c_str() : nullptr,
                                              c.places, c.style ? style.c_str() : nullptr);
    EXPECT_EQ(wide.outcome, c.outcome) << "in UTF-16";
    EXPECT_EQ(wide.text, c.outcome == ChequeOutcome::Lines ? Wide(c.text) : InUtf16(c.text))
        << "in UTF-16";
  }
}

// What only UTF-16 has: a surrogate pair is one character of a form, of the
// fill and of the field; a lone surrogate is none.
TEST(PlainChequeLines, CountsASurrogatePairAsOneCharacter) {
  const PlainCheque lines =
      PlainChequeLines(TextWidth::Wide, u"5", 0, u"unit=\U0001D507;width=6,2;fill=\U0001D507");
  EXPECT_EQ(lines.outcome, ChequeOutcome::Lines);
  EXPECT_EQ(lines.text, u"five \U0001D507\r\n\U0001D507\U0001D507");
  const PlainCheque fit =
      PlainChequeLines(TextWidth::Wide, u"5", 0, u"width=4,2;unit=\U0001D507\U0001D507\U0001D507");
  EXPECT_EQ(fit.text, u"fit: \"\U0001D507\U0001D507\U0001D507\" is longer than line 2 (2 characters)");
  EXPECT_EQ(PlainChequeLines(TextWidth::Wide, u"5", 0, u"unit=a\xD800").outcome,
            ChequeOutcome::Style);
  EXPECT_EQ(PlainChequeLines(TextWidth::Wide, u"5", 0, u"width=3;fill=\xDC00").outcome,
            ChequeOutcome::Style);
}

}  // namespace
}  // namespace roriravedev::test
