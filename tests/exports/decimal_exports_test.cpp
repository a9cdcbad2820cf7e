// The decimal exports as a host calls them, in both widths: the sentence of
// each amount text in a block of exactly its size, or a null handle with the
// error value for invalid input; the host's error state kept on success;
// long texts; and the same sentence as the double exports wherever those
// are exact.
#include <gtest/gtest.h>

#include <cerrno>
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "block_text.h"
#include "guarded_page.h"
#include "host_error_value.h"
#include "library_under_test.h"

namespace roriravedev::test {
namespace {

constexpr const char *Refused = nullptr;

struct Call {
  std::string text;
  roriravedev_uint places;
  roriravedev_uint reserved;
};

struct Answer {
  std::string sentence;  // "<null>" for a null handle; what is wrong with the block before it
  unsigned long error;   // the error value after the call
  int errnoAfter;        // errno after the call (on Windows never touched)
};

Answer Narrow(const char *text, roriravedev_uint places, roriravedev_uint reserved) {
  SetHostError();
  roriravedev_block block = host::Library().decimalNarrow(text, places, reserved);
  Answer answer{"", ErrorValue(), errno};
  answer.sentence = TakeCheckedExactBlockText(block, host::TextWidth::Narrow);
  return answer;
}

Answer Wide(const char16_t *text, roriravedev_uint places, roriravedev_uint reserved) {
  SetHostError();
  roriravedev_block block = host::Library().decimalWide(
      reinterpret_cast<const roriravedev_utf16 *>(text), places, reserved);
  Answer answer{"", ErrorValue(), errno};
  answer.sentence = TakeCheckedExactBlockText(block, host::TextWidth::Wide);
  return answer;
}

Answer Narrow(const Call &call) { return Narrow(call.text.c_str(), call.places, call.reserved); }

Answer Wide(const Call &call) {
  const std::u16string text(call.text.begin(), call.text.end());
  return Wide(text.c_str(), call.places, call.reserved);
}

void ExpectAnswer(const Answer &answer, const char *sentence, const Call &call,
                  const char *width) {
  SCOPED_TRACE(testing::Message() << width << " \"" << call.text << "\" places " << call.places
                                  << " reserved " << call.reserved);
  if (sentence == Refused) {
    EXPECT_EQ(answer.sentence, "<null>");
    EXPECT_EQ(answer.error, static_cast<unsigned long>(RORIRAVEDEV_ERROR_INVALID));
  } else {
    EXPECT_EQ(answer.sentence, sentence);
    EXPECT_EQ(answer.error, HostError) << "the host's error value is kept";
  }
#ifdef _WIN32
  EXPECT_EQ(answer.errnoAfter, HostErrno) << "errno is never touched";
#endif
}

struct DecimalCase {
  Call call;
  const char *sentence;
};

const DecimalCase DecimalCases[] = {
    {{"1234.56", 2, 0}, "one thousand two hundred thirty-four and 56 / 100"},
    {{"0.995", 2, 0}, Refused},
    {{"1.00", 2, 0}, "one and xx / 100"},
    {{"1.01", 2, 0}, "one and 01 / 100"},
    {{"0.29", 2, 0}, "zero and 29 / 100"},
    {{"2.68", 2, 0}, "two and 68 / 100"},
    {{"-0.00", 2, 0}, "zero and xx / 100"},
    {{"-12.5", 1, 0}, "negative twelve and 5 / 10"},
    {{"", 0, 0}, Refused},
    {{"5", 10, 0}, "five and xxxxxxxxxx / 10000000000"},
    {{"5", 11, 0}, Refused},
    {{"5", 0xFFFFFFFFu, 0}, Refused},
    {{"5", 2, 1}, Refused},
    {{"5", 2, 0x80000000u}, Refused},
    {{"1e3", 2, 0}, Refused},
    {{"1,234.56", 2, 0}, Refused},
    {{"12 ", 2, 0}, Refused},
    {{"123456789012345678901234567890123456789", 0, 0},
     "one hundred twenty-three zillion four hundred fifty-six decillion seven hundred "
     "eighty-nine nonillion twelve octillion three hundred forty-five septillion six hundred "
     "seventy-eight sextillion nine hundred one quintillion two hundred thirty-four "
     "quadrillion five hundred sixty-seven trillion eight hundred ninety billion one hundred "
     "twenty-three million four hundred fifty-six thousand seven hundred eighty-nine"},
};

TEST(DecimalExports, EveryCaseThroughBothWidths) {
  for (const DecimalCase &c : DecimalCases) {
    ExpectAnswer(Narrow(c.call), c.sentence, c.call, "narrow");
    ExpectAnswer(Wide(c.call), c.sentence, c.call, "wide");
  }
}

TEST(DecimalExports, ANullAmountIsInvalidInput) {
  SetHostError();
  EXPECT_EQ(host::Library().decimalNarrow(nullptr, 2, 0), nullptr);
  EXPECT_EQ(ErrorValue(), static_cast<unsigned long>(RORIRAVEDEV_ERROR_INVALID));
  SetHostError();
  EXPECT_EQ(host::Library().decimalWide(nullptr, 2, 0), nullptr);
  EXPECT_EQ(ErrorValue(), static_cast<unsigned long>(RORIRAVEDEV_ERROR_INVALID));
}

TEST(DecimalExports, TenMegabyteTexts) {
  const std::string zeros(10'000'000, '0');
  // Zeros past the places, and leading zeros: an amount.
  ExpectAnswer(Narrow({"1." + zeros, 2, 0}), "one and xx / 100", {"1.0...", 2, 0}, "narrow");
  ExpectAnswer(Wide({zeros + "7.5", 1, 0}), "seven and 5 / 10", {"0...7.5", 1, 0}, "wide");
  // Ten million digits before the point, or a non-zero digit at the end.
  ExpectAnswer(Narrow({std::string(10'000'000, '9'), 0, 0}), Refused, {"9...", 0, 0}, "narrow");
  ExpectAnswer(Wide({"1." + zeros + "1", 2, 0}), Refused, {"1.0...1", 2, 0}, "wide");
}

// Texts whose last unit lies right before a page that cannot be read: a
// read past it ends the program. Those refused end at the unit where they
// become refused, where the call must stop; the others end at their
// terminator.
const DecimalCase AtTheEndOfAPage[] = {
    {{std::string(40, '1'), 2, 0}, Refused},  // the 40th significant digit
    {{"-000" + std::string(40, '9'), 0, 0}, Refused},
    {{"1.505", 2, 0}, Refused},  // the first digit other than 0 past the places
    {{"1.5000007", 2, 0}, Refused},
    {{"0.00000000001", 10, 0}, Refused},
    {{".5", 0, 0}, Refused},
    {{"12x", 2, 0}, Refused},  // the first unit that cannot belong
    {{"1.2.", 2, 0}, Refused},
    {{"+-", 2, 0}, Refused},
    {{"1e", 2, 0}, Refused},
    {{" ", 2, 0}, Refused},
    {{std::string("1234.56\0", 8), 2, 0}, "one thousand two hundred thirty-four and 56 / 100"},
    {{std::string("-00.5000\0", 9), 1, 0}, "negative zero and 5 / 10"},
    {{"1" + std::string(38, '0') + std::string(1, '\0'), 0, 0}, "one hundred zillion"},
};

TEST(DecimalExports, ReadNoFurtherThanWhereTheTextIsRefused) {
  for (const DecimalCase &c : AtTheEndOfAPage) {
    const Call &call = c.call;
    ExpectAnswer(Narrow(BeforeUnreadablePage(call.text), call.places, 0), c.sentence, call,
                 "narrow");
    const std::u16string wide(call.text.begin(), call.text.end());
    ExpectAnswer(Wide(BeforeUnreadablePage(wide), call.places, 0), c.sentence, call, "wide");
  }
}

// The decimal text of k with p decimals ("-12.05" for k = -1205, p = 2).
std::string DecimalText(std::int64_t k, std::uint32_t p) {
  std::string digits = std::to_string(k < 0 ? -k : k);
  if (p > 0) {
    if (digits.size() <= p) digits.insert(0, p + 1 - digits.size(), '0');
    digits.insert(digits.size() - p, ".");
  }
  return (k < 0 ? "-" : "") + digits;
}

// For every places and every p at most places, k with k x 10^(places - p)
// below 2^51, of either sign: the text of k with p decimals through the
// decimal exports, and the double nearest k / 10^p (an exact k divided by
// an exact power of ten, rounded once) through the double exports.
TEST(DecimalExports, AgreeWithTheDoubleExportsWhereThoseAreExact) {
  std::mt19937_64 random(20261224);
  std::uint64_t powers[11] = {1};
  for (int i = 1; i <= 10; ++i) powers[i] = powers[i - 1] * 10;
  const std::uint64_t twoTo51 = std::uint64_t{1} << 51;
  for (int i = 0; i < 20000; ++i) {
    const auto places = static_cast<std::uint32_t>(random() % 11);
    const auto p = static_cast<std::uint32_t>(random() % (places + 1));
    const std::uint64_t below = (twoTo51 - 1) / powers[places - p] + 1;
    // Half drawn over the whole range, half small.
    const std::uint64_t bound = i % 2 == 0 ? below : std::min<std::uint64_t>(below, 100000);
    auto k = static_cast<std::int64_t>(random() % bound);
    if (random() % 2) k = -k;
    const std::string text = DecimalText(k, p);
    const double value = static_cast<double>(k) / static_cast<double>(powers[p]);
    const Answer narrow = Narrow({text, places, 0});
    const Answer wide = Wide({text, places, 0});
    const std::string expected = TakeWideBlockText(host::Library().wide(value, places, 0));
    ASSERT_EQ(narrow.sentence, expected) << text << " places " << places;
    ASSERT_EQ(wide.sentence, expected) << text << " places " << places;
  }
}

TEST(DecimalExports, TheVersionIsTheHeaders) {
  EXPECT_STREQ(host::Library().version(), RORIRAVEDEV_VERSION_STRING);
}

}  // namespace
}  // namespace roriravedev::test
