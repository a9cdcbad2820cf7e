// What one input line or the command line asks for: the amount and the
// places read from their text, and what is wrong with it.
#ifndef RORIRAVEDEV_TOOLS_AMOUNT_TEXT_H
#define RORIRAVEDEV_TOOLS_AMOUNT_TEXT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "roriravedev.h"

namespace spell {

constexpr roriravedev_uint DefaultPlaces = 2;

// How spell takes AMOUNT: read as a double for the double exports, or as
// written for the decimal exports (--decimal) or the cheque-line exports
// (--style).
enum class AmountReading { Double, Decimal, Cheque };

struct Request {
  // The amount as written: the line's first field, or the argument without
  // the spaces and tabs around it. It points into the line or argument.
  std::string_view text;
  // Its value as a double (AmountReading::Double).
  double amount = 0;
  // DefaultPlaces when none were given or they could not be read.
  roriravedev_uint places = DefaultPlaces;
  // Problem::Refused: the library's explanation ("amount: 3 decimals for 2
  // places"), empty when it gave none.
  std::string refusal;
};

enum class Problem {
  None,           // a request to spell
  Blank,          // nothing but spaces and tabs: no request, no error
  NotANumber,     // the amount, read as a double
  BadPlaces,      // the places
  TooManyFields,  // more than AMOUNT and PLACES on a line
  NulByte,        // a NUL byte anywhere in the line
  TooLong,        // a line longer than spell reads (input_lines.h)
  Refused,        // the library refused the request: Request::refusal says why
};

// The reason that a message gives for a problem of the request: for a
// refusal, the library's explanation, an amount's fault without its
// "amount: ".
std::string ProblemText(Problem problem, const Request &request);

// True for a problem of the places rather than of the amount, and for one of
// the style.
bool IsPlacesProblem(Problem problem, const Request &request);
bool IsStyleProblem(Problem problem, const Request &request);

// How the library's explanations begin for the amount's faults and the
// style's, and the explanation of places above the most that it takes.
constexpr std::string_view AmountFaultPrefix = "amount: ";
constexpr std::string_view StyleFaultPrefix = "style: ";
const std::string &PlacesAboveMaxExplanation();

// A line of standard input, without its newline: "AMOUNT [PLACES]", fields
// separated by spaces or tabs, one "\r" at its end ignored. The first
// problem found: the line's, then the amount's and the places' as spell
// reads them: the double's, or for the decimal and cheque-line exports only
// places that cannot be read, since the library judges the rest (and tells
// the amount's own fault, which comes first). The request holds what could
// be read.
Problem ReadLineRequest(std::string_view line, AmountReading reading, Request &request);

// AMOUNT and, when given, PLACES from the command line, spaces and tabs
// around each ignored; the problems in the same order.
Problem ReadArgumentsRequest(const std::vector<std::string_view> &operands,
                             AmountReading reading, Request &request);

// A line without its newline and without the "\r" that ReadLineRequest
// ignores: the line as messages quote it.
std::string_view LineContent(std::string_view line);

// The range of a places argument that spell takes: every signed and every
// unsigned 32-bit value (the library itself uses at most MaxDecimalPlaces).
constexpr long long MinPlacesArgument = -2147483648LL;
constexpr long long MaxPlacesArgument = 4294967295LL;

// The count of places: an optional sign and decimal digits only, with a
// value from MinPlacesArgument to MaxPlacesArgument, given as its unsigned
// 32-bit pattern (so -1 becomes 4294967295). False for anything else.
bool ReadPlaces(std::string_view text, roriravedev_uint &places);

// The amount in the grammar of strtod in the C locale, which must take the
// whole text: an optional sign, then a decimal number with an optional
// exponent, a hexadecimal one ("0x", hexadecimal digits with an optional
// point, an optional binary exponent "p"), "inf", "infinity", "nan" or
// "nan(...)" with letters, digits and "_" between the parentheses, in any
// case. The value is the double nearest to the number (ties to even), as
// strtod gives it; a number too large is infinity (1e999), one too small
// zero. The same on both builds, in time linear in the text's length.
// False for anything else, the empty text included.
bool ReadAmount(std::string_view text, double &amount);

// The most places that the decimal exports take: the header's limit.
constexpr roriravedev_uint MaxDecimalPlaces = RORIRAVEDEV_MAX_PLACES;

}  // namespace spell

#endif
