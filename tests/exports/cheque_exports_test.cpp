// The cheque-line exports as a host calls them, in both widths: each case's
// lines in a block of exactly their size, or a null handle with the error
// value of the argument at fault, and the explanation exports' text for the
// same arguments; the host's error state kept on success; the host's own
// characters kept; and a style read no further than where it is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "block_text.h"
#include "cheque_cases.h"
#include "guarded_page.h"
#include "host_error_value.h"
#include "library_under_test.h"

namespace roriravedev::test {
namespace {


struct Answer {
  std::string text;  // "<null>" for a null handle; what is wrong with the block before it
  unsigned long error;
};

std::u16string Wide(const char *text) {
  const std::string bytes = text;
  return std::u16string(bytes.begin(), bytes.end());
}

// One export of either width, called with ASCII arguments (null kept).
template <bool Explain>
Answer Call(host::TextWidth width, const char *amount, roriravedev_uint places,
            const char *style) {
  const host::LibraryFunctions &library = host::Library();
  SetHostError();
  roriravedev_block block;
  if (width == host::TextWidth::Narrow) {
    block = (Explain ? library.explainNarrow : library.chequeNarrow)(amount, places, style);
  } else {
    const std::u16string wideAmount = amount ? Wide(amount) : u"";
    const std::u16string wideStyle = style ? Wide(style) : u"";
    block = (Explain ? library.explainWide : library.chequeWide)(
        amount ? reinterpret_cast<const roriravedev_utf16 *>(wideAmount.c_str()) : nullptr,
        places, style ? reinterpret_cast<const roriravedev_utf16 *>(wideStyle.c_str()) : nullptr);
  }
  Answer answer{"", ErrorValue()};
  answer.text = TakeCheckedExactBlockText(block, width);
  return answer;
}

TEST(ChequeExports, EveryCaseThroughAllFourExports) {
  for (std::size_t i = 0; i < ChequeCaseCount; ++i) {
    const ChequeCase &c = ChequeCases[i];
    for (const host::TextWidth width : {host::TextWidth::Narrow, host::TextWidth::Wide}) {
      SCOPED_TRACE(testing::Message()
                   << (width == host::TextWidth::Wide ? "wide " : "narrow ") << '"'
                   << (c.amount ? c.amount : "(null)") << "\" " << c.places << " \""
                   << (c.style ? c.style : "(null)") << '"');
      // A key quoted with \xHH in 8-bit text is quoted \uHHHH in UTF-16.
      const bool quotesBytes = std::strstr(c.text, "\\x") != nullptr;
      const Answer lines = Call<false>(width, c.amount, c.places, c.style);
      const Answer explanation = Call<true>(width, c.amount, c.places, c.style);
      EXPECT_EQ(explanation.error, HostError) << "an explanation keeps the host's error value";
      if (c.outcome == ChequeOutcome::Lines) {
        EXPECT_EQ(lines.text, c.text);
        EXPECT_EQ(lines.error, HostError) << "the host's error value is kept";
        EXPECT_EQ(explanation.text, "");
      } else {
        EXPECT_EQ(lines.text, "<null>");
        EXPECT_EQ(lines.error, ChequeErrorValue(c.outcome));
        if (!quotesBytes || width == host::TextWidth::Narrow) {
          EXPECT_EQ(explanation.text, c.text);
        }
      }
    }
  }
}

// The block's units up to its terminator, then GlobalFree.
template <typename Unit>
std::basic_string<Unit> TakeUnits(roriravedev_block block) {
  const host::LibraryFunctions &library = host::Library();
  if (block == nullptr) return {};
  const auto *units = static_cast<const Unit *>(library.lock(block));
  std::basic_string<Unit> text(units);
  library.unlock(block);
  library.free(block);
  return text;
}

TEST(ChequeExports, KeepTheHostsOwnCharacters) {
  const host::LibraryFunctions &library = host::Library();
  // U+20AC, and U+1D507 (a surrogate pair) as one character of the field.
  const std::u16string style = u"unit=\u20AC/\u20ACs;width=8,3;fill=\xD835\xDD07";
  const std::u16string lines = TakeUnits<char16_t>(library.chequeWide(
      reinterpret_cast<const roriravedev_utf16 *>(u"2"), 0,
      reinterpret_cast<const roriravedev_utf16 *>(style.c_str())));
  EXPECT_EQ(lines, u"two \u20ACs\xD835\xDD07\xD835\xDD07\r\n"
                   u"\xD835\xDD07\xD835\xDD07\xD835\xDD07");
  // 0x80, the euro sign of Windows-1252, copied as the host's byte.
  EXPECT_EQ(TakeUnits<char>(library.chequeNarrow("2", 0, "unit=\x80;case=upper")), "TWO \x80");
}

// Styles whose last unit lies right before a page that cannot be read: the
// refused ones end at the unit where they become refused, the others at
// their terminator.
struct PageCase {
  std::string style;
  ChequeOutcome outcome;
};

const PageCase AtTheEndOfAPage[] = {
    {"colour=", ChequeOutcome::Style},  // the unit after an unknown key
    {"abcdefghijklmnopq", ChequeOutcome::Style},  // its 17th unit
    {"only;only;", ChequeOutcome::Style},  // the unit after a repeated key
    {"case=x", ChequeOutcome::Style},  // the first unit no value continues with
    {"case=lowers", ChequeOutcome::Style},
    {";", ChequeOutcome::Style},
    {"width=1001", ChequeOutcome::Style},
    {"width=0", ChequeOutcome::Style},
    {"width=1,1,1,1,1,1,1,1,", ChequeOutcome::Style},
    {"unit=" + std::string(41, 'a'), ChequeOutcome::Style},
    {"unit=a=", ChequeOutcome::Style},
    {"unit=a/b/", ChequeOutcome::Style},
    {"prefix=a/", ChequeOutcome::Style},
    {"unit=\x01", ChequeOutcome::Style},
    {"width=3;fill=**", ChequeOutcome::Style},
    {"only=", ChequeOutcome::Style},
    {"and=britishx", ChequeOutcome::Style},
    {"groups=indx", ChequeOutcome::Style},
    {std::string("groups=indian;and=british\0", 26), ChequeOutcome::Lines},
    {std::string("unit=dollar/dollars;only\0", 25), ChequeOutcome::Lines},
    {std::string("width=5,9;fill=*\0", 17), ChequeOutcome::Lines},
};

TEST(ChequeExports, ReadTheStyleNoFurtherThanWhereItIsRefused) {
  const host::LibraryFunctions &library = host::Library();
  for (const PageCase &c : AtTheEndOfAPage) {
    SCOPED_TRACE(c.style.c_str());
    for (const bool explain : {false, true}) {
      SetHostError();
      roriravedev_block block = (explain ? library.explainNarrow : library.chequeNarrow)(
          "5", 0, BeforeUnreadablePage(c.style));
      const bool refused = explain ? TakeCheckedExactBlockText(block, host::TextWidth::Narrow) != ""
                                   : block == nullptr;
      EXPECT_EQ(refused, c.outcome != ChequeOutcome::Lines);
      if (!explain && block != nullptr) library.free(block);

      const std::u16string wide(c.style.begin(), c.style.end());
      block = (explain ? library.explainWide : library.chequeWide)(
          reinterpret_cast<const roriravedev_utf16 *>(u"5"), 0,
          reinterpret_cast<const roriravedev_utf16 *>(BeforeUnreadablePage(wide)));
      const bool wideRefused = explain ? TakeCheckedExactBlockText(block, host::TextWidth::Wide) != ""
                                       : block == nullptr;
      EXPECT_EQ(wideRefused, c.outcome != ChequeOutcome::Lines);
      if (!explain && block != nullptr) library.free(block);
    }
  }
}

}  // namespace
}  // namespace roriravedev::test
