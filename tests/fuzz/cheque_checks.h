// The fuzz target's checks of the cheque-line exports: the bytes of an
// input as an amount text and a style, each call's result against the plain
// maker of the lines (tests/support/plain_cheque_lines.h). Any breach
// aborts, so that libFuzzer keeps the input.
#ifndef RORIRAVEDEV_TESTS_FUZZ_CHEQUE_CHECKS_H
#define RORIRAVEDEV_TESTS_FUZZ_CHEQUE_CHECKS_H

#include <cstddef>
#include <cstdint>

namespace roriravedev::test {

// The bytes up to the first zero byte are the amount; the style is what
// follows it: when its first byte is 1, the text of the pieces of the
// style's vocabulary (keys, values, forms, widths, separators and hostile
// characters, some past ASCII) that each later byte picks; otherwise its
// bytes up to the next zero byte, as they stand; and with no zero byte
// there is no style (a null one). Three calls of each pair of exports
// (TranslateDecimalToChequeLines and ExplainChequeLines, then their UTF-16
// twins) with `places`: the 8-bit one given the bytes (a piece's unit past
// 8 bits as "?"), and the UTF-16 ones given them widened to a unit each
// and, but for a style of pieces, read as little-endian UTF-16 units, two
// a unit, the amount ending at the first zero unit and the style at the
// next. Each cheque-line call must give what the maker gives: the lines in
// a block of exactly them and a terminator, with the caller's errno kept,
// or a null handle with the refusal's error value in errno; and the
// explanation call the maker's explanation (empty for lines), in a block
// of exactly it, with errno kept.
void CheckChequeExports(const std::uint8_t *bytes, std::size_t size, std::uint32_t places);

}  // namespace roriravedev::test

#endif
