// The fuzz target's checks of the decimal exports: the bytes of an input as
// amount texts, each call's result against the target's own reading of the
// text (expected_decimal_sentence.h). Any breach aborts, so that libFuzzer
// keeps the input.
#ifndef RORIRAVEDEV_TESTS_FUZZ_DECIMAL_CHECKS_H
#define RORIRAVEDEV_TESTS_FUZZ_DECIMAL_CHECKS_H

#include <cstddef>
#include <cstdint>

namespace roriravedev::test {

// Three calls with `places` and `reserved`: TranslateDecimalToWords with the
// bytes as 8-bit text, and TranslateDecimalToWordsUnicode with each byte
// widened to a UTF-16 unit and with the bytes read as little-endian UTF-16
// units, two a unit (an odd last byte left out); each text ends at its
// first zero unit. Each call must give either a null handle with
// RORIRAVEDEV_ERROR_INVALID in errno, when the text is not an amount for
// those arguments, or exactly the sentence of what it reads, in a block of
// exactly the text and its terminator (n + 1 bytes, or (n + 1) * 2), with
// the caller's errno kept.
void CheckDecimalExports(const std::uint8_t *bytes, std::size_t size, std::uint32_t places,
                         std::uint32_t reserved);

}  // namespace roriravedev::test

#endif
