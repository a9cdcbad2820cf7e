// Every sentence of the table through both exports, as a host calls them,
// whatever the reserved argument holds; the narrow block read with its
// contract checked.
#include <gtest/gtest.h>

#include "amount_cases.h"
#include "library_under_test.h"

namespace roriravedev::test {
namespace {

TEST(BothExports, EveryTableSentence) {
  for (const ExportUnderTest &e : BothExports()) {
    for (const AmountCase &c : AmountCases()) {
      for (UINT reserved : {0u, 0xFFFFFFFFu}) {
        HGLOBAL block = e.function(c.value, c.places, reserved);
        ASSERT_NE(block, nullptr) << e.name << "(" << c.value << ", " << c.places << ")";
        EXPECT_EQ(e.takeText(block), c.sentence)
            << e.name << "(" << c.value << ", " << c.places << ", " << reserved << ")";
      }
    }
  }
}

}  // namespace
}  // namespace roriravedev::test
