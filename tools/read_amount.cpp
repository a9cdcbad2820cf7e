// The amount's grammar is strtod's in the C locale, read by the standard
// library's from_chars on both builds: the same value for the same text on
// Linux and Windows (whose C runtimes' strtod differ, and one takes time
// quadratic in the length of a long digit string), correctly rounded, in
// one pass. What from_chars leaves to its caller is done here: the sign,
// the "0x" of hexadecimal floating point, and the value of a number out
// of range, which from_chars does not store.
#include <charconv>
#include <cstdint>
#include <limits>

#include "read_amount.h"
#include "sign.h"

namespace spell {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

}  // namespace spell
