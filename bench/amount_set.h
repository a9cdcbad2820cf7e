// The amounts that every contender of both benchmark programs spells (the
// native one and the Windows one): a fixed, seeded set, half cheque amounts
// with 2 places (whole parts of 1 to 12 digits), half whole numbers of 1 to
// 12 digits with 0 places, shuffled together.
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
};

constexpr std::size_t AmountCount = 4096;

// Built once, on first use; the sentences come from the wide export of the
// shipped library, reached as a host reaches it (on Windows the DLL beside
// the program, through GetProcAddress).
const std::vector<BenchAmount> &AmountSet();

}  // namespace roriravedev::bench

#endif
