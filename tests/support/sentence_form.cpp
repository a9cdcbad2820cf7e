/*
 * Checks that a sentence is well formed for a given amount and count of places, and returns the
 * first thing found wrong or an empty string. SentenceFormError peels off the sign in front, then
 * the fraction phrase at the end, whose length follows from the places; what is left is the whole
 * part. ReadGroups turns those words back into a number through the word tables, where a word's
 * index is its value, and the number is compared with the amount as closely as double rounding
 * allows.
 */
#include "sentence_form.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace roriravedev::test {
namespace {

const char *const UnitWords[] = {"zero", "one", "two", "three", "four",
                              "five", "six", "seven", "eight", "nine"};
const char *const Teens[] = {"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                              "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char *const Tens[] = {nullptr, nullptr, "twenty",  "thirty", "forty",
                             "fifty", "sixty", "seventy", "eighty", "ninety"};
const char *const Scales[] = {nullptr,       "thousand",    "million",    "billion",
                               "trillion",    "quadrillion", "quintillion", "sextillion",
                               "septillion",  "octillion",   "nonillion",  "decillion",
                               "zillion"};
constexpr int GroupCount = 13;

int IndexOf(const char *const *words, int count, const std::string &token) {
  for (int i = 0; i < count; ++i)
    if (words[i] != nullptr && token == words[i]) return i;
  return -1;
}

// 1 to 99 from one token: "seven", "fifteen", "forty", "forty-two".
int TensAndUnits(const std::string &token) {
  // Index 0, "zero", is not taken: it falls through the other tables to -1, and "forty-zero" is
  // refused likewise.
  int u = IndexOf(UnitWords, 10, token);
  if (u >= 1) return u;
  int teen = IndexOf(Teens, 10, token);
  if (teen >= 0) return 10 + teen;
  const std::size_t hyphen = token.find('-');
  const int t = IndexOf(Tens, 10, token.substr(0, hyphen));
  if (t < 0) return -1;
  if (hyphen == std::string::npos) return 10 * t;
  u = IndexOf(UnitWords, 10, token.substr(hyphen + 1));
  return u >= 1 ? 10 * t + u : -1;
}

std::vector<std::string> Tokens(const std::string &words, bool *wellSpaced) {
  std::vector<std::string> tokens;
  std::size_t start = 0;
  *wellSpaced = true;
  for (;;) {
    const std::size_t space = words.find(' ', start);
    // With no further space the count still runs past the end, so substr takes the rest. Empty
    // input gives one empty token and so counts as badly spaced.
    tokens.push_back(words.substr(start, space - start));
    if (tokens.back().empty()) *wellSpaced = false;
    if (space == std::string::npos) return tokens;
    start = space + 1;
  }
}

struct Whole {
  int groups = 0;
  bool fitsIn64 = true;
  std::uint64_t value = 0;  // when it fits
};

// Reads the non-empty, non-"zero" words of a whole part; empty on success.
std::string ReadGroups(const std::string &words, Whole *whole) {
  bool wellSpaced;
  const std::vector<std::string> tokens = Tokens(words, &wellSpaced);
  if (!wellSpaced) return "an empty word or a stray space in \"" + words + "\"";
  std::uint64_t groupValues[GroupCount] = {};
  int lastScale = GroupCount;
  std::size_t i = 0;
  while (i < tokens.size()) {
    int group = 0;
    const int h = IndexOf(UnitWords, 10, tokens[i]);
    // A unit word counts as hundreds only if "hundred" follows; otherwise the same token is read
    // again below as the group's rest.
    if (h >= 1 && i + 1 < tokens.size() && tokens[i + 1] == "hundred") {
      group = 100 * h;
      i += 2;
    }
    if (i < tokens.size()) {
      const int rest = TensAndUnits(tokens[i]);
      if (rest > 0) {
        group += rest;
        ++i;
      }
    }
    if (group == 0) return "no group at \"" + (i < tokens.size() ? tokens[i] : "") + "\"";
    int scale = 0;
    if (i < tokens.size()) {
      scale = IndexOf(Scales, GroupCount, tokens[i]);
      if (scale < 1) return "\"" + tokens[i] + "\" is no scale word";
      ++i;
    }
    // Scales must fall strictly, so a repeated one is refused as well. A skipped one keeps the
    // value 0, as in "one million five", 1000005.
    if (scale >= lastScale) return "scale words out of order";
    lastScale = scale;
    groupValues[scale] = static_cast<std::uint64_t>(group);
    if (whole->groups == 0) whole->groups = scale + 1;
  }
  for (int g = whole->groups; g-- > 0;) {
    // Tests before multiplying whether value * 1000 + group would pass the 64-bit maximum. Once
    // false, fitsIn64 stays false, and the wrapped value must not be used.
    if (whole->value > (UINT64_MAX - groupValues[g]) / 1000) whole->fitsIn64 = false;
    whole->value = whole->value * 1000 + groupValues[g];
  }
  return "";
}

}  // namespace

std::string SentenceFormError(const std::string &sentence, double value, std::uint32_t places) {
  const std::uint32_t p = places > 10 ? 10 : places;
  // strchr also finds the terminator, so a zero byte needs its own test.
  for (char c : sentence)
    if (!(std::strchr("abcdefghijklmnopqrstuvwxyz0123456789 -/", c) != nullptr && c != 0))
      return "a character outside the vocabulary";

  // Sign.
  std::string rest = sentence;
  const bool signed_ = rest.compare(0, 9, "negative ") == 0;
  if (signed_) rest.erase(0, 9);

  // Fraction phrase: " and ", p digits or p "x", " / 1", p zeros.
  std::string digits;
  if (p > 0) {
    // For p = 2 this is 5 + 2 + 4 + 2 = 13, the length of " and 45 / 100". The size test that
    // follows keeps the subtractions from wrapping.
    const std::size_t length = 5 + p + 4 + p;
    if (rest.size() < length) return "too short for its fraction phrase";
    const std::string phrase = rest.substr(rest.size() - length);
    rest.erase(rest.size() - length);
    if (phrase.compare(0, 5, " and ") != 0) return "no \" and \" opening the fraction phrase";
    digits = phrase.substr(5, p);
    if (phrase.substr(5 + p) != " / 1" + std::string(p, '0')) return "wrong denominator";
    const bool placeholders = digits == std::string(p, 'x');
    if (!placeholders) {
      if (digits.find_first_not_of("0123456789") != std::string::npos)
        return "fraction digits \"" + digits + "\"";
      if (digits == std::string(p, '0')) return "a zero fraction not written as x";
    }
  }
  // The first character is enough, since by now the digits are all x or all decimal.
  const bool zeroFraction = p == 0 || digits[0] == 'x';

  // Whole part.
  const bool negativeAmount = !(value >= 0);
  const double magnitude = std::fabs(value);
  if (std::isnan(value)) {
    if (rest != "zero" || signed_ != (p > 0) || !zeroFraction)
      return "a NaN is \"zero\" (\"negative zero\" before a fraction) with x digits";
    return "";
  }
  if (std::isinf(value)) {
    if (!rest.empty() || signed_ != negativeAmount || !zeroFraction)
      return "an infinity spells its sign and x digits only";
    return "";
  }
  if (rest == "zero") {
    // An amount can round to zero and keep its sign, but only in front of a fraction: -0.001 is
    // "negative zero and xx / 100" at 2 places and plain "zero" at 0.
    if (signed_ != (negativeAmount && p > 0)) return "wrong sign before zero";
    if (magnitude >= 1) return "zero for an amount of 1 or more";
    return "";
  }
  if (signed_ != negativeAmount) return "wrong sign";
  // From 2^62 up the double loop decides the groups; its thirteen lowest
  // may in principle all be empty.
  if (rest.empty() && magnitude >= 0x1p62) return "";
  Whole whole;
  const std::string error = ReadGroups(rest, &whole);
  if (!error.empty()) return error;

  if (magnitude < 0x1p62 && std::floor(magnitude) == magnitude) {
    if (!zeroFraction) return "fraction digits for a whole amount";
    if (!whole.fitsIn64 || whole.value != static_cast<std::uint64_t>(magnitude))
      return "not the whole amount's digits";
  } else if (magnitude * std::pow(10.0, p) < 0x1p52) {
    // The scaled amount is exact to well within a unit here, so the rounding
    // gives the amount's own whole part, or the next one with a zero fraction.
    const auto below = static_cast<std::uint64_t>(magnitude);
    // 2.999 at 2 places has below = 2 and rounds to 3 with x digits, so 2 and 3 both pass here,
    // and the next test refuses a 3 with other digits.
    if (!whole.fitsIn64 || (whole.value != below && whole.value != below + 1))
      return "a whole part neither the amount's own nor the next";
    if (whole.value == below + 1 && !zeroFraction) return "a carry with fraction digits";
  } else if (magnitude < 0x1p52) {
    // Above, the scaled amount itself is rounded: a unit either way.
    const auto below = static_cast<std::uint64_t>(magnitude);
    // Adding 1 on the left, rather than taking it from below, avoids a wrap when below is 0.
    if (!whole.fitsIn64 || whole.value + 1 < below || whole.value > below + 1)
      return "a whole part more than a unit from the amount's";
  }
  // Amounts of 2^62 and more arrive here with only the form and order of their words checked.
  return "";
}

}  // namespace roriravedev::test
