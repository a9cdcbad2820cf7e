/*
 * Supplies expected sentences as one table of amount, places and exact text. The table is built on
 * the first call of AmountCases, and later calls return the same one. Its texts follow double
 * arithmetic down to single digits, so a row must not be changed to what decimal arithmetic would
 * give.
 */
#include "amount_cases.h"

#include <cmath>
#include <limits>
#include <string>

namespace roriravedev::test {
namespace {

// Its rows expect nothing where the whole part would stand, which leaves " and xx / 100" and,
// after the sign, two spaces in a row.
constexpr double Infinity = std::numeric_limits<double>::infinity();
// With 2 places its rows read "negative zero" for either sign of NaN. NaN is unequal to itself, so
// a row cannot be found by comparing values.
const double NaN = std::nan("");

// The double nearest 10 to the power n, as a host's literal 1e<n> gives it.
double PowerOfTen(int n) { return std::stod("1e" + std::to_string(n)); }

}  // namespace

// A fraction that rounds to nothing is written as x's, one per place: 1.999 at 2 places rounds to
// 200 hundredths, hence "two and xx / 100". Places above 10 count as 10, so 7.5 reads the same at
// 10, 11 and 0xFFFFFFFF. The minus sign goes when 0 places round the value to zero (-0.4), but
// stays at 2 places even for -0.001; -0.0 has no sign in either case.
const std::vector<AmountCase> &AmountCases() {
  // 225179.98 at 10 places is 2251799800000000 units, just under 2^51 = 2251799813685248, and ends
  // in zeros; 264267.78 is past it and ends in 1. 0.49999999999999994 gives "one" because adding
  // 0.5 to it in double arithmetic already makes 1.
  static const std::vector<AmountCase> cases = {
      {0, 0, "zero"},
      {0, 2, "zero and xx / 100"},
      {-0.0, 2, "zero and xx / 100"},
      {-0.0, 0, "zero"},
      {0.4, 0, "zero"},
      {0.5, 0, "one"},
      {2.5, 0, "three"},
      {-2.5, 0, "negative three"},
      {-0.4, 0, "zero"},
      {-0.6, 0, "negative one"},
      {-0.4, 2, "negative zero and 40 / 100"},
      {-0.001, 2, "negative zero and xx / 100"},
      {5, 2, "five and xx / 100"},
      {-5, 2, "negative five and xx / 100"},
      {1.999, 2, "two and xx / 100"},
      {0.05, 2, "zero and 05 / 100"},
      {0.25, 1, "zero and 3 / 10"},
      {12.5, 3, "twelve and 500 / 1000"},
      {123.45, 2, "one hundred twenty-three and 45 / 100"},
      {1234.56, 2, "one thousand two hundred thirty-four and 56 / 100"},
      {-1234.567, 2, "negative one thousand two hundred thirty-four and 57 / 100"},
      {7.5, 11, "seven and 5000000000 / 10000000000"},
      {7.5, 0xFFFFFFFFu, "seven and 5000000000 / 10000000000"},
      {7.5, 10, "seven and 5000000000 / 10000000000"},
      {12, 10, "twelve and xxxxxxxxxx / 10000000000"},
      {0.0000000001, 10, "zero and 0000000001 / 10000000000"},
      {1001, 0, "one thousand one"},
      {21000, 0, "twenty-one thousand"},
      {100100, 0, "one hundred thousand one hundred"},
      {2000000, 0, "two million"},
      {1000000001, 0, "one billion one"},
      {PowerOfTen(12), 0, "one trillion"},
      {PowerOfTen(15), 0, "one quadrillion"},
      {PowerOfTen(18), 0, "one quintillion"},
      {PowerOfTen(21), 0, "one sextillion"},
      {PowerOfTen(24), 0, "one septillion seven hundred eighty-four"},
      {PowerOfTen(27), 0, "one octillion seven hundred eighty-four thousand seventy-two"},
      {PowerOfTen(30), 0,
       "one nonillion seven hundred eighty-four million seventy-two thousand six hundred "
       "fifty-six"},
      {PowerOfTen(33), 0,
       "one decillion seven hundred eighty-four billion seventy-two million six hundred "
       "fifty-six thousand eight hundred sixteen"},
      {PowerOfTen(36), 0,
       "one zillion one hundred twenty-eight quintillion seventy-two quadrillion five hundred "
       "twelve trillion five hundred forty-four billion nine hundred eighty-four million six "
       "hundred eighty-eight thousand nine hundred eighty-four"},
      {PowerOfTen(39), 0,
       "seven hundred eighty-four quadrillion seventy-two trillion six hundred fifty-six "
       "billion eight hundred sixteen million fifty-six thousand one hundred twelve"},
      {999999999999, 0,
       "nine hundred ninety-nine billion nine hundred ninety-nine million nine hundred "
       "ninety-nine thousand nine hundred ninety-nine"},
      // Fewer decimals than places: exact while the value times 10^places
      // is below 2^51, the double arithmetic's digits past that.
      {0.75, 10, "zero and 7500000000 / 10000000000"},
      {12.34, 5, "twelve and 34000 / 100000"},
      {225179.98, 10,
       "two hundred twenty-five thousand one hundred seventy-nine and 9800000000 / "
       "10000000000"},
      {264267.78, 10,
       "two hundred sixty-four thousand two hundred sixty-seven and 7800000001 / 10000000000"},
      {70000000000.5, 8, "seventy billion and 49999872 / 100000000"},
      // The rounding is the double rule's, not decimal half up.
      {0.49999999999999994, 0, "one"},
      {0x1.47ae147ae147ap-8, 2, "zero and 01 / 100"},
      {1.005, 2, "one and xx / 100"},
      {2.675, 2, "two and 68 / 100"},
      {636926179.125, 9,
       "six hundred thirty-six million nine hundred twenty-six thousand one hundred "
       "seventy-nine and 124999936 / 1000000000"},
      {NaN, 2, "negative zero and xx / 100"},
      {NaN, 0, "zero"},
      {-NaN, 2, "negative zero and xx / 100"},
      {Infinity, 2, " and xx / 100"},
      {-Infinity, 2, "negative  and xx / 100"},
      {Infinity, 0, ""},
      {-Infinity, 0, "negative "},
      {-5e-324, 2, "negative zero and xx / 100"},
      {5e-324, 0, "zero"},
  };
  return cases;
}

}  // namespace roriravedev::test
