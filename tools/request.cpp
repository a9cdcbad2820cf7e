/*
 * Turns an input line or the command line's operands into a Request and a Problem, and words the
 * problems for messages. Both entry points end in ReadRequest, which fills the Request afresh.
 * With the decimal reading, an amount is judged here only when its places cannot be read;
 * otherwise RefusalReason and ProblemText read the text again later, so what request.text points
 * into must still exist then.
 */
#include "request.h"

#include "decimal_text.h"
#include "fields.h"
#include "read_amount.h"
#include "read_places.h"

namespace spell {
namespace {

// "1 place", "2 places".
std::string Counted(unsigned long long count, const char *noun) {
  // Zero takes the plural too: "0 places".
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// The amount's fault as the reason finder reads it for the places; None
// when it sees none.
Problem AmountFault(std::string_view amount, std::size_t places) {
  switch (ReadDecimalText(amount, places).verdict) {
    case DecimalVerdict::NotAnAmount: return Problem::NotAnAmount;
    case DecimalVerdict::TooManyDigits: return Problem::TooManyDigits;
    case DecimalVerdict::DigitPastPlaces: return Problem::TooManyDecimals;
    case DecimalVerdict::Amount: break;
  }
  return Problem::None;
}

// places is null when none were given.
Problem ReadRequest(AmountReading reading, std::string_view amount, const std::string_view *places,
                    Request &request) {
  request = Request();
  request.text = amount;
  // Read before the amount is judged, so that readable places are kept even when the amount fails.
  // ReadPlaces writes only on success, so otherwise DefaultPlaces stays.
  const bool placesRead = places == nullptr || ReadPlaces(*places, request.places);
  if (reading == AmountReading::Double) {
    if (!ReadAmount(amount, request.amount)) return Problem::NotANumber;
    return placesRead ? Problem::None : Problem::BadPlaces;
  }
  // Without places there is nothing to ask the library; the amount's own
  // fault comes first, as in a refusal.
  if (!placesRead) {
    const Problem fault = AmountFault(amount, AnyPlaces);
    return fault != Problem::None ? fault : Problem::BadPlaces;
  }
  return Problem::None;
}

}  // namespace

std::string ProblemText(Problem problem, const Request &request) {
  switch (problem) {
    case Problem::NotANumber: return "not a number";
    case Problem::BadPlaces:
      return "places must be a whole number from " + std::to_string(MinPlacesArgument) + " to " +
             std::to_string(MaxPlacesArgument);
    case Problem::TooManyFields: return "too many fields";
    case Problem::NulByte: return "NUL byte in line";
    case Problem::TooLong: return "too long";
    case Problem::NotAnAmount: return "not an amount";
    case Problem::Refused: return "refused by the library";
    case Problem::TooManyDigits: return "more than " + Counted(MaxWholeDigits, "digit");
    case Problem::PlacesAbove10: return "places above " + std::to_string(MaxDecimalPlaces);
    case Problem::TooManyDecimals:
      // Reads the amount again to find the decimal, so request must still hold the text and places
      // that gave this problem.
      return Counted(ReadDecimalText(request.text, request.places).refusedDecimal, "decimal") +
             " for " + Counted(request.places, "place");
    case Problem::None:
    case Problem::Blank: break;
  }
  return "";
}

Problem RefusalReason(const Request &request) {
  // Places that the library does not take are told after the amount's own
  // fault, which is then found as if any decimals were taken.
  const bool placesTaken = request.places <= MaxDecimalPlaces;
  // Places of "-1" arrive here as 4294967295, so they count as not taken: a sound amount then
  // gives PlacesAbove10, not BadPlaces.
  const Problem fault = AmountFault(request.text, placesTaken ? request.places : AnyPlaces);
  if (fault != Problem::None) return fault;
  return placesTaken ? Problem::Refused : Problem::PlacesAbove10;
}

bool IsPlacesProblem(Problem problem) {
  return problem == Problem::BadPlaces || problem == Problem::PlacesAbove10;
}

std::string_view LineContent(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

Problem ReadLineRequest(std::string_view line, AmountReading reading, Request &request) {
  line = LineContent(line);
  // Comes before the split, so a NUL byte outranks a blank line or too many fields. These three
  // early returns leave request as the caller passed it.
  if (line.find('\0') != std::string_view::npos) return Problem::NulByte;
  const Fields fields = SplitFields(line);
  if (fields.count == 0) return Problem::Blank;
  if (fields.count > 2) return Problem::TooManyFields;
  return ReadRequest(reading, fields.field[0], fields.count == 2 ? &fields.field[1] : nullptr,
                     request);
}

Problem ReadArgumentsRequest(const std::vector<std::string_view> &operands,
                             AmountReading reading, Request &request) {
  // Needs at least one operand. A PLACES operand of blanks only still goes on as a non-null
  // pointer to empty text, which ReadPlaces rejects; only a missing one means DefaultPlaces.
  const std::string_view places = operands.size() == 2 ? TrimBlanks(operands[1]) : "";
  return ReadRequest(reading, TrimBlanks(operands[0]), operands.size() == 2 ? &places : nullptr,
                     request);
}

}  // namespace spell
