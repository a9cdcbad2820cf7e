// spell's reading of an amount: the grammar of strtod in the C locale, the
// same value on both builds. A table of texts that the two builds must read
// alike, and natively the C library's own strtod as the reference over a
// large generated set of texts: the same texts taken, the same doubles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "amount_text.h"
#include "double_bits.h"
#include "test_size.h"

namespace spell {
namespace {

using roriravedev::test::Bits;
using roriravedev::test::FromBits;

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double Smallest = std::numeric_limits<double>::denorm_min();
constexpr double Largest = std::numeric_limits<double>::max();

struct Amount {
  const char *text;
  double value;
};

const Amount AmountRows[] = {
    {"5", 5},
    {"+7", 7},
    {"-0", -0.0},
    {"007.50", 7.5},
    {".5", 0.5},
    {"1.", 1},
    {"1E3", 1000},
    {"1e+03", 1000},
    {"25e-1", 2.5},
    {"0x1.8p+1", 3},
    {"0X1P-1", 0.5},
    {"-0x10", -16},
    {"0x.8", 0.5},
    {"0xA.8p0", 10.5},
    {"0x1p-1074", Smallest},
    {"0x1.8p-1075", Smallest},
    {"0x1p1023", 0x1p1023},
    {"0x1.fffffffffffff8p1023", Infinity},  // halfway to 2^1024: to even, beyond the range
    {"1.7976931348623157e308", Largest},
    {"1.7976931348623158e308", Largest},
    {"2.4703282292062328e-324", Smallest},
    {"0.1", 0.1},
    {"2.675", 2.675},
    {"784585290143995e17", 0x1.ef24970b89b91p+105},
    // Out of range, as strtod: infinity for a magnitude too large, zero for
    // one too small, with the sign.
    {"1e999", Infinity},
    {"-1e999", -Infinity},
    {"1e-400", 0.0},
    {"-1e-400", -0.0},
    {"2.4703282292062327e-324", 0.0},  // half the smallest double: to even
    {"0x1p1024", Infinity},
    {"-0x1p-1076", -0.0},
    {"0.000000000000000000000000000001e339", Infinity},
    {"100000000000000000000000000000e-354", 0.0},
    {"1e99999999999999999999999999", Infinity},
    {"1e-99999999999999999999999999", 0.0},
    {"0x0.0000000000000000000001p-1000", 0.0},
    {"inf", Infinity},
    {"-INF", -Infinity},
    {"Infinity", Infinity},
    {"+infinity", Infinity},
};

TEST(ReadAmount, NumbersAsStrtodReadsThem) {
  for (const Amount &a : AmountRows) {
    double value = 12345;
    ASSERT_TRUE(ReadAmount(a.text, value)) << a.text;
    EXPECT_EQ(Bits(value), Bits(a.value)) << a.text << " gave " << value;
  }
}

TEST(ReadAmount, NotANumberWithItsSign) {
  for (const char *text : {"nan", "NaN", "+nan", "nan()", "nan(a_Z9)", "NAN(0x1f)", "-nan",
                           "-nan(1)"}) {
    double value = 0;
    ASSERT_TRUE(ReadAmount(text, value)) << text;
    EXPECT_TRUE(std::isnan(value)) << text;
    EXPECT_EQ(std::signbit(value), text[0] == '-') << text;
  }
}

TEST(ReadAmount, TakesNothingButTheWholeText) {
  for (const char *text :
       {"", "+", "-", "+-5", "-+5", "--5", "++5", ".", "e5", "1e", "1e+", "1e5.5", "1,5", " 5",
        "5 ", "\f5", "5\n", "0x", "0X", "0x.", "0xp1", "0x-1", "0x+1", "0xinf", "0xnan", "0x1p",
        "0x1.8p+1.5", "0x0x1", "x1", "1x", "infinit", "infinityy", "inf(1)", "in", "nan(",
        "nan(-1)", "nan(a b)", "nan(a.b)", "nan)", "nana", "- 5", "5e5e5", "0b101", "1_000",
        // Look-alikes outside ASCII, in UTF-8: fullwidth digits and letters,
        // the minus sign, a superscript, a no-break space, an accented nan.
        "\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93", "\xE2\x88\x92" "5", "\xEF\xBD\x89nf",
        "1\xEF\xBD\x85" "5", "5\xC2\xB2", "5\xC2\xA0", "nan(\xC3\xA9)", "\xC3\xA9"}) {
    double value = 12345;
    EXPECT_FALSE(ReadAmount(text, value)) << '"' << text << '"';
    EXPECT_EQ(value, 12345) << "a text that is not taken leaves the amount alone: " << text;
  }
}

// A number of at most 15 digits with an exponent of at most 22 either way is
// one exact double times or over another (a power of ten): its value is the
// one rounding of that product or quotient, which the test's own double
// arithmetic gives (SSE2 on every build, so rounded once).
TEST(ReadAmount, ShortNumbersAreRoundedOnce) {
  double power[23] = {1};
  for (int e = 1; e <= 22; ++e) power[e] = power[e - 1] * 10;
  std::mt19937_64 random(784585290143995);
  const std::size_t count = roriravedev::test::Scaled(200000);
  int wrong = 0;
  for (std::size_t i = 0; i < count && wrong < 10; ++i) {
    const std::uint64_t digits = random() % 1000000000000000;
    const int exponent = static_cast<int>(random() % 45) - 22;
    const double expected = exponent >= 0 ? static_cast<double>(digits) * power[exponent]
                                          : static_cast<double>(digits) / power[-exponent];
    const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
    double value = 0;
    ASSERT_TRUE(ReadAmount(text, value)) << text;
    if (Bits(value) != Bits(expected)) {
      ++wrong;
      ADD_FAILURE() << text << " gave " << Bits(value) << ", not " << Bits(expected);
    }
  }
}

#ifndef _WIN32

// Texts in and around strtod's grammar, from a seeded generator: decimal
// and hexadecimal numbers of every length and exponent, the halfway points
// between neighbouring doubles written out exactly (the hard cases of
// rounding) and just beside them, the ends of the range, the words, and
// each of those with a character changed, inserted or dropped.
class AmountTexts {
 public:
  explicit AmountTexts(std::uint64_t seed) : random_(seed) {}

  std::string Next() {
    std::string text;
    switch (Below(8)) {
      case 0: case 1: text = Decimal(); break;
      case 2: text = Hexadecimal(); break;
      case 3: text = NearHalfway(); break;
      case 4: text = NearTheEnds(); break;
      case 5: text = Word(); break;
      default: text = Mutated(Below(2) ? Decimal() : Below(2) ? Hexadecimal() : Word()); break;
    }
    return text;
  }

 private:
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }
  char Digit() { return static_cast<char>('0' + Below(10)); }
  char HexDigit() { return "0123456789abcdefABCDEF"[Below(22)]; }

  std::string Sign() { return Below(3) == 0 ? std::string(1, "+-"[Below(2)]) : ""; }

  // A count of digits: mostly short, sometimes long enough for strtod's and
  // from_chars' slow paths.
  std::size_t DigitCount() {
    switch (Below(6)) {
      case 0: return 0;
      case 1: return 1 + Below(40);
      case 2: return 700 + Below(150);
      default: return 1 + Below(20);
    }
  }

  std::string Digits(std::size_t n, bool hex) {
    std::string digits;
    if (Below(4) == 0) digits.append(Below(30), '0');  // leading zeros
    for (std::size_t i = 0; i < n; ++i) digits += hex ? HexDigit() : Digit();
    return digits;
  }

  std::string Exponent(char mark, long spread) {
    if (Below(3) == 0) return "";
    std::string exponent(1, Below(2) ? mark : static_cast<char>(mark - 32));
    exponent += Sign();
    long value = static_cast<long>(Below(static_cast<std::size_t>(2 * spread))) - spread;
    if (Below(20) == 0) return exponent + std::to_string(value) + "000000000000000";
    return exponent + std::string(Below(8) == 0 ? Below(4) : 0, '0') +
           std::to_string(value < 0 ? -value : value);
  }

  std::string Decimal() {
    std::string text = Sign() + Digits(DigitCount(), false);
    if (Below(2)) text += "." + Digits(DigitCount(), false);
    return text + Exponent('e', Below(2) ? 30 : 400);
  }

  std::string Hexadecimal() {
    std::string text = Sign() + (Below(2) ? "0x" : "0X") + Digits(DigitCount() % 40, true);
    if (Below(2)) text += "." + Digits(DigitCount() % 40, true);
    return text + Exponent('p', Below(2) ? 60 : 1200);
  }

  // The exact decimal of the point halfway between a random double and the
  // next one up (exact in x86-64's long double), or that text cut short or
  // with one more digit, so just below or above it.
  std::string NearHalfway() {
    double low = FromBits(random_() >> (Below(2) ? 1 : 12));  // subnormals too
    if (!std::isfinite(low) || low == Largest) low = 1;
    const long double half =
        (static_cast<long double>(low) + std::nextafter(low, Infinity)) / 2;
    char text[1200];
    std::snprintf(text, sizeof text, "%.*Le", static_cast<int>(Below(3) == 0 ? 17 + Below(30) : 800),
                  half);
    std::string exact(text);
    const std::size_t e = exact.find('e');
    std::string mantissa = exact.substr(0, e);
    while (mantissa.size() > 3 && mantissa.back() == '0') mantissa.pop_back();
    switch (Below(3)) {
      case 0: mantissa.pop_back(); break;
      case 1: mantissa += Digit(); break;
      default: break;
    }
    return Sign() + mantissa + exact.substr(e);
  }

  std::string NearTheEnds() {
    static const char *const Ends[] = {
        "1.7976931348623157e308", "1.7976931348623158e308", "1.797693134862315807e308",
        "1.7976931348623159e308", "2.2250738585072014e-308", "2.2250738585072011e-308",
        "4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
        "0x1.fffffffffffffp1023", "0x1.fffffffffffff8p1023", "0x1.fffffffffffff7ffp1023",
        "0x1p-1074", "0x1p-1075", "0x1.0000001p-1075", "0x0.8p-1074", "0x3p-1076",
    };
    return Sign() + Ends[Below(sizeof Ends / sizeof Ends[0])];
  }

  std::string Word() {
    static const char *const Words[] = {"inf", "infinity", "nan", "nan()", "nan(", "nan)"};
    std::string word = Words[Below(sizeof Words / sizeof Words[0])];
    for (char &c : word) {
      if (Below(2) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    if (word.size() > 3 && word.substr(0, 4) == "nan(" && word != "nan()" && Below(2)) {
      word.pop_back();
      static const char Sequence[] = "azAZ09_x-+. ()";
      for (std::size_t i = Below(6); i > 0; --i) word += Sequence[Below(sizeof Sequence - 1)];
      if (Below(3)) word += ')';
    }
    return Sign() + word;
  }

  std::string Mutated(std::string text) {
    static const char Characters[] = "0123456789.eEpPxX+-_()nNaAiIfF \t";
    const std::size_t at = text.empty() ? 0 : Below(text.size() + 1);
    const char c = Characters[Below(sizeof Characters - 1)];
    switch (Below(3)) {
      case 0: text.insert(at, 1, c); break;
      case 1: if (at < text.size()) text.erase(at, 1); break;
      default: if (at < text.size()) text[at] = c; break;
    }
    return text;
  }

  std::mt19937_64 random_;
};

// strtod's reading, as ReadAmount defines it: the whole text, nothing that
// strtod would skip before the number.
bool ReadWithStrtod(const std::string &text, double &value) {
  if (text.empty() || text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r')) return false;
  char *end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

TEST(ReadAmount, AsTheCLibrarysStrtodOverGeneratedTexts) {
  AmountTexts texts(20261222);
  const std::size_t count = roriravedev::test::Scaled(1000000);
  std::size_t taken = 0;
  std::size_t failures = 0;
  for (std::size_t i = 0; i < count && failures < 20; ++i) {
    const std::string text = texts.Next();
    double expected = 0;
    double found = 0;
    const bool strtodTakes = ReadWithStrtod(text, expected);
    const bool takes = ReadAmount(text, found);
    taken += takes;
    const bool same = strtodTakes == takes &&
                      (!takes || (std::isnan(expected)
                                      ? std::isnan(found) && std::signbit(found) == std::signbit(expected)
                                      : Bits(found) == Bits(expected)));
    if (!same) {
      ++failures;
      ADD_FAILURE() << '"' << text.substr(0, 120) << (text.size() > 120 ? "..." : "") << "\": "
                    << (strtodTakes ? "strtod gives " + std::to_string(expected) : "strtod refuses")
                    << ", ReadAmount " << (takes ? "gives " + std::to_string(found) : "refuses");
    }
  }
  // The generator reaches both sides of the grammar.
  EXPECT_GT(taken, count / 4);
  EXPECT_LT(taken, count - count / 8);
}

#endif

}  // namespace
}  // namespace spell
