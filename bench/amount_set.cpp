/*
 * Builds the amounts in two steps: seeded random draws give the values, which are then shuffled,
 * and only after that does each amount get its sentence, from the library's wide export, and its
 * figures, from std::to_chars. AmountSet keeps the result in a static, so every caller shares one
 * vector.
 */
#include "amount_set.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "library.h"

namespace roriravedev::bench {
namespace {

std::u16string WideSentence(double value, roriravedev_uint places) {
  roriravedev_block block = host::Library().wide(value, places, 0);
  // The empty sentence makes the --check run count the amount as wrong.
  if (block == nullptr) return u"";
  std::u16string sentence(static_cast<const char16_t *>(GlobalLock(block)));
  GlobalUnlock(block);
  GlobalFree(block);
  return sentence;
}

// The value in fixed notation with `places` decimals, correctly rounded: for
// a cheque amount "W.cc", the figures that the double was read from.
std::basic_string<roriravedev_utf16> Figures(double value, roriravedev_uint places) {
  char text[64];
  const std::to_chars_result printed = std::to_chars(
      text, text + sizeof text, value, std::chars_format::fixed, static_cast<int>(places));
  return std::basic_string<roriravedev_utf16>(text, printed.ptr);
}

std::vector<BenchAmount> MakeAmountSet() {
  std::mt19937_64 random(20240611);
  std::vector<BenchAmount> amounts;
  for (std::size_t i = 0; i < AmountCount; ++i) {
    const int digits = 1 + static_cast<int>(random() % 12);
    std::int64_t low = 1;
    for (int d = 1; d < digits; ++d) low *= 10;
    // With 3 digits low is 100, so this draws from 100 to 999: the digit count holds and zero
    // never arises.
    const std::int64_t whole = low + static_cast<std::int64_t>(random() % (9 * low));
    BenchAmount amount{};
    amount.wholePart = whole;
    if (i % 2 == 0) {
      // What a host reads from "W.cc": the double nearest to it.
      const std::int64_t cents = static_cast<std::int64_t>(random() % 100);
      // The cents stay below 10^14, which a double holds exactly, so only the division rounds:
      // 1234 and 50 give 123450 / 100.0 = 1234.5.
      amount.value = static_cast<double>(whole * 100 + cents) / 100.0;
      amount.places = 2;
    } else {
      amount.value = static_cast<double>(whole);
      amount.places = 0;
    }
    amounts.push_back(amount);
  }
  std::shuffle(amounts.begin(), amounts.end(), random);
  for (BenchAmount &amount : amounts) {
    amount.sentence = WideSentence(amount.value, amount.places);
    amount.figures = Figures(amount.value, amount.places);
  }
  return amounts;
}

}  // namespace

const std::vector<BenchAmount> &AmountSet() {
  static const std::vector<BenchAmount> amounts = MakeAmountSet();
  return amounts;
}

}  // namespace roriravedev::bench
