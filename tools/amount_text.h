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
  // (ReadDecimalText, below) tells it.
  NotAnAmount,      // the amount is not decimal text
  TooManyDigits,    // more than MaxWholeDigits before the point
  PlacesAboveMax,    // places above MaxDecimalPlaces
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

// spell's reason finder for the decimal exports (TranslateDecimalToWords
// and TranslateDecimalToWordsUnicode): when they refuse an amount, the
// library says only that it is invalid, and this reading tells why. It
// states the library's rules itself and shares no code with the library's
// reader; comparing the two is the proof's and the fuzzer's job.

// The most digits of a whole part that the decimal exports spell, leading
// zeros not counted, and the most places: the header's limits.
constexpr std::size_t MaxWholeDigits = RORIRAVEDEV_MAX_WHOLE_DIGITS;
constexpr roriravedev_uint MaxDecimalPlaces = RORIRAVEDEV_MAX_PLACES;

// Places that take every decimal: for reading an amount whose places are
// not known, or not ones that the library takes.
constexpr std::size_t AnyPlaces = SIZE_MAX;

// What a text is, as the decimal exports read it for some places: from its
// start, up to the character where it becomes refused, as the library
// stops there too.
enum class DecimalVerdict {
  Amount,           // an amount in the header's grammar for these places
  NotAnAmount,      // a character that cannot belong, or no digit at all
  TooManyDigits,    // a digit past MaxWholeDigits before the point
  DigitPastPlaces,  // a digit other than 0 past the places
};

struct DecimalText {
  DecimalVerdict verdict = DecimalVerdict::NotAnAmount;
  // Of DigitPastPlaces: that digit's position after the point.
  std::size_t refusedDecimal = 0;
};

DecimalText ReadDecimalText(std::string_view text, std::size_t places);

}  // namespace spell

#endif
