// The amounts that every contender of both benchmark programs spells (the
// native one and the Windows one): a fixed, seeded set, half cheque amounts
// with 2 places (whole parts of 1 to 12 digits), half whole numbers of 1 to
// 12 digits with 0 places, shuffled together. Each amount is given as a
// double and, for the decimal export, as the figures that a host prints
// for it with its places.
#ifndef RORIRAVEDEV_BENCH_AMOUNT_SET_H
#define RORIRAVEDEV_BENCH_AMOUNT_SET_H

#include <cstdint>
#include <string>
#include <vector>

#include "roriravedev.h"

namespace roriravedev::bench {

struct BenchAmount {
  double value;
  roriravedev_uint places;
  std::int64_t wholePart;  // the whole part that the sentence spells
  std::u16string sentence; // the wide export's sentence, for the floor
  // The value with its places as printf("%.*f") prints it ("1234.50"), in
  // the decimal export's UTF-16 units (WCHAR on Windows, char16_t elsewhere).
  std::basic_string<roriravedev_utf16> figures;
};

constexpr std::size_t AmountCount = 4096;

// Built once, on first use, so that no contender's time includes it; the
// sentences come from the wide export of the shipped library, reached as a
// host reaches it (on Windows the DLL beside the program, through
// GetProcAddress).
const std::vector<BenchAmount> &AmountSet();

}  // namespace roriravedev::bench

#endif
