#include "cheque_amounts.h"

#include <cctype>
#include <sstream>

#include "error_value.h"
#include "library.h"

namespace roriravedev::bench {
namespace {

using Utf16Text = std::basic_string<roriravedev_utf16>;

std::string AsciiOf(const std::u16string &text) { return std::string(text.begin(), text.end()); }

std::vector<std::string> SplitAtSpaces(const std::string &text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The typical style's words for the amount, in lower case, from the
// sentence: the whole part's words, for 2 places "and" and the fraction in
// figures without its spaces ("56/100"), then the unit, singular only for
// one with no fraction.
std::vector<std::string> TypicalChequeWords(const BenchAmount &amount) {
  const std::string sentence = AsciiOf(amount.sentence);
  const std::size_t fractionAt = amount.places == 0 ? std::string::npos : sentence.find(" and ");
  std::vector<std::string> words = SplitAtSpaces(sentence.substr(0, fractionAt));
  if (fractionAt != std::string::npos) {
    words.push_back("and");
    std::string fraction;
    for (char c : sentence.substr(fractionAt + 5))
      if (c != ' ') fraction += c;
    words.push_back(fraction);
  }
  words.push_back(words.size() == 1 && words[0] == "one" ? "dollar" : "dollars");
  return words;
}

// As many whole words on each line as fit with single spaces.
bool FitTypicalLines(const std::vector<std::string> &words) {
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

std::vector<BenchAmount> FittingAmounts() {
  std::vector<BenchAmount> amounts;
  for (const BenchAmount &amount : AmountSet())
    if (FitTypicalLines(TypicalChequeWords(amount))) amounts.push_back(amount);
  return amounts;
}

// The block's text, the block freed; "<null>" for none.
std::string TakeText(roriravedev_block block) {
  if (block == nullptr) return "<null>";
  const Utf16Text text(static_cast<const roriravedev_utf16 *>(GlobalLock(block)));
  GlobalUnlock(block);
  GlobalFree(block);
  return std::string(text.begin(), text.end());
}

// The words of the lines: the fill and CR LF taken out, in lower case.
std::vector<std::string> WordsOfLines(const std::string &lines) {
  std::string words;
  for (char c : lines)
    words += c == TypicalChequeFill || c == '\r' || c == '\n'
                 ? ' '
                 : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return SplitAtSpaces(words);
}

}  // namespace

const roriravedev_utf16 *TypicalChequeStyleUnicode() {
  static const Utf16Text style(TypicalChequeStyle,
                               TypicalChequeStyle + sizeof TypicalChequeStyle - 1);
  return style.c_str();
}

const std::vector<BenchAmount> &ChequeAmountSet() {
  static const std::vector<BenchAmount> amounts = FittingAmounts();
  return amounts;
}

std::string ChequeDisagreement(const BenchAmount &amount) {
  static const roriravedev_utf16 emptyStyle[1] = {0};
  const roriravedev_cheque_unicode_function cheque = host::Library().chequeWide;
  const std::string sentence = AsciiOf(amount.sentence);
  const std::string plain = TakeText(cheque(amount.figures.c_str(), amount.places, emptyStyle));
  if (sentence.empty() || plain != sentence)
    return "the empty style gives \"" + plain + "\", the sentence \"" + sentence + '"';

  const std::vector<std::string> expected = TypicalChequeWords(amount);
  const roriravedev_block block =
      cheque(amount.figures.c_str(), amount.places, TypicalChequeStyleUnicode());
  const unsigned long error = host::ErrorValue();
  const std::string lines = TakeText(block);
  if (!FitTypicalLines(expected)) {
    if (lines == "<null>" && error == RORIRAVEDEV_ERROR_NO_FIT) return "";
    return "words that do not fit give \"" + lines + "\", error " + std::to_string(error);
  }
  if (lines == "<null>") return "words that fit are refused, error " + std::to_string(error);
  if (WordsOfLines(lines) != expected) return "the typical style gives \"" + lines + '"';
  return "";
}

}  // namespace roriravedev::bench
