#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "amount_cases.h"
#include "engine_text.h"
#include "mixed_amounts.h"
#include "test_size.h"
#include "read_double.h"

namespace roriravedev {
namespace {

// WriteDoubleSentence into call storage: the sentence, after checking that it
// fits the storage of its size and that nothing past its end and the
// overshoot allowed was written.
std::string Written(double value, std::uint32_t places) {
  SCOPED_TRACE(testing::Message() << value << " places " << places);
  return test::WrittenText(
      [&](char16_t *storage) { return WriteDoubleSentence(value, places, storage); },
      LongestSentenceUnits, WordUnits);
}

TEST(WriteDoubleSentence, EveryCaseInItsStorage) {
  for (const test::AmountCase &c : test::AmountCases())
    EXPECT_EQ(Written(c.value, c.places), c.sentence) << c.value << " places " << c.places;
}

// Long sentences: every group and scale word, ten places, the sign.
TEST(WriteDoubleSentence, MixedAmountsStayInTheirStorage) {
  std::size_t longest = 0;
  for (const test::AmountCall &call : test::MixedAmounts(test::Scaled(20000), 7)) {
    const std::string sentence = Written(-call.value, call.places);
    longest = std::max(longest, sentence.size());
    if (HasFailure()) return;
  }
  EXPECT_GT(longest, 400u) << "the mixed amounts reach the longest sentences";
}

}  // namespace
}  // namespace roriravedev
