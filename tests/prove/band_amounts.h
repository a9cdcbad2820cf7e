// What a place in a band holds: the amount passed to the exports and, for
// the bands checked against the exact decimal reading, that reading; for
// the whole parts of 16 to 39 digits, the amount's digits.
#ifndef RORIRAVEDEV_PROVE_BAND_AMOUNTS_H
#define RORIRAVEDEV_PROVE_BAND_AMOUNTS_H

#include <cstdint>
#include <string>

#include "prove_plan.h"

namespace roriravedev::prove {

// 10^n for n from 0 to 19.
std::uint64_t PowerOfTen(std::uint32_t n);

// 1000^n for n from 0 to 6.
std::uint64_t PowerOfThousand(std::uint32_t n);

// A 64-bit mix of the seed and the draw's number, so that any chunk of the
// draws can be made on its own.
std::uint64_t Draw(std::uint64_t seed, std::uint64_t item);

// An amount whose sentence is the exact decimal reading of whole +
// fraction / 10^places.
struct ExactAmount {
  double value;  // as passed to the double exports, the sign left out
  std::uint32_t places;
  std::uint64_t whole;
  std::uint64_t fraction;  // below 10^places
  std::uint32_t decimals;  // of its text: places, or 0 for a whole amount
};

// An amount of a long band, as its digits, the most significant first.
struct DigitAmount {
  std::string whole;     // 16 to 39 digits, no leading zero
  std::string fraction;  // at most places digits, the first after the point first
  std::uint32_t places;
};

// The k of a decimal or random decimal band, an amount of band.decimals
// places.
std::uint64_t DecimalK(const Band &band, std::uint64_t item);

// For a fractions, groups or single groups band.
ExactAmount BandAmount(const Band &band, std::uint64_t item);

// For a long groups, long single groups, long drawn or cheque groups band.
DigitAmount LongAmount(const Band &band, std::uint64_t item);

// How many values the position of a cheque groups band takes: 10^width,
// or fewer for a position that the 39 digits cut short.
std::uint64_t PositionValues(std::uint32_t digitAt, std::uint32_t width);

// The value at the position of a cheque groups band's amount `item`, and
// which time that value comes round (0 for its first amount).
std::uint64_t PositionValue(const Band &band, std::uint64_t item);
std::uint64_t PositionTime(const Band &band, std::uint64_t item);

// How many values the group at `group` takes below `limit`: 1000, or fewer
// for the top group.
std::uint64_t GroupValues(std::uint32_t group, std::uint64_t limit);

// How many whole amounts below `limit` have one non-zero group: 999 in each
// group from the units up, fewer in the top one.
std::uint64_t SingleGroupAmounts(std::uint64_t limit);

}  // namespace roriravedev::prove

#endif
