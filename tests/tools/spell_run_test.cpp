// spell's line handling, messages and exit status, driven with exports
// that fail where a test wants them to: the double export returns null for
// the amount 13 and a text that is not ASCII for 17; the decimal one does
// the same for the texts "13" and "17", refuses "19", which the library's
// explanation export sees no reason to refuse, spells "1.505" as with 3
// places, which the library would refuse, and says it has no memory for
// "1e13". Each spells every other amount, and explains every refusal, as
// the shipped library does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "block_text.h"
#include "library_under_test.h"
#include "spell_run.h"

namespace spell {
namespace {

roriravedev_block AccentedBlock() {
  const roriravedev_utf16 accented[] = {'s', 'e', 'v', 'e', 'n', 't', 0x00E9, 'e', 'n', 0};
  return roriravedev::test::BlockOf(accented, sizeof accented);
}

roriravedev_block RORIRAVEDEV_CALL FaultyExport(double value, roriravedev_uint places,
                                               roriravedev_uint reserved) {
  if (value == 13) return nullptr;
  if (value == 17) return AccentedBlock();
  return roriravedev::host::Library().wide(value, places, reserved);
}

// A null handle with that error value, where the decimal exports give it.
roriravedev_block NullWithError(int error) {
#ifdef _WIN32
  SetLastError(static_cast<DWORD>(error));
#else
  errno = error;
#endif
  return nullptr;
}

roriravedev_block RORIRAVEDEV_CALL FaultyDecimalExport(const roriravedev_utf16 *amount,
                                                      roriravedev_uint places,
                                                      roriravedev_uint reserved) {
  const std::u16string text(reinterpret_cast<const char16_t *>(amount));
  const auto library = roriravedev::host::Library().decimalWide;
  if (text == u"13" || text == u"1e13") return NullWithError(RORIRAVEDEV_ERROR_NO_MEMORY);
  if (text == u"17") return AccentedBlock();
  if (text == u"19") return NullWithError(RORIRAVEDEV_ERROR_INVALID);
  if (text == u"1.505") return library(amount, 3, reserved);
  return library(amount, places, reserved);
}

// The shipped library with its wide exports replaced by those above.
const LibraryFunctions &FaultyLibrary() {
  static const LibraryFunctions library = [] {
    LibraryFunctions faulty = roriravedev::host::Library();
    faulty.wide = &FaultyExport;
    faulty.decimalWide = &FaultyDecimalExport;
    return faulty;
  }();
  return library;
}

Speller DoubleSpeller() { return Speller{&FaultyLibrary(), TextWidth::Wide, AmountReading::Double, ""}; }

Speller DecimalSpeller() {
  return Speller{&FaultyLibrary(), TextWidth::Wide, AmountReading::Decimal, ""};
}

struct Outcome {
  std::vector<std::string> sentences;
  std::vector<std::string> messages;
  int status = -1;
};

// Standard output takes `writable` lines; every later write fails, as on a
// full disk or a pipe whose reader has gone.
constexpr std::size_t EveryLine = static_cast<std::size_t>(-1);

Output Capture(Outcome &run, std::size_t writable = EveryLine) {
  return {[&run, writable](std::string_view line, std::string &failure) {
            if (run.sentences.size() == writable) {
              failure = "No space left on device";
              return false;
            }
            run.sentences.emplace_back(line);
            return true;
          },
          [&run](std::string_view line) { run.messages.emplace_back(line); }};
}

// Spells the operands as the command line would bring them.
Outcome SpellArguments(const std::vector<std::string_view> &operands,
                       std::size_t writable = EveryLine, const Speller &speller = DoubleSpeller()) {
  Outcome run;
  run.status = SpellOperands(operands, speller, Capture(run, writable));
  return run;
}

// Spells the input as standard input would bring it, chunk bytes at a time;
// when readable is shorter than the input, the read after its first
// readable bytes fails.
Outcome SpellInput(const std::string &input, std::size_t chunk, std::size_t writable = EveryLine,
                   std::size_t readable = EveryLine, const Speller &speller = DoubleSpeller()) {
  Outcome run;
  std::size_t at = 0;
  const std::size_t end = std::min(readable, input.size());
  const ReadChunk read = [&](char *buffer, std::size_t size, std::string &failure) {
    const std::size_t n = std::min({size, chunk, end - at});
    if (n == 0 && end < input.size()) failure = "Is a directory";
    std::memcpy(buffer, input.data() + at, n);
    at += n;
    return n;
  };
  run.status = SpellLines(read, speller, Capture(run, writable));
  return run;
}

// Each fault of the library, as the command line and as a line of standard
// input meet it: a message, and status 1 even beside bad input; from the
// command line no sentence line, from the input an empty line in its place.
TEST(SpellRun, ALibraryFaultGivesAMessageAndStatus1) {
  const struct {
    std::vector<std::string_view> operands;
    AmountReading reading;
    std::string message;
  } faults[] = {
      {{"13", "0"}, AmountReading::Double, "the library could not allocate the sentence"},
      {{"17"}, AmountReading::Double, "the library's sentence is not ASCII"},
      {{"13", "0"}, AmountReading::Decimal, "the library could not allocate the sentence"},
      {{"17"}, AmountReading::Decimal, "the library's sentence is not ASCII"},
      {{"1e13"}, AmountReading::Decimal, "the library could not allocate the sentence"},
  };
  for (const auto &fault : faults) {
    std::string line(fault.operands[0]);
    if (fault.operands.size() == 2) line += " " + std::string(fault.operands[1]);
    const bool decimal = fault.reading == AmountReading::Decimal;
    const Speller speller = decimal ? DecimalSpeller() : DoubleSpeller();

    const Outcome operands = SpellArguments(fault.operands, EveryLine, speller);
    EXPECT_TRUE(operands.sentences.empty()) << line;
    EXPECT_EQ(operands.messages, (std::vector<std::string>{"spell: " + fault.message})) << line;
    EXPECT_EQ(operands.status, NoSentence) << line;

    const Outcome lines =
        SpellInput("5 0\n" + line + "\nx\n7 0\n", 1 << 16, EveryLine, EveryLine, speller);
    EXPECT_EQ(lines.sentences, (std::vector<std::string>{"five", "", "", "seven"})) << line;
    const std::string bad = decimal ? "not an amount" : "not a number";
    EXPECT_EQ(lines.messages, (std::vector<std::string>{"spell: line 2: " + fault.message,
                                                        "spell: line 3: \"x\": " + bad}))
        << line;
    EXPECT_EQ(lines.status, NoSentence) << line << ": a library fault outweighs bad input";
  }
}

// A refusal of the decimal exports, as the command line and as a line of
// standard input meet it: bad input, status 2, the argument or line quoted
// with the library's explanation (or "refused by the library" when it gives
// none), from the command line no sentence line, from the input an empty
// line.
TEST(SpellRun, ARefusalOfTheLibraryIsBadInputWithItsReason) {
  const std::string fortyDigits(40, '9');
  const struct {
    std::vector<std::string_view> operands;
    std::size_t argument;  // the one that the message quotes, from 0
    std::string reason;
  } refusals[] = {
      {{"19", "0"}, 0, "refused by the library"},
      {{"12a"}, 0, "not an amount"},
      {{"1.5051"}, 0, "3 decimals for 2 places"},
      {{"1.50501", "3"}, 0, "5 decimals for 3 places"},
      {{fortyDigits}, 0, "more than 39 digits"},
      {{"5", "11"}, 1, "places above 10"},
      {{"x", "11"}, 0, "not an amount"},
  };
  for (const auto &refusal : refusals) {
    std::string line(refusal.operands[0]);
    if (refusal.operands.size() == 2) line += " " + std::string(refusal.operands[1]);
    const std::string quoted = "\"" + std::string(refusal.operands[refusal.argument]) + "\"";

    const Outcome operands = SpellArguments(refusal.operands, EveryLine, DecimalSpeller());
    EXPECT_TRUE(operands.sentences.empty()) << line;
    EXPECT_EQ(operands.messages,
              (std::vector<std::string>{"spell: argument " + std::to_string(refusal.argument + 1) +
                                        ": " + quoted + ": " + refusal.reason}))
        << line;
    EXPECT_EQ(operands.status, BadInput) << line;

    const Outcome lines =
        SpellInput("5 0\n" + line + "\n7 0\n", 1 << 16, EveryLine, EveryLine, DecimalSpeller());
    EXPECT_EQ(lines.sentences, (std::vector<std::string>{"five", "", "seven"})) << line;
    EXPECT_EQ(lines.messages,
              (std::vector<std::string>{"spell: line 2: \"" + line + "\": " + refusal.reason}))
        << line;
    EXPECT_EQ(lines.status, BadInput) << line;
  }
}

// In the order of the reasons: the amount's text, then the places as spell
// reads them, then the places against the amount's digits; the argument
// that the message quotes, from 0.
const struct {
  std::string line;
  std::size_t argument;
  std::string reason;
} ReasonRows[] = {
    {"1.505 2", 0, "3 decimals for 2 places"},
    {"1.5050007 2", 0, "3 decimals for 2 places"},
    {"1.505x 2", 0, "3 decimals for 2 places"},
    {"1.505x 3", 0, "not an amount"},
    {"1.505x 11", 0, "not an amount"},
    {"1.505x x", 0, "not an amount"},
    {"1.5 0", 0, "1 decimal for 0 places"},
    {"1.25 1", 0, "2 decimals for 1 place"},
    {"0.00000000001 10", 0, "11 decimals for 10 places"},
    {"1 11", 1, "places above 10"},
    {"1 -1", 1, "places above 10"},
    {"1 4294967295", 1, "places above 10"},
    {"1.505 11", 1, "places above 10"},
    {"1 x", 1, "places must be a whole number from -2147483648 to 4294967295"},
    {"1.505 x", 1, "places must be a whole number from -2147483648 to 4294967295"},
    {std::string(40, '9'), 0, "more than 39 digits"},
    {std::string(40, '9') + " 11", 0, "more than 39 digits"},
    {std::string(40, '9') + " x", 0, "more than 39 digits"},
    {"1e3", 0, "not an amount"},
    {"1e3 11", 0, "not an amount"},
    {"1e3 x", 0, "not an amount"},
    {"- 2", 0, "not an amount"},
};

// Each reason as the command line and as a line of standard input give it,
// with the shipped library's exports.
TEST(SpellRun, EachReasonInItsOrder) {
  const Speller shipped{&roriravedev::host::Library(), TextWidth::Wide, AmountReading::Decimal, ""};
  for (const auto &row : ReasonRows) {
    const std::size_t space = row.line.find(' ');
    const std::string amount = row.line.substr(0, space);
    const std::string places = space == std::string::npos ? "" : row.line.substr(space + 1);
    std::vector<std::string_view> operands{amount};
    if (!places.empty()) operands.push_back(places);
    const Outcome arguments = SpellArguments(operands, EveryLine, shipped);
    const std::string quoted = "\"" + std::string(operands[row.argument]) + "\"";
    EXPECT_EQ(arguments.messages,
              (std::vector<std::string>{"spell: argument " + std::to_string(row.argument + 1) +
                                        ": " + quoted + ": " + row.reason}));
    const Outcome lines = SpellInput(row.line + "\n", 1 << 16, EveryLine, EveryLine, shipped);
    EXPECT_EQ(lines.messages,
              (std::vector<std::string>{"spell: line 1: \"" + row.line + "\": " + row.reason}));
  }
}

// What the library spells is printed as it is: spell holds it to no
// reading of its own, so "1.505", which the library refuses for 2 places,
// comes out as the faulty library spelled it.
TEST(SpellRun, TheLibrarysSentenceIsPrintedAsItIs) {
  const Outcome operands = SpellArguments({"1.505"}, EveryLine, DecimalSpeller());
  EXPECT_EQ(operands.sentences, (std::vector<std::string>{"one and 505 / 1000"}));
  EXPECT_TRUE(operands.messages.empty());
  EXPECT_EQ(operands.status, AllSpelled);
}

// The first line that cannot be written ends the run at once, from the
// command line as from standard input: nothing after it is spelled, and the
// status says so whatever came before.
TEST(SpellRun, AFailedWriteEndsTheRunWithAMessageAndStatus4) {
  const std::string cannotWrite = "spell: cannot write the output: No space left on device";
  const Outcome operands = SpellArguments({"5", "0"}, 0);
  EXPECT_EQ(operands.messages, (std::vector<std::string>{cannotWrite}));
  EXPECT_EQ(operands.status, CannotReadOrWrite);

  const std::string input = "x\n5 0\n6 0\n7 0\n8 0\n";
  for (std::size_t writable : {0, 1, 3}) {
    const Outcome lines = SpellInput(input, 3, writable);
    EXPECT_EQ(lines.sentences.size(), writable);
    EXPECT_EQ(lines.messages,
              (std::vector<std::string>{"spell: line 1: \"x\": not a number", cannotWrite}))
        << writable << " lines written";
    EXPECT_EQ(lines.status, CannotReadOrWrite) << writable << " lines written";
  }
}

// Lines that arrive in pieces, and lines longer than a read, are the same
// lines: the longest line that is read (MaxLineLength bytes, an amount of
// thousands of digits), alone and with a CR; lines a byte longer, with and
// without a CR, or with a CR where the longest line would end; a line of
// 200000 bytes; a bad line, CR LF endings and a last line without its
// newline. A line too long is bad input, answered with an empty line, and
// the lines after it are answered.
TEST(SpellLines, LinesDoNotDependOnHowTheInputArrives) {
  const std::string longest = "0." + std::string(MaxLineLength - 4, '3') + " 2";
  const std::string longer = "0." + std::string(MaxLineLength - 3, '3') + " 2";
  const std::string input = "1 0\r\n" + longest + "\n" + longest + "\r\n" + longer + "\n" +
                            longer + "\r\n" + longest + "\rx\n" + std::string(200000, '9') +
                            " 0\nx 0\n13\n2.5 1";
  const std::string thirds = "zero and 33 / 100";
  const Outcome whole = SpellInput(input, input.size());
  EXPECT_EQ(whole.sentences, (std::vector<std::string>{"one", thirds, thirds, "", "", "", "",
                                                       "", "", "two and 5 / 10"}));
  EXPECT_EQ(whole.messages,
            (std::vector<std::string>{
                "spell: line 4: too long", "spell: line 5: too long", "spell: line 6: too long",
                "spell: line 7: too long", "spell: line 8: \"x 0\": not a number",
                "spell: line 9: the library could not allocate the sentence"}));
  EXPECT_EQ(whole.status, NoSentence);
  for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7},
                            MaxLineLength, MaxLineLength + 1, std::size_t{65536}}) {
    const Outcome pieces = SpellInput(input, chunk);
    EXPECT_EQ(pieces.sentences, whole.sentences) << chunk << " bytes at a time";
    EXPECT_EQ(pieces.messages, whole.messages) << chunk << " bytes at a time";
    EXPECT_EQ(pieces.status, whole.status) << chunk << " bytes at a time";
  }
}

// A failed read: every whole line before it is answered; the line that it
// cut short is not one and gets no answer.
TEST(SpellLines, AFailedReadIsReportedAfterTheLinesBeforeIt) {
  const std::string input = "5 0\n13 0\n7 0\n12345 0\n";
  const std::size_t cut = input.find("345");
  for (std::size_t chunk : {1, 4, 4096}) {
    const Outcome run = SpellInput(input, chunk, EveryLine, cut);
    EXPECT_EQ(run.sentences, (std::vector<std::string>{"five", "", "seven"})) << chunk;
    EXPECT_EQ(run.messages, (std::vector<std::string>{
                                "spell: line 2: the library could not allocate the sentence",
                                "spell: cannot read the input: Is a directory"}))
        << chunk;
    EXPECT_EQ(run.status, CannotReadOrWrite) << chunk;
  }
  const Outcome nothing = SpellInput(input, 4096, EveryLine, 0);
  EXPECT_TRUE(nothing.sentences.empty());
  EXPECT_EQ(nothing.status, CannotReadOrWrite);
}

TEST(PrintLines, TheTextOnceWithItsLastNewlineOrAMessageAndStatus4) {
  Outcome run;
  EXPECT_EQ(PrintLines("usage: one\ntwo\n", Capture(run)), AllSpelled);
  EXPECT_EQ(run.sentences, (std::vector<std::string>{"usage: one\ntwo"}));
  Outcome failed;
  EXPECT_EQ(PrintLines("usage\n", Capture(failed, 0)), CannotReadOrWrite);
  EXPECT_EQ(failed.messages,
            (std::vector<std::string>{"spell: cannot write the output: No space left on device"}));
}

}  // namespace
}  // namespace spell
