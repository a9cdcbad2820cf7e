// The narrow export: the wide sentence, one byte per unit, in a block of
// exactly 2n + 1 bytes whose bytes after the text are zero.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "block_text.h"
#include "library_under_test.h"

namespace roriravedev::test {
namespace {

TEST(NarrowExport, EmptySentenceIsOneZeroByte) {
  HGLOBAL block = host::Library().narrow(std::numeric_limits<double>::infinity(), 0, 0);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), 1u);
  EXPECT_EQ(TakeCheckedNarrowBlockText(block), "");
}

}  // namespace
}  // namespace roriravedev::test
