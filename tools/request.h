// What one input line or the command line asks for, or what is wrong with it.
#ifndef RORIRAVEDEV_TOOLS_REQUEST_H
#define RORIRAVEDEV_TOOLS_REQUEST_H

#include <string>
#include <string_view>

#include "roriravedev.h"

namespace spell {

constexpr roriravedev_uint DefaultPlaces = 2;

struct Request {
  double amount = 0;
  roriravedev_uint places = DefaultPlaces;
};

enum class Problem {
  None,           // a request to spell
  Blank,          // nothing but spaces and tabs: no request, no error
  NotANumber,     // the amount
  BadPlaces,      // the places
  TooManyFields,  // more than AMOUNT and PLACES on a line
  NulByte,        // a NUL byte anywhere in the line
  TooLong,        // a line longer than spell reads (input_lines.h)
};

// The reason that a message gives for a problem.
std::string ProblemText(Problem problem);

// A line of standard input, without its newline: "AMOUNT [PLACES]", fields
// separated by spaces or tabs, one "\r" at its end ignored.
Problem ReadLineRequest(std::string_view line, Request &request);

// A line without its newline and without the "\r" that ReadLineRequest
// ignores: the line as messages quote it.
std::string_view LineContent(std::string_view line);

// One command-line argument: the amount or the places, spaces and tabs
// around it ignored.
bool ReadAmountArgument(std::string_view argument, double &amount);
bool ReadPlacesArgument(std::string_view argument, roriravedev_uint &places);

}  // namespace spell

#endif
