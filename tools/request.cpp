#include "request.h"

#include "fields.h"
#include "read_amount.h"
#include "read_places.h"

namespace spell {

std::string ProblemText(Problem problem) {
  switch (problem) {
    case Problem::NotANumber: return "not a number";
    case Problem::BadPlaces:
      return "places must be a whole number from " + std::to_string(MinPlacesArgument) + " to " +
             std::to_string(MaxPlacesArgument);
    case Problem::TooManyFields: return "too many fields";
    case Problem::NulByte: return "NUL byte in line";
    case Problem::TooLong: return "too long";
    case Problem::None:
    case Problem::Blank: break;
  }
  return "";
}

std::string_view LineContent(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

Problem ReadLineRequest(std::string_view line, Request &request) {
  line = LineContent(line);
  if (line.find('\0') != std::string_view::npos) return Problem::NulByte;
  const Fields fields = SplitFields(line);
  if (fields.count == 0) return Problem::Blank;
  if (fields.count > 2) return Problem::TooManyFields;
  Request read;
  if (!ReadAmount(fields.field[0], read.amount)) return Problem::NotANumber;
  if (fields.count == 2 && !ReadPlaces(fields.field[1], read.places)) return Problem::BadPlaces;
  request = read;
  return Problem::None;
}

bool ReadAmountArgument(std::string_view argument, double &amount) {
  return ReadAmount(TrimBlanks(argument), amount);
}

bool ReadPlacesArgument(std::string_view argument, roriravedev_uint &places) {
  return ReadPlaces(TrimBlanks(argument), places);
}

}  // namespace spell
