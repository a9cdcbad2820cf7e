// The plain speller's sentence for k / 10^places, kept up to date in a
// buffer as k counts up: from one k to the next only the fraction digits
// change, so they are counted up in place, and the whole part's words are
// written again only when the whole part moves on. The buffer holds
// "negative " in front of the sentence, so the sentence of -k is there too.
// An amount can be started from its whole part and fraction too, since a
// whole part of 64 bits times 10^places need not fit 64 bits.
#ifndef RORIRAVEDEV_TESTS_DECIMAL_SENTENCE_H
#define RORIRAVEDEV_TESTS_DECIMAL_SENTENCE_H

#include <cstddef>
#include <cstdint>

namespace roriravedev::test {

struct DecimalSentence {
  static constexpr std::size_t SignLength = 9;  // "negative "
  static constexpr std::size_t Capacity = 320;  // any 64-bit whole part, 10 places

  unsigned places;  // at most 10
  std::uint64_t scale;  // 10^places
  std::uint64_t whole;
  std::uint64_t fraction;
  std::size_t length;     // of the sentence of k, its sign left out
  std::size_t digitsAt;   // where the fraction digits start in `text`
  char text[Capacity];       // "negative ", the sentence, a terminator
  char16_t units[Capacity];  // the same as UTF-16
};

// The sentence of k with `places` places, written afresh.
void StartDecimalSentence(DecimalSentence &sentence, std::uint64_t k, unsigned places);

// The sentence of whole + fraction / 10^places (fraction below 10^places).
void StartSplitSentence(DecimalSentence &sentence, std::uint64_t whole, std::uint64_t fraction,
                        unsigned places);

// From k to k + 1.
void AdvanceDecimalSentence(DecimalSentence &sentence);

// The sentence of the amount k, and of -k ("negative " in front of it,
// except for k = 0: a negative zero spells as zero); `length` of each
// excludes the terminator that follows it.
inline const char *PositiveText(const DecimalSentence &s) { return s.text + s.SignLength; }
inline const char16_t *PositiveUnits(const DecimalSentence &s) {
  return s.units + s.SignLength;
}
inline std::size_t NegatedOffset(const DecimalSentence &s) {
  return s.whole == 0 && s.fraction == 0 ? s.SignLength : 0;
}
inline std::size_t NegatedLength(const DecimalSentence &s) {
  return s.length + s.SignLength - NegatedOffset(s);
}

}  // namespace roriravedev::test

#endif
