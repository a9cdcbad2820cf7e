// spell's line handling, messages and exit status, driven with an export
// that fails where a test wants it to: the library returns null for the
// amount 13 and spells every other amount as the shipped library does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "library_under_test.h"
#include "spell_run.h"

namespace spell {
namespace {

HGLOBAL WINAPI FailingAtThirteen(double value, UINT places, UINT reserved) {
  if (value == 13) return nullptr;
  return roriravedev::test::WideExport()(value, places, reserved);
}

struct Outcome {
  std::vector<std::string> sentences;
  std::vector<std::string> messages;
  int status = -1;
};

Output Capture(Outcome &run) {
  return {[&run](std::string_view line) { run.sentences.emplace_back(line); },
          [&run](std::string_view line) { run.messages.emplace_back(line); }};
}

// Spells the input as standard input would bring it, chunk bytes at a time.
Outcome SpellInput(const std::string &input, std::size_t chunk) {
  Outcome run;
  std::size_t at = 0;
  const ReadChunk read = [&](char *buffer, std::size_t size) {
    const std::size_t n = std::min({size, chunk, input.size() - at});
    std::memcpy(buffer, input.data() + at, n);
    at += n;
    return n;
  };
  run.status = SpellLines(read, Speller{&FailingAtThirteen, TextWidth::Wide}, Capture(run));
  return run;
}

TEST(SpellLines, NullFromTheLibraryGivesAnEmptyLineAMessageAndStatus1) {
  const Outcome run = SpellInput("5 0\n13 0\nx\n7 0", 1 << 16);
  EXPECT_EQ(run.sentences, (std::vector<std::string>{"five", "", "", "seven"}));
  EXPECT_EQ(run.messages, (std::vector<std::string>{
                              "spell: line 2: the library could not allocate the sentence",
                              "spell: line 3: \"x\": not a number"}));
  EXPECT_EQ(run.status, NoSentence) << "a null result outweighs bad input";
}

TEST(SpellOperands, NullFromTheLibraryGivesAMessageAndNoSentence) {
  Outcome run;
  run.status = SpellOperands({"13", "0"}, Speller{&FailingAtThirteen, TextWidth::Wide}, Capture(run));
  EXPECT_TRUE(run.sentences.empty());
  EXPECT_EQ(run.messages,
            (std::vector<std::string>{"spell: the library could not allocate the sentence"}));
  EXPECT_EQ(run.status, NoSentence);
}

// Lines that arrive in pieces, and lines longer than a read, are the same
// lines: a huge amount of 200000 digits (infinity), a bad line of as many
// bytes, CR LF endings and a last line without its newline.
TEST(SpellLines, LinesDoNotDependOnHowTheInputArrives) {
  const std::string digits(200000, '9');
  const std::string input = "1 0\r\n" + digits + " 0\n" + digits + "x 0\n\n13\n2.5 1";
  const Outcome whole = SpellInput(input, input.size());
  EXPECT_EQ(whole.sentences,
            (std::vector<std::string>{"one", "", "", "", "", "two and 5 / 10"}));
  ASSERT_EQ(whole.messages.size(), 2u);
  EXPECT_EQ(whole.messages[0], "spell: line 3: \"" + std::string(80, '9') + "...\": not a number");
  EXPECT_EQ(whole.status, NoSentence);
  for (std::size_t chunk : {1, 2, 3, 7, 4096, 65536}) {
    const Outcome pieces = SpellInput(input, chunk);
    EXPECT_EQ(pieces.sentences, whole.sentences) << chunk << " bytes at a time";
    EXPECT_EQ(pieces.messages, whole.messages) << chunk << " bytes at a time";
    EXPECT_EQ(pieces.status, whole.status) << chunk << " bytes at a time";
  }
}

HGLOBAL BlockOf(const void *bytes, std::size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  std::memcpy(GlobalLock(block), bytes, size);
  GlobalUnlock(block);
  return block;
}

TEST(TakeSentence, WideTextComesOutAsUtf8AndNarrowTextByteForByte) {
  // a, e acute, euro sign, U+1F600 as a surrogate pair, a lone surrogate.
  const char16_t wide[] = {u'a', 0x00E9, 0x20AC, 0xD83D, 0xDE00, 0xDC00, 0};
  std::string sentence;
  ASSERT_TRUE(TakeSentence(BlockOf(wide, sizeof wide), TextWidth::Wide, sentence));
  EXPECT_EQ(sentence, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xEF\xBF\xBD");

  const char narrow[] = "a\xE9 b";
  ASSERT_TRUE(TakeSentence(BlockOf(narrow, sizeof narrow), TextWidth::Narrow, sentence));
  EXPECT_EQ(sentence, "a\xE9 b");
}

}  // namespace
}  // namespace spell
