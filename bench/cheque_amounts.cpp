#include "cheque_amounts.h"

#include <array>
#include <cctype>
#include <sstream>

#include "error_value.h"
#include "library.h"

namespace roriravedev::bench {
namespace {

using Utf16Text = std::basic_string<roriravedev_utf16>;
using Words = std::vector<std::string>;

std::string AsciiOf(const std::u16string &text) { return std::string(text.begin(), text.end()); }

Words SplitAtSpaces(const std::string &text) {
  Words words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The block's text, the block freed; "<null>" for none.
std::string TakeText(roriravedev_block block) {
  if (block == nullptr) return "<null>";
  const Utf16Text text(static_cast<const roriravedev_utf16 *>(GlobalLock(block)));
  GlobalUnlock(block);
  GlobalFree(block);
  return std::string(text.begin(), text.end());
}

// The words of 1 to 999 with British "and": the decimal export's words of
// the number, "and" after "hundred" when more follow; built on first use.
const Words &BritishGroupWords(unsigned n) {
  static const std::array<Words, 1000> groups = [] {
    std::array<Words, 1000> all;
    for (unsigned i = 1; i < 1000; ++i) {
      const std::string digits = std::to_string(i);
      const Utf16Text text(digits.begin(), digits.end());
      Words words = SplitAtSpaces(TakeText(host::Library().decimalWide(text.c_str(), 0, 0)));
      if (words.size() > 2 && words[1] == "hundred") words.insert(words.begin() + 2, "and");
      all[i] = words;
    }
    return all;
  }();
  return groups[n];
}

// The words of a whole number above 0 in Indian groups with British "and":
// the count of crores above the last seven digits, said the same way, and
// "crore"; the lakhs, the thousands, and the last three digits, after
// "and" when they are 1 to 99 of a number of 1000 or more.
void AddIndianWords(std::int64_t n, Words &words) {
  if (n >= 10'000'000) {
    AddIndianWords(n / 10'000'000, words);
    words.push_back("crore");
  }
  const auto low = static_cast<unsigned>(n % 10'000'000);
  const auto add = [&words](unsigned position, const char *scale) {
    if (position == 0) return;
    const Words &group = BritishGroupWords(position);
    words.insert(words.end(), group.begin(), group.end());
    if (*scale != 0) words.push_back(scale);
  };
  add(low / 100'000, "lakh");
  add(low / 1000 % 100, "thousand");
  if (low % 1000 != 0 && low % 1000 < 100 && n >= 1000) words.push_back("and");
  add(low % 1000, "");
}

// The style's words for the amount, in lower case: the whole part's words
// (the sentence's, or reckoned in Indian groups), for 2 places "and" and
// the fraction in figures without its spaces ("56/100"), then the unit,
// singular only for one with no fraction.
Words ChequeWords(const BenchAmount &amount, BenchStyle style) {
  const std::string sentence = AsciiOf(amount.sentence);
  const std::size_t fractionAt = amount.places == 0 ? std::string::npos : sentence.find(" and ");
  Words words = SplitAtSpaces(sentence.substr(0, fractionAt));
  if (style == BenchStyle::Indian && amount.wholePart != 0) {
    words.clear();
    AddIndianWords(amount.wholePart, words);
  }
  const bool one = words.size() == 1 && words[0] == "one";
  if (fractionAt != std::string::npos) {
    words.push_back("and");
    std::string fraction;
    for (char c : sentence.substr(fractionAt + 5))
      if (c != ' ') fraction += c;
    words.push_back(fraction);
  }
  words.push_back(one && fractionAt == std::string::npos ? "dollar" : "dollars");
  return words;
}

// As many whole words on each line as fit with single spaces.
bool FitTypicalLines(const Words &words) {
  const std::size_t lines = sizeof TypicalChequeWidths / sizeof TypicalChequeWidths[0];
  std::size_t line = 0, used = 0;
  for (const std::string &word : words) {
    if (used > 0 && used + 1 + word.size() <= TypicalChequeWidths[line]) {
      used += 1 + word.size();
      continue;
    }
    if (used > 0 && ++line == lines) return false;
    if (word.size() > TypicalChequeWidths[line]) return false;
    used = word.size();
  }
  return true;
}

std::vector<BenchAmount> FittingAmounts(BenchStyle style) {
  std::vector<BenchAmount> amounts;
  for (const BenchAmount &amount : AmountSet())
    if (FitTypicalLines(ChequeWords(amount, style))) amounts.push_back(amount);
  return amounts;
}

// The words of the lines: the fill and CR LF taken out, in lower case.
Words WordsOfLines(const std::string &lines) {
  std::string words;
  for (char c : lines)
    words += c == TypicalChequeFill || c == '\r' || c == '\n'
                 ? ' '
                 : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return SplitAtSpaces(words);
}

// The style's lines of the amount agree with its words, or the fit is
// refused for words that do not fit; empty when they do, else what differs.
std::string StyleDisagreement(const BenchAmount &amount, BenchStyle style) {
  const Words expected = ChequeWords(amount, style);
  const roriravedev_block block =
      host::Library().chequeWide(amount.figures.c_str(), amount.places, ChequeStyleUnicode(style));
  const unsigned long error = host::ErrorValue();
  const std::string lines = TakeText(block);
  const char *const name = style == BenchStyle::Typical ? "typical" : "Indian";
  if (!FitTypicalLines(expected)) {
    if (lines == "<null>" && error == RORIRAVEDEV_ERROR_NO_FIT) return "";
    return std::string("words that do not fit the ") + name + " style give \"" + lines +
           "\", error " + std::to_string(error);
  }
  if (lines == "<null>")
    return std::string("words that fit the ") + name + " style are refused, error " +
           std::to_string(error);
  if (WordsOfLines(lines) != expected) return std::string("the ") + name + " style gives \"" + lines + '"';
  return "";
}

}  // namespace

const roriravedev_utf16 *ChequeStyleUnicode(BenchStyle style) {
  static const Utf16Text typical(TypicalChequeStyle,
                                 TypicalChequeStyle + sizeof TypicalChequeStyle - 1);
  static const Utf16Text indian(IndianChequeStyle, IndianChequeStyle + sizeof IndianChequeStyle - 1);
  return (style == BenchStyle::Typical ? typical : indian).c_str();
}

const std::vector<BenchAmount> &ChequeAmountSet(BenchStyle style) {
  static const std::vector<BenchAmount> typical = FittingAmounts(BenchStyle::Typical);
  static const std::vector<BenchAmount> indian = FittingAmounts(BenchStyle::Indian);
  return style == BenchStyle::Typical ? typical : indian;
}

std::string ChequeDisagreement(const BenchAmount &amount) {
  static const roriravedev_utf16 emptyStyle[1] = {0};
  const std::string sentence = AsciiOf(amount.sentence);
  const std::string plain =
      TakeText(host::Library().chequeWide(amount.figures.c_str(), amount.places, emptyStyle));
  if (sentence.empty() || plain != sentence)
    return "the empty style gives \"" + plain + "\", the sentence \"" + sentence + '"';
  const std::string typical = StyleDisagreement(amount, BenchStyle::Typical);
  return typical.empty() ? StyleDisagreement(amount, BenchStyle::Indian) : typical;
}

}  // namespace roriravedev::bench
