// The documented form of a sentence, read back independently of the engine:
// the sign, the whole part in words ("zero", or groups of one to three
// digits each with its scale word, most significant first, at most thirteen)
// and the fraction phrase with exactly min(places, 10) digit characters over
// its denominator. Used by the fuzz target and by the tests of both builds.
#ifndef RORIRAVEDEV_TESTS_SENTENCE_FORM_H
#define RORIRAVEDEV_TESTS_SENTENCE_FORM_H

#include <cstdint>
#include <string>

namespace roriravedev::test {

// Empty when `sentence` is the form that (value, places) must give;
// otherwise what is wrong with it. Beyond the form it checks what can be
// known without doing the arithmetic again: the sign; NaN as negative zero
// (places above 0) or zero; an infinity's bare phrase; below 2^62 a whole
// amount's exact digits; where the scaled amount is exact, a whole part that
// is the amount's own or, with a zero fraction, the next one.
std::string SentenceFormError(const std::string &sentence, double value, std::uint32_t places);

}  // namespace roriravedev::test

#endif
