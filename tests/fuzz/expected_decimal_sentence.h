// The fuzz target's own reading of an amount text, apart from the engine:
// the text split at its sign and its point and each piece checked as a
// whole, then spelled by the plain speller of digit strings.
#ifndef RORIRAVEDEV_TESTS_FUZZ_EXPECTED_DECIMAL_SENTENCE_H
#define RORIRAVEDEV_TESTS_FUZZ_EXPECTED_DECIMAL_SENTENCE_H

#include <cstdint>
#include <string>

namespace roriravedev::test {

// True, with the sentence that the decimal exports must give, when `text`
// (its units up to the terminator, which it does not hold) is an amount for
// `places` and `reserved` is 0: an optional "+" or "-", then the digits "0"
// to "9" with at most one ".", at least one digit in all, at most 39 before
// the point once leading zeros are dropped, those after the point past
// `places` all "0", and places at most 10. False when the exports must
// refuse the call.
bool ExpectedDecimalSentence(const std::u16string &text, std::uint32_t places,
                             std::uint32_t reserved, std::string &sentence);

}  // namespace roriravedev::test

#endif
