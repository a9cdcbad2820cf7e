// What one input line or the command line asks for, or what is wrong with it.
#ifndef RORIRAVEDEV_TOOLS_REQUEST_H
#define RORIRAVEDEV_TOOLS_REQUEST_H

#include <string>
#include <string_view>
#include <vector>

#include "roriravedev.h"

namespace spell {

constexpr roriravedev_uint DefaultPlaces = 2;

// How spell takes AMOUNT: read as a double for the double exports, or as
// written for the decimal exports (--decimal).
enum class AmountReading { Double, Decimal };

struct Request {
  // The amount as written: the line's first field, or the argument without
  // the spaces and tabs around it. It points into the line or argument.
  std::string_view text;
  // Its value as a double (AmountReading::Double).
  double amount = 0;
  // DefaultPlaces when none were given or they could not be read.
  roriravedev_uint places = DefaultPlaces;
};

enum class Problem {
  None,           // a request to spell
  Blank,          // nothing but spaces and tabs: no request, no error
  NotANumber,     // the amount, read as a double
  BadPlaces,      // the places
  TooManyFields,  // more than AMOUNT and PLACES on a line
  NulByte,        // a NUL byte anywhere in the line
  TooLong,        // a line longer than spell reads (input_lines.h)
  // Why the decimal exports refused a request, as spell's reason finder
  // tells it (decimal_text.h).
  NotAnAmount,      // the amount is not decimal text
  TooManyDigits,    // more than MaxWholeDigits before the point
  PlacesAbove10,    // places above MaxDecimalPlaces
  TooManyDecimals,  // a digit other than 0 past the places
  Refused,          // a refusal that the finder sees no reason for
};

// The reason that a message gives for a problem of the request.
std::string ProblemText(Problem problem, const Request &request);

// Why the decimal exports refused the request: the amount's fault, read as
// the library reads it, up to where it becomes refused for the places (for
// any places when they are not ones that the library takes), then places
// above MaxDecimalPlaces; Problem::Refused when the finder sees none.
Problem RefusalReason(const Request &request);

// True for a problem of the places rather than of the amount.
bool IsPlacesProblem(Problem problem);

// A line of standard input, without its newline: "AMOUNT [PLACES]", fields
// separated by spaces or tabs, one "\r" at its end ignored. The first
// problem found: the line's, then the amount's and the places' as spell
// reads them: the double's, or for the decimal exports only places that
// cannot be read (after the amount's fault, when the finder sees one), since
// the library judges the rest. The request holds what could be read.
Problem ReadLineRequest(std::string_view line, AmountReading reading, Request &request);

// AMOUNT and, when given, PLACES from the command line, spaces and tabs
// around each ignored; the problems in the same order.
Problem ReadArgumentsRequest(const std::vector<std::string_view> &operands,
                             AmountReading reading, Request &request);

// A line without its newline and without the "\r" that ReadLineRequest
// ignores: the line as messages quote it.
std::string_view LineContent(std::string_view line);

}  // namespace spell

#endif
