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
      for (UINT reserved : {0u, 1u, 0x80000000u, 0xDEADBEEFu, 0xFFFFFFFFu}) {
        HGLOBAL block = e.function(c.value, c.places, reserved);
        ASSERT_NE(block, nullptr) << e.name << "(" << c.value << ", " << c.places << ")";
        EXPECT_EQ(e.takeText(block), c.sentence)
            << e.name << "(" << c.value << ", " << c.places << ", " << reserved << ")";
      }
    }
  }
}

// Any count of places above ten, up to the largest UINT (what a host's -1
// becomes), gives the sentence of ten places.
TEST(BothExports, PlacesAboveTenActAsTen) {
  const struct {
    double value;
    const char *tenPlaces;
  } amounts[] = {
      {3.14159, "three and 1415900000 / 10000000000"},
      {7.5, "seven and 5000000000 / 10000000000"},
  };
  for (const ExportUnderTest &e : BothExports()) {
    for (const auto &a : amounts) {
      for (UINT places : {10u, 11u, 12u, 100u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu})
        EXPECT_EQ(e.takeText(e.function(a.value, places, 0)), a.tenPlaces)
            << e.name << "(" << a.value << ", " << places << ")";
    }
  }
}

}  // namespace
}  // namespace roriravedev::test
