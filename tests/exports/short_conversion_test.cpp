// The narrow export with a conversion that writes less than the whole text
// (tests/support/short_conversion.cpp): a null handle, never a cut
// sentence, nothing left allocated and errno as the host had it.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>

#include "amount_cases.h"
#include "failing_malloc.h"
#include "windows_types.h"

namespace roriravedev::test {
namespace {

TEST(ShortConversion, NullHandleAndNothingLeft) {
  for (const AmountCase &c : AmountCases()) {
    heap::StartCounting(0);
    errno = 77;
    HGLOBAL block = TranslateNumberToWords(c.value, c.places, 0);
    const int errnoAfter = errno;
    heap::StopCounting();
    EXPECT_EQ(errnoAfter, 77) << c.value << " places " << c.places;
    if (*c.sentence == 0) {
      // The empty sentence needs no conversion and still comes back.
      ASSERT_NE(block, nullptr) << c.value << " places " << c.places;
      EXPECT_EQ(GlobalSize(block), 1u);
      GlobalFree(block);
      continue;
    }
    EXPECT_EQ(block, nullptr) << c.value << " places " << c.places;
    EXPECT_EQ(heap::Attempted(), 1u) << "the block was allocated";
    EXPECT_EQ(heap::Balance(), 0) << "and freed";
  }
}

}  // namespace
}  // namespace roriravedev::test
