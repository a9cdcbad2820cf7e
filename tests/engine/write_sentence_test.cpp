#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "amount_cases.h"
#include "engine_text.h"
#include "mixed_amounts.h"
#include "test_size.h"
#include "write_sentence.h"

namespace roriravedev {
namespace {

constexpr char16_t Untouched = u'#';

// WriteSentence into call storage with room to spare after it: the
// sentence, after checking that it fits the storage of its size and that
// nothing past its end and the overshoot allowed was written.
std::string Written(double value, std::uint32_t places) {
  constexpr std::size_t Spare = 32;
  char16_t storage[SentenceBufferUnits + Spare];
  for (char16_t &unit : storage) unit = Untouched;
  const std::size_t length = WriteSentence(value, places, storage);
  EXPECT_LE(length, LongestSentenceUnits) << value << " places " << places;
  if (length > LongestSentenceUnits) return "<too long>";
  for (std::size_t i = length + WordUnits; i < SentenceBufferUnits + Spare; ++i) {
    EXPECT_EQ(storage[i], Untouched) << value << " places " << places << ": unit " << i
                                      << " written past the sentence's " << length;
  }
  return test::Ascii(storage, length);
}

TEST(WriteSentence, EveryCaseInItsStorage) {
  for (const test::AmountCase &c : test::AmountCases())
    EXPECT_EQ(Written(c.value, c.places), c.sentence) << c.value << " places " << c.places;
}

// Long sentences: every group and scale word, ten places, the sign.
TEST(WriteSentence, MixedAmountsStayInTheirStorage) {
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
