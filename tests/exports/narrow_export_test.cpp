// The narrow export: the wide sentence, one byte per unit, in a block of
// exactly 2n + 1 bytes whose bytes after the text are zero.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "amount_cases.h"
#include "block_text.h"
#include "library_under_test.h"

namespace roriravedev::test {
namespace {

// The narrow block's bytes, checked against its contract; the block is freed.
std::string TakeNarrowText(HGLOBAL block) {
  EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u) << "returned unlocked";
  const SIZE_T size = GlobalSize(block);
  const auto *bytes = static_cast<const unsigned char *>(GlobalLock(block));
  if (bytes == nullptr) {
    GlobalFree(block);
    return "<unlockable>";
  }
  std::string text;
  while (text.size() < size && bytes[text.size()] != 0) text += static_cast<char>(bytes[text.size()]);
  EXPECT_EQ(size, 2 * text.size() + 1) << text;
  for (SIZE_T i = text.size(); i < size; ++i) EXPECT_EQ(bytes[i], 0) << "byte " << i;
  GlobalUnlock(block);
  EXPECT_EQ(GlobalFree(block), nullptr);
  return text;
}

TEST(NarrowExport, SameSentenceAsWide) {
  for (const AmountCase &c : AmountCases()) {
    for (UINT reserved : {0u, 0xFFFFFFFFu}) {
      HGLOBAL wide = WideExport()(c.value, c.places, reserved);
      HGLOBAL narrow = NarrowExport()(c.value, c.places, reserved);
      ASSERT_NE(wide, nullptr);
      ASSERT_NE(narrow, nullptr);
      const std::string wideText = TakeBlockText(wide);
      EXPECT_EQ(wideText, c.sentence);
      EXPECT_EQ(TakeNarrowText(narrow), wideText) << c.value << " places " << c.places;
    }
  }
}

TEST(NarrowExport, EmptySentenceIsOneZeroByte) {
  HGLOBAL block = NarrowExport()(std::numeric_limits<double>::infinity(), 0, 0);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), 1u);
  EXPECT_EQ(TakeNarrowText(block), "");
}

TEST(NarrowExport, PlacesAboveTenActAsTen) {
  EXPECT_EQ(TakeNarrowText(NarrowExport()(7.5, static_cast<UINT>(-1), 0)),
            "seven and 5000000000 / 10000000000");
}

}  // namespace
}  // namespace roriravedev::test
