// spell's reason finder for the decimal exports: a table of texts and what
// it finds in them, a table of requests and the reasons that spell gives
// for them, and its verdict against the library's over generated texts, at
// every places from 0 to 12, through both decimal exports, so that its
// reasons are for the texts that the library refuses.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "amount_text.h"
#include "library.h"
#include "test_size.h"
#include "text_encodings.h"

namespace spell {
namespace {

constexpr DecimalVerdict Amount = DecimalVerdict::Amount;
constexpr DecimalVerdict NotAnAmount = DecimalVerdict::NotAnAmount;
constexpr DecimalVerdict TooManyDigits = DecimalVerdict::TooManyDigits;
constexpr DecimalVerdict PastPlaces = DecimalVerdict::DigitPastPlaces;

struct TextRow {
  std::string text;
  std::size_t places;
  DecimalVerdict verdict;
  std::size_t refusedDecimal;  // of PastPlaces
};

const std::string Nines39(39, '9');

const TextRow TextRows[] = {
    {"0", 0, Amount, 0},
    {"12", 0, Amount, 0},
    {"12.", 0, Amount, 0},
    {".5", 1, Amount, 0},
    {"0012.50", 1, Amount, 0},
    {"+7", 0, Amount, 0},
    {"-0.00", 0, Amount, 0},
    {"-.5", 10, Amount, 0},
    {"1.505", 3, Amount, 0},
    {"1.50500", 3, Amount, 0},
    {"0.0000000001", 10, Amount, 0},
    {"100.001000", AnyPlaces, Amount, 0},
    {Nines39, 0, Amount, 0},
    {"000" + Nines39 + ".990", 2, Amount, 0},
    {"0." + std::string(5000, '0') + "7", AnyPlaces, Amount, 0},
    // Refused where the text becomes refused, whatever follows: the first
    // digit other than 0 past the places, the 40th significant digit.
    {"1.505", 2, PastPlaces, 3},
    {"1.50500", 2, PastPlaces, 3},
    {"1.5050007", 2, PastPlaces, 3},
    {"1.505x", 2, PastPlaces, 3},
    {"1.505.", 2, PastPlaces, 3},
    {"1.5", 0, PastPlaces, 1},
    {"1.0000007", 2, PastPlaces, 7},
    {"0." + std::string(5000, '0') + "7", 10, PastPlaces, 5001},
    {"-1" + std::string(39, '0'), 2, TooManyDigits, 0},
    {"1" + std::string(39, '0') + ".5x", 2, TooManyDigits, 0},
    {"1" + std::string(39, '0') + "x", 2, TooManyDigits, 0},
    {"1.505x", 3, NotAnAmount, 0},
    // Not amounts: no digit, a second point or sign, anything outside the
    // grammar, spaces, and look-alikes outside ASCII (in UTF-8).
    {"", 2, NotAnAmount, 0},
    {".", 2, NotAnAmount, 0},
    {"-", 2, NotAnAmount, 0},
    {"+.", 2, NotAnAmount, 0},
    {"1.2.3", 2, NotAnAmount, 0},
    {"+-1", 2, NotAnAmount, 0},
    {"--1", 2, NotAnAmount, 0},
    {"1-", 2, NotAnAmount, 0},
    {" 12", 2, NotAnAmount, 0},
    {"12 ", 2, NotAnAmount, 0},
    {"1e3", 2, NotAnAmount, 0},
    {"1,234.56", 2, NotAnAmount, 0},
    {"0x10", 2, NotAnAmount, 0},
    {"inf", 2, NotAnAmount, 0},
    {"nan", 2, NotAnAmount, 0},
    {"1_000", 2, NotAnAmount, 0},
    {std::string("12\0", 3), 2, NotAnAmount, 0},
    {"\xEF\xBC\x91\xEF\xBC\x92", 2, NotAnAmount, 0},  // fullwidth digits
    {"\xE2\x88\x92" "5", 2, NotAnAmount, 0},          // the minus sign
    {"5\xC2\xB2", 2, NotAnAmount, 0},                 // a superscript two
};

TEST(ReadDecimalText, WhatTheTextIsForItsPlaces) {
  for (const TextRow &row : TextRows) {
    const DecimalText read = ReadDecimalText(row.text, row.places);
    EXPECT_EQ(read.verdict, row.verdict) << '"' << row.text << "\" places " << row.places;
    if (row.verdict == PastPlaces) {
      EXPECT_EQ(read.refusedDecimal, row.refusedDecimal) << row.text;
    }
  }
}

struct RequestRow {
  std::string line;
  std::string reason;  // empty for a request that the library spells
};

// The reason that spell gives for a request: its reading's problem, or for
// a request that it hands to the library, the finder's reason for a refusal
// (empty when it sees none: a text that the library takes).
std::string ReasonFor(Problem problem, const Request &request) {
  if (problem == Problem::None) problem = RefusalReason(request);
  return problem == Problem::Refused ? "" : ProblemText(problem, request);
}

// Whether spell reads the request without asking the library: only when the
// places cannot be read.
bool UnreadablePlaces(const std::string &line) {
  return line.size() > 2 && line.compare(line.size() - 2, 2, " x") == 0;
}

// In the order of the reasons: the amount's text, then the places as spell
// reads them, then the places against the amount's digits.
const RequestRow RequestRows[] = {
    {"1.505 3", ""},
    {"1.50", ""},
    {"1.500000 2", ""},
    {"0.000 0", ""},
    {Nines39 + ".0000000001 10", ""},
    {"1.505 2", "3 decimals for 2 places"},
    {"1.505", "3 decimals for 2 places"},
    {"1.5050007 2", "3 decimals for 2 places"},
    {"1.505x 2", "3 decimals for 2 places"},
    {"1.505x 3", "not an amount"},
    {"1.505x 11", "not an amount"},
    {"1.505x x", "not an amount"},
    {"1.5 0", "1 decimal for 0 places"},
    {"1.25 1", "2 decimals for 1 place"},
    {"0.00000000001 10", "11 decimals for 10 places"},
    {"1 11", "places above 10"},
    {"1 -1", "places above 10"},
    {"1 4294967295", "places above 10"},
    {"1.505 11", "places above 10"},
    {"1 x", "places must be a whole number from -2147483648 to 4294967295"},
    {"1.505 x", "places must be a whole number from -2147483648 to 4294967295"},
    {"9" + Nines39, "more than 39 digits"},
    {"9" + Nines39 + " 11", "more than 39 digits"},
    {"9" + Nines39 + " x", "more than 39 digits"},
    {"1e3", "not an amount"},
    {"1e3 11", "not an amount"},
    {"1e3 x", "not an amount"},
    {"- 2", "not an amount"},
};

TEST(ReadLineRequest, DecimalTextAndTheReasonForEachRefusal) {
  for (const RequestRow &row : RequestRows) {
    Request request;
    const Problem problem = ReadLineRequest(row.line, AmountReading::Decimal, request);
    EXPECT_EQ(ReasonFor(problem, request), row.reason) << row.line;
    EXPECT_EQ(problem == Problem::None, !UnreadablePlaces(row.line)) << row.line;
    EXPECT_EQ(request.text, row.line.substr(0, row.line.find(' '))) << row.line;
  }
}

// The same requests as arguments: the same reasons, the places' problems
// told apart for the message about the second argument.
TEST(ReadArgumentsRequest, TheSameReasonsAsForALine) {
  for (const RequestRow &row : RequestRows) {
    const std::size_t space = row.line.find(' ');
    const std::string amount = " " + row.line.substr(0, space) + "\t";
    std::vector<std::string_view> operands{amount};
    const std::string places = space == std::string::npos ? "" : row.line.substr(space + 1);
    if (!places.empty()) operands.push_back(places);
    Request request;
    Problem problem = ReadArgumentsRequest(operands, AmountReading::Decimal, request);
    EXPECT_EQ(ReasonFor(problem, request), row.reason) << row.line;
    if (problem == Problem::None) problem = RefusalReason(request);
    EXPECT_EQ(IsPlacesProblem(problem), row.reason.substr(0, 6) == "places") << row.line;
    EXPECT_EQ(request.text, row.line.substr(0, space)) << "without the blanks: " << row.line;
  }
}

// Texts in and around the grammar from a seeded generator: signs, digits
// (long runs of them, leading and trailing zeros among them), points, and
// now and then a character from outside the grammar.
class DecimalTexts {
 public:
  explicit DecimalTexts(std::uint64_t seed) : random_(seed) {}

  std::string Next() {
    std::string text;
    if (Below(4) == 0) text += "+-"[Below(2)];
    text += Digits();
    if (Below(3) != 0) text += '.';
    text += Digits();
    if (Below(8) == 0) text.insert(Below(text.size() + 1), 1, " .+-e,x0\xEF\xBC\x91"[Below(11)]);
    return text;
  }

 private:
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }

  std::string Digits() {
    switch (Below(6)) {
      case 0: return "";
      case 1: return std::string(Below(45), '0') + std::string(Below(4), '9');
      case 2: return std::string(1 + Below(3), '1') + std::string(Below(14), '0');
      default: {
        std::string digits;
        for (std::size_t n = Below(44); n > 0; --n) digits += static_cast<char>('0' + Below(10));
        return digits;
      }
    }
  }

  std::mt19937_64 random_;
};

TEST(ReadDecimalText, AgreesWithTheLibraryOnGeneratedTexts) {
  const auto narrow = roriravedev::host::Library().decimalNarrow;
  const auto wide = roriravedev::host::Library().decimalWide;
  DecimalTexts texts(20260418);
  const std::size_t count = roriravedev::test::Scaled(200000);
  std::size_t taken = 0, wrong = 0;
  for (std::size_t i = 0; i < count && wrong < 10; ++i) {
    const std::string text = texts.Next();
    const auto places = static_cast<roriravedev_uint>(i % 13);
    const bool expected = places <= MaxDecimalPlaces &&
                          ReadDecimalText(text, places).verdict == DecimalVerdict::Amount;
    const std::u16string wideText = Utf16Of(text);
    const roriravedev_block blocks[] = {
        narrow(text.c_str(), places, 0),
        wide(reinterpret_cast<const roriravedev_utf16 *>(wideText.c_str()), places, 0)};
    for (roriravedev_block block : blocks) {
      if ((block != nullptr) != expected) {
        ++wrong;
        ADD_FAILURE() << '"' << text << "\" with " << places << " places: spell's check "
                      << (expected ? "takes" : "refuses") << " it, the library does not";
      }
      if (block != nullptr) GlobalFree(block);
    }
    taken += expected ? 1 : 0;
  }
  // Both verdicts are met often enough to mean something.
  EXPECT_GT(taken, count / 10);
  EXPECT_LT(taken, count - count / 10);
}

}  // namespace
}  // namespace spell
