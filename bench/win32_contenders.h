// The contenders of the Windows benchmark, each one call for one amount of
// the set: the DLL's two double exports and its decimal wide export (given
// the amount's figures), each call followed by what a host does (lock, read
// to the terminator, unlock, GlobalFree), and the Windows floor of the
// double exports: a global block of the size that the export hands out,
// moveable and zeroed, locked, the sentence copied in, unlocked and freed
// (the decimal wide export's block is the wide one's). Beside them, over the
// amounts whose words fit the typical cheque style's lines
// (cheque_amounts.h), the cheque-line wide export with that style and the
// decimal wide export that it is set against; and the same two over the
// amounts that fit the Indian style's lines, with that style.
#ifndef RORIRAVEDEV_BENCH_WIN32_CONTENDERS_H
#define RORIRAVEDEV_BENCH_WIN32_CONTENDERS_H

#include <cstddef>
#include <string>

#include <vector>

#include "amount_set.h"
#include "roriravedev.h"

namespace roriravedev::bench {

// One call of a contender for the amount at index of its amounts.
using Contender = void (*)(std::size_t index);

struct NamedContender {
  const char *name;
  Contender call;
  const std::vector<BenchAmount> &(*amounts)();  // the set, or a cheque style's
};

// wide, narrow, wide_floor, narrow_floor, decimal_wide, cheque_wide,
// cheque_decimal_wide, cheque_indian_wide and cheque_indian_decimal_wide, in
// that order.
constexpr std::size_t Win32ContenderCount = 9;
extern const NamedContender Win32Contenders[Win32ContenderCount];

// The narrow sentence that the narrow floor copies: the wide one's units
// as bytes (the words are ASCII, which every ANSI code page keeps).
const std::string &NarrowSentence(std::size_t index);

// The blocks that the floors fill, left to the caller to read and free.
HGLOBAL WideFloorBlock(std::size_t index);
HGLOBAL NarrowFloorBlock(std::size_t index);

}  // namespace roriravedev::bench

#endif
