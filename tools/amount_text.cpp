#include "amount_text.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace spell {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes the one sign that may open a number spell reads, a leading "+" or
// "-", off the text; true when it was "-".
bool TakeSign(std::string_view &text) {
  if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
  const bool negative = text[0] == '-';
  text.remove_prefix(1);
  return negative;
}

// The first fields of a text; count is the number found, but never more than
// MaxFields, so a count of MaxFields means "that many or more".
constexpr int MaxFields = 3;
struct Fields {
  std::string_view field[MaxFields];
  int count = 0;
};

// Fields separated by runs of spaces and tabs; spaces and tabs at either end
// are ignored.
Fields SplitFields(std::string_view text) {
  Fields fields;
  std::size_t i = 0;
  while (fields.count < MaxFields) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i == text.size()) break;
    const std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    fields.field[fields.count++] = text.substr(start, i - start);
  }
  return fields;
}

// The text without the spaces and tabs at either end.
std::string_view TrimBlanks(std::string_view text) {
  std::size_t start = 0;
  std::size_t end = text.size();
  while (start < end && IsBlank(text[start])) ++start;
  while (end > start && IsBlank(text[end - 1])) --end;
  return text.substr(start, end - start);
}

}  // namespace

bool ReadPlaces(std::string_view text, roriravedev_uint &places) {
  const bool negative = TakeSign(text);
  if (text.empty()) return false;
  // Saturates above the range, so that no count of digits can overflow.
  long long magnitude = 0;
  for (char c : text) {
    if (!IsDigit(c)) return false;
    if (magnitude <= MaxPlacesArgument) magnitude = magnitude * 10 + (c - '0');
  }
  const long long value = negative ? -magnitude : magnitude;
  if (value < MinPlacesArgument || value > MaxPlacesArgument) return false;
  places = static_cast<roriravedev_uint>(static_cast<std::uint64_t>(value));
  return true;
}

// The amount's grammar is strtod's in the C locale, read by the standard
// library's from_chars on both builds: the same value for the same text on
// Linux and Windows (whose C runtimes' strtod differ, and one takes time
// quadratic in the length of a long digit string), correctly rounded, in
// one pass. What from_chars leaves to its caller is done here: the sign,
// the "0x" of hexadecimal floating point, and the value of a number out
// of range, which from_chars does not store.

namespace {

bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// from_chars, which takes a shortcut for a number of at most 15 or so
// digits and a small exponent: one multiplication or division of two exact
// doubles, right only when rounded once, to a double. The C++ runtime of
// 32-bit x86 does it on the x87 unit, which MinGW's start-up code sets to
// 64-bit precision: rounded twice, 784585290143995e17 came out one unit in
// the last place off. There the read runs at double precision, and the
// program's own precision comes back after it.
std::from_chars_result FromChars(std::string_view text, bool hex, double &value) {
#if defined(__i386__)
  unsigned short programs;
  asm volatile("fnstcw %0" : "=m"(programs));
  const auto doublePrecision = static_cast<unsigned short>((programs & ~0x0300u) | 0x0200u);
  asm volatile("fldcw %0" : : "m"(doublePrecision));
#endif
  const auto read = std::from_chars(text.data(), text.data() + text.size(), value,
                                    hex ? std::chars_format::hex : std::chars_format::general);
#if defined(__i386__)
  asm volatile("fldcw %0" : : "m"(programs));
#endif
  return read;
}

// Far beyond any exponent that matters, and far from overflowing.
constexpr std::int64_t ExponentCap = std::int64_t{1} << 40;

// The power of the base (10, or 2 for hexadecimal) of the first nonzero
// digit of a number that from_chars found out of range, roughly: at least
// 0 when its magnitude is too large for a double, negative when too small.
// The text is the whole number, digits, point and exponent, without sign
// or "0x".
std::int64_t LeadingPower(std::string_view text, bool hex) {
  const int digitPower = hex ? 4 : 1;  // a hexadecimal digit is four binary places
  const char exponentMark = hex ? 'p' : 'e';
  std::size_t i = 0;
  while (i < text.size() && text[i] == '0') ++i;
  std::int64_t power = 0;
  std::int64_t wholeDigits = 0;
  while (i < text.size() && (hex ? IsHexDigit(text[i]) : IsDigit(text[i]))) ++wholeDigits, ++i;
  if (wholeDigits > 0) {
    power = digitPower * (wholeDigits - 1);
  } else if (i < text.size() && text[i] == '.') {
    std::int64_t zeros = 0;
    for (++i; i < text.size() && text[i] == '0'; ++i) ++zeros;
    power = -digitPower * (zeros + 1);
  }
  while (i < text.size() && (text[i] | 0x20) != exponentMark) ++i;
  if (i == text.size()) return power;
  std::string_view digits = text.substr(i + 1);
  const bool negative = TakeSign(digits);
  std::int64_t exponent = 0;
  for (std::size_t d = 0; d < digits.size() && IsDigit(digits[d]); ++d) {
    if (exponent < ExponentCap) exponent = exponent * 10 + (digits[d] - '0');
  }
  return power + (negative ? -exponent : exponent);
}

// The binary exponent of a hexadecimal number, if it has one, is a "p" or
// "P", one optional sign and decimal digits: from_chars also takes a second
// sign there ("p+-6"), which strtod does not read as part of the number.
bool HexExponentWellFormed(std::string_view text) {
  const std::size_t mark = text.find_first_of("pP");
  if (mark == std::string_view::npos) return true;
  std::string_view digits = text.substr(mark + 1);
  TakeSign(digits);
  if (digits.empty()) return false;
  for (char c : digits) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

}  // namespace

bool ReadAmount(std::string_view text, double &amount) {
  const bool negative = TakeSign(text);
  // One sign only: from_chars would take a "-" of its own.
  if (text.empty() || text[0] == '+' || text[0] == '-') return false;
  bool hex = false;
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    // Hexadecimal digits or a point must follow: from_chars would also take
    // a sign, "inf" or "nan" there, and strtod reads "0x" alone as the 0.
    if (text.empty() || !(IsHexDigit(text[0]) || text[0] == '.')) return false;
    hex = true;
  }
  double value = 0;
  const std::from_chars_result read = FromChars(text, hex, value);
  if (read.ptr != text.data() + text.size() || (hex && !HexExponentWellFormed(text)))
    return false;
  if (read.ec == std::errc::result_out_of_range) {
    // As strtod: infinity for a magnitude too large, zero for one too small.
    value = LeadingPower(text, hex) >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (read.ec != std::errc()) {
    return false;
  }
  amount = negative ? -value : value;
  return true;
}

namespace {

// places is null when none were given.
Problem ReadRequest(AmountReading reading, std::string_view amount, const std::string_view *places,
                    Request &request) {
  request = Request();
  request.text = amount;
  const bool placesRead = places == nullptr || ReadPlaces(*places, request.places);
  if (reading == AmountReading::Double && !ReadAmount(amount, request.amount))
    return Problem::NotANumber;
  return placesRead ? Problem::None : Problem::BadPlaces;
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
    case Problem::Refused: {
      // The amount's faults as the decimal exports' messages have always
      // worded them, the others with what they are about.
      const std::string_view reason = request.refusal;
      if (reason.substr(0, AmountFaultPrefix.size()) == AmountFaultPrefix)
        return std::string(reason.substr(AmountFaultPrefix.size()));
      return reason.empty() ? "refused by the library" : std::string(reason);
    }
    case Problem::None:
    case Problem::Blank: break;
  }
  return "";
}

bool IsPlacesProblem(Problem problem, const Request &request) {
  return problem == Problem::BadPlaces ||
         (problem == Problem::Refused && request.refusal == PlacesAboveMaxExplanation());
}

bool IsStyleProblem(Problem problem, const Request &request) {
  return problem == Problem::Refused &&
         request.refusal.compare(0, StyleFaultPrefix.size(), StyleFaultPrefix) == 0;
}

const std::string &PlacesAboveMaxExplanation() {
  static const std::string text =
      std::string(AmountFaultPrefix) + "places above " + std::to_string(MaxDecimalPlaces);
  return text;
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
