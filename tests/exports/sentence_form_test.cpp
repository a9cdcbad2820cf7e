// The documented form of the sentence, read back without the engine's
// arithmetic, over mixed amounts through both exports; and the reader
// itself, which the fuzz target relies on, rejects what is not that form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "amount_cases.h"
#include "block_text.h"
#include "library_under_test.h"
#include "mixed_amounts.h"
#include "sentence_form.h"
#include "test_size.h"

namespace roriravedev::test {
namespace {

TEST(SentenceForm, HoldsForEveryTableSentence) {
  for (const AmountCase &c : AmountCases())
    EXPECT_EQ(SentenceFormError(c.sentence, c.value, c.places), "")
        << "\"" << c.sentence << "\" for " << c.value << " places " << c.places;
}

TEST(SentenceForm, RejectsWhatIsNotTheForm) {
  constexpr double Infinity = std::numeric_limits<double>::infinity();
  const struct {
    const char *sentence;
    double value;
    std::uint32_t places;
  } wrong[] = {
      {"twelve and 5 / 100", 12.05, 2},          // one digit short
      {"twelve and 05 / 1000", 12.05, 2},        // wrong denominator
      {"twelve and 05 / 100", 12.05, 11},        // places 11 act as 10
      {"twelve and 00 / 100", 12, 2},            // a zero fraction is "xx"
      {"twelve and x5 / 100", 12.05, 2},         // mixed placeholders
      {"twelve", 12, 2},                         // phrase missing
      {"twelve and xx / 100", 12, 0},            // phrase for places 0
      {"negative twelve", 12, 0},                // sign of a positive amount
      {"twelve", -12, 0},                        // sign missing
      {"negative zero", -0.4, 0},                // no sign before zero without phrase
      {"zero and 40 / 100", -0.4, 2},            // sign missing before zero
      {"thirteen", 12, 0},                       // wrong whole amount
      {"zero", 5, 0},                            //
      {"three", 1.5, 0},                         // neither its own nor the next
      {"two and 50 / 100", 1.5, 2},              // a carry keeps no digits
      {"one thousand one thousand", 1001000, 0}, // scale words out of order
      {"one million  two", 1000002, 0},          // two spaces
      {"twenty one", 21, 0},                     // hyphen missing
      {"one hundred ten-one", 111, 0},           // no such word
      {"one hundred and one", 101, 0},           // no "and" inside the words
      {"One", 1, 0},                             // outside the vocabulary
      {"zero and xx / 100", std::nan(""), 2},    // a NaN is negative zero
      {"negative zero", std::nan(""), 0},        // but with places 0 zero
      {" and xx / 100", -Infinity, 2},          // sign of minus infinity
      {"zero and xx / 100", Infinity, 2},       // an infinity has no words
  };
  for (const auto &w : wrong)
    EXPECT_NE(SentenceFormError(w.sentence, w.value, w.places), "")
        << "\"" << w.sentence << "\" for " << w.value << " places " << w.places;
}

TEST(SentenceForm, BothExportsOverMixedAmounts) {
  for (const AmountCall &call : MixedAmounts(Scaled(20000), 4)) {
    HGLOBAL wide = host::Library().wide(call.value, call.places, 0);
    HGLOBAL narrow = host::Library().narrow(call.value, call.places, 0);
    ASSERT_NE(wide, nullptr);
    ASSERT_NE(narrow, nullptr);
    const std::string sentence = TakeWideBlockText(wide);
    ASSERT_EQ(SentenceFormError(sentence, call.value, call.places), "")
        << "\"" << sentence << "\" for " << call.value << " places " << call.places;
    ASSERT_EQ(TakeNarrowBlockText(narrow), sentence);
  }
}

}  // namespace
}  // namespace roriravedev::test
