// Writes what both exports give for a large fixed corpus of calls to a file,
// one line per call, so that two builds (or two versions of the library) can
// be compared byte for byte: the amount's bits, the count of places, and for
// each export its block's size and every byte of it (the text up to the
// terminator, then the rest of the block, which is zero fill).
//
//   sentence_corpus FILE
//
// The corpus: every amount of the case table and a list of special values
// (zeros, infinities, NaNs with payloads, subnormals, the largest double,
// powers of two and ten, halves), each with every count of places from -1 to
// 11 and with either sign; mixed amounts of every kind; random amounts above
// 2^53 and above 2^62. Prints the count of calls.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "amount_cases.h"
#include "double_bits.h"
#include "library_under_test.h"
#include "mixed_amounts.h"

namespace roriravedev::test {
namespace {

std::vector<double> SpecialValues() {
  std::vector<double> values = {
      0.0,
      std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(),
      std::numeric_limits<double>::signaling_NaN(),
      FromBits(0x7FF8000000000001u),
      FromBits(0x7FF0000000000001u),
      FromBits(0x7FFFFFFFFFFFFFFFu),
      std::numeric_limits<double>::max(),
      std::numeric_limits<double>::min(),
      std::numeric_limits<double>::denorm_min(),
      FromBits(0x000FFFFFFFFFFFFFu),
      0.5, 0.005, 0.05, 1.005, 2.675, 0.49999999999999994, 0.9999999999,
      0.99999999995, 0.999999999949, 999.9995, 1e-10, 5e-11, 4.9e-11,
  };
  for (int e = -12; e <= 42; ++e) {
    const double power = std::stod("1e" + std::to_string(e));
    values.push_back(power);
    values.push_back(std::nextafter(power, 0.0));
    values.push_back(std::nextafter(power, 1e300));
    values.push_back(power - 1);
    values.push_back(power * 0.999);
  }
  for (int e = 0; e <= 140; ++e) {
    const double power = std::ldexp(1.0, e);
    values.push_back(power);
    values.push_back(power - 1);
    values.push_back(std::nextafter(power, 0.0));
    values.push_back(std::nextafter(power, 1e300));
  }
  for (const AmountCase &c : AmountCases()) values.push_back(c.value);
  return values;
}

std::vector<AmountCall> Corpus() {
  std::vector<AmountCall> calls;
  for (double value : SpecialValues())
    for (double signed_value : {value, -value})
      for (int places = -1; places <= 11; ++places)
        calls.push_back({signed_value, static_cast<std::uint32_t>(places)});
  for (const AmountCall &call : MixedAmounts(200000, 20261222)) calls.push_back(call);
  std::mt19937_64 random(53);
  std::uniform_int_distribution<int> places(-1, 11);
  for (int i = 0; i < 40000; ++i) {
    // Above 2^53 up to 2^64, then above 2^62 up to 2^136 (past the last group).
    const int low = i % 2 == 0 ? 53 : 62, high = i % 2 == 0 ? 64 : 136;
    const int exponent = std::uniform_int_distribution<int>(low, high - 1)(random);
    const double mantissa = std::uniform_real_distribution<double>(1, 2)(random);
    double value = std::ldexp(mantissa, exponent);
    if (random() % 4 == 0) value = -value;
    calls.push_back({value, static_cast<std::uint32_t>(places(random))});
  }
  return calls;
}

// The block's bytes: the text up to the terminator (a unit of `unit` bytes,
// printable ASCII as itself, anything else and '\' as \xHH...), then the
// terminator and the rest of the block: "|N zero" when it is all zero, its
// bytes in hex otherwise.
std::string BlockBytes(HGLOBAL block, std::size_t unit) {
  if (block == nullptr) return "null";
  const SIZE_T size = GlobalSize(block);
  const auto *bytes = static_cast<const unsigned char *>(GlobalLock(block));
  if (bytes == nullptr) return "unlockable " + std::to_string(size);
  std::string out = std::to_string(size) + " ";
  std::size_t i = 0;
  char hex[8];
  for (; i + unit <= size; i += unit) {
    std::uint32_t value = 0;
    for (std::size_t b = 0; b < unit; ++b) value |= std::uint32_t{bytes[i + b]} << (8 * b);
    if (value == 0) break;
    if (value >= 0x20 && value < 0x7F && value != '\\') {
      out += static_cast<char>(value);
    } else {
      std::snprintf(hex, sizeof hex, "\\x%0*X", static_cast<int>(2 * unit), value);
      out += hex;
    }
  }
  bool zero = true;
  for (std::size_t k = i; k < size; ++k) zero = zero && bytes[k] == 0;
  if (zero) {
    out += "|" + std::to_string(size - i) + " zero";
  } else {
    out += "|";
    for (std::size_t k = i; k < size; ++k) {
      std::snprintf(hex, sizeof hex, "%02X", bytes[k]);
      out += hex;
    }
  }
  GlobalUnlock(block);
  return out;
}

}  // namespace
}  // namespace roriravedev::test

int main(int argc, char **argv) {
  using namespace roriravedev::test;
  if (argc != 2) {
    std::fprintf(stderr, "usage: sentence_corpus FILE\n");
    return 2;
  }
  std::FILE *file = std::fopen(argv[1], "wb");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  const std::vector<AmountCall> calls = Corpus();
  for (const AmountCall &call : calls) {
    HGLOBAL wide = roriravedev::host::Library().wide(call.value, call.places, 0);
    HGLOBAL narrow = roriravedev::host::Library().narrow(call.value, call.places, 0);
    std::fprintf(file, "%016llX %d\tW %s\tN %s\n", static_cast<unsigned long long>(Bits(call.value)),
                 static_cast<int>(call.places), BlockBytes(wide, 2).c_str(),
                 BlockBytes(narrow, 1).c_str());
    if (wide != nullptr) GlobalFree(wide);
    if (narrow != nullptr) GlobalFree(narrow);
  }
  if (std::fclose(file) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  std::printf("%zu calls\n", calls.size());
  return 0;
}
