// Reading a block as the tree's hosts do: its text unit for byte, exactly
// as it was written, and a unit outside ASCII told apart (no sentence holds
// one).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "block_text.h"
#include "library.h"
#include "read_block_text.h"

namespace roriravedev::host {
namespace {

// The text read from the block, which is then freed.
BlockRead Read(const void *bytes, std::size_t size, TextWidth width, std::string &text) {
  roriravedev_block block = test::BlockOf(bytes, size);
  const BlockRead read = ReadBlockText(Library(), block, width, text);
  EXPECT_EQ(GlobalFlags(block) & RORIRAVEDEV_GMEM_LOCKCOUNT, 0u) << "left locked";
  GlobalFree(block);
  return read;
}

TEST(ReadBlockText, AsciiTextComesOutUnitForByte) {
  std::string text;
  const roriravedev_utf16 wide[] = {'t', 'w', 'o', ' ', '/', ' ', '1', '0', 0};
  EXPECT_EQ(Read(wide, sizeof wide, TextWidth::Wide, text), BlockRead::Text);
  EXPECT_EQ(text, "two / 10");
  const char narrow[] = "two / 10";
  EXPECT_EQ(Read(narrow, sizeof narrow, TextWidth::Narrow, text), BlockRead::Text);
  EXPECT_EQ(text, "two / 10");
}

TEST(ReadBlockText, AUnitOutsideAsciiIsToldApart) {
  std::string text;
  // e acute, a lone high surrogate, the last unit, the first past ASCII.
  for (const roriravedev_utf16 unit : {0x00E9, 0xD83D, 0xFFFF, 0x0080}) {
    const roriravedev_utf16 wide[] = {'t', 'w', 'o', unit, 0};
    EXPECT_EQ(Read(wide, sizeof wide, TextWidth::Wide, text), BlockRead::NotAscii)
        << std::hex << static_cast<unsigned>(unit);
    EXPECT_EQ(text, "two?");
  }
  const char latin[] = "two\xE9";
  EXPECT_EQ(Read(latin, sizeof latin, TextWidth::Narrow, text), BlockRead::NotAscii);
  EXPECT_EQ(text, "two?");
}

TEST(ReadBlockText, NoBlockGivesNoText) {
  std::string text = "kept?";
  EXPECT_EQ(ReadBlockText(Library(), nullptr, TextWidth::Wide, text), BlockRead::NullHandle);
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace roriravedev::host
