// A plain transcription of the double arithmetic that defines the sentence:
// the split with floor, pow and fmod, the group loop with fmod, floor and
// the constant 0.001, the fraction digits of a fixed-point conversion, each
// operation a double operation as written. The words come from the plain
// speller, never from the library.
#ifndef RORIRAVEDEV_TESTS_DOUBLE_ARITHMETIC_H
#define RORIRAVEDEV_TESTS_DOUBLE_ARITHMETIC_H

#include <cstdint>
#include <string>
#include <vector>

namespace roriravedev::test {

constexpr std::uint32_t ReferenceMaxPlaces = 10;
constexpr std::uint32_t ReferenceMaxGroups = 13;

struct ReferenceParts {
  double wholePart;
  double fractionValue;
};

// The split of a non-negative amount (or a NaN) at `places` (at most 10).
ReferenceParts ReferenceSplit(double value, std::uint32_t places);

// The group numbers of a whole part, the least significant first.
std::vector<std::uint32_t> ReferenceGroups(double wholePart);

// The fraction digits: `places` times "x" for 0, else the digits of the
// fixed-point conversion padded on the left with "0".
std::string ReferenceDigits(double fractionValue, std::uint32_t places);

// The sentence for any amount and any count of places.
std::string ReferenceSentence(double value, std::uint32_t places);

}  // namespace roriravedev::test

#endif
