#include "request.h"

#include "decimal_text.h"
#include "fields.h"
#include "read_amount.h"
#include "read_places.h"

namespace spell {
namespace {

// "1 place", "2 places".
std::string Counted(unsigned long long count, const char *noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// places is null when none were given.
Problem ReadRequest(AmountReading reading, std::string_view amount, const std::string_view *places,
                    Request &request) {
  request = Request();
  request.text = amount;
  const bool placesRead = places == nullptr || ReadPlaces(*places, request.places);
  if (reading == AmountReading::Double) {
    if (!ReadAmount(amount, request.amount)) return Problem::NotANumber;
    return placesRead ? Problem::None : Problem::BadPlaces;
  }
  // Places that the library does not take are told after the amount's own
  // faults, which are then found as if any decimals were taken.
  const bool placesTaken = placesRead && request.places <= MaxDecimalPlaces;
  switch (ReadDecimalText(amount, placesTaken ? request.places : AnyPlaces).verdict) {
    case DecimalVerdict::NotAnAmount: return Problem::NotAnAmount;
    case DecimalVerdict::TooManyDigits: return Problem::TooManyDigits;
    case DecimalVerdict::DigitPastPlaces: return Problem::TooManyDecimals;
    case DecimalVerdict::Amount: break;
  }
  if (!placesRead) return Problem::BadPlaces;
  if (request.places > MaxDecimalPlaces) return Problem::PlacesAbove10;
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
    case Problem::TooManyDigits: return "more than " + Counted(MaxWholeDigits, "digit");
    case Problem::PlacesAbove10: return "places above " + std::to_string(MaxDecimalPlaces);
    case Problem::TooManyDecimals:
      return Counted(ReadDecimalText(request.text, request.places).refusedDecimal, "decimal") +
             " for " + Counted(request.places, "place");
    case Problem::None:
    case Problem::Blank: break;
  }
  return "";
}

bool BreaksLibraryRules(Problem problem) {
  return problem == Problem::NotAnAmount || problem == Problem::TooManyDigits ||
         problem == Problem::PlacesAbove10 || problem == Problem::TooManyDecimals;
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
  if (line.find('\0') != std::string_view::npos) return Problem::NulByte;
  const Fields fields = SplitFields(line);
  if (fields.count == 0) return Problem::Blank;
  if (fields.count > 2) return Problem::TooManyFields;
  return ReadRequest(reading, fields.field[0], fields.count == 2 ? &fields.field[1] : nullptr,
                     request);
}

Problem ReadArgumentsRequest(const std::vector<std::string_view> &operands,
                             AmountReading reading, Request &request) {
  const std::string_view places = operands.size() == 2 ? TrimBlanks(operands[1]) : "";
  return ReadRequest(reading, TrimBlanks(operands[0]), operands.size() == 2 ? &places : nullptr,
                     request);
}

}  // namespace spell
