/*
 * Checks the library's WideCharToMultiByte with CP_ACP, where a unit below 0x100 becomes the byte
 * of the same value and a higher one becomes a question mark. Output buffers start filled with
 * 'Z', so a byte written past the converted length, or during a refused call, shows up.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "windows_services.h"

namespace {

TEST(WideCharToMultiByte, AsciiOneBytePerUnit) {
  const char16_t text[] = u"one and 56 / 100";
  char out[32];
  std::memset(out, 'Z', sizeof out);
  const int n = static_cast<int>(sizeof text / 2 - 1);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, n, out, sizeof out, nullptr, nullptr), n);
  EXPECT_EQ(std::memcmp(out, "one and 56 / 100", n), 0);
  EXPECT_EQ(out[n], 'Z') << "the terminator is not converted with an explicit length";
}

// Every length up to a long sentence's, with units inside and outside the
// page anywhere: each unit to its byte or '?', nothing written past the
// length.
TEST(WideCharToMultiByte, EveryLengthAndUnit) {
  std::mt19937 random(5);
  // The pairs 0x7F, 0x80 and 0xFF, 0x100 sit on either side of the ASCII and one-byte limits.
  // 0x8000 and 0xFFFF are negative as signed 16-bit values, so a signed comparison would wrongly
  // take them for small units.
  const char16_t kinds[] = {u'a', u' ', 0x7F, 0x80, 0xE9, 0xFF, 0x100, 0x20AC, 0xFFFF, 0x8000};
  for (int n = 1; n <= 600; ++n) {
    char16_t text[600];
    for (int i = 0; i < n; ++i) text[i] = kinds[random() % (sizeof kinds / sizeof kinds[0])];
    // Even at 600 units, 8 guard bytes remain.
    char out[608];
    std::memset(out, 'Z', sizeof out);
    ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, text, n, out, n, nullptr, nullptr), n);
    for (int i = 0; i < n; ++i) {
      const unsigned char expected = text[i] < 0x100 ? static_cast<unsigned char>(text[i]) : '?';
      ASSERT_EQ(static_cast<unsigned char>(out[i]), expected) << "length " << n << " unit " << i;
    }
    for (int i = n; i < 608; ++i) ASSERT_EQ(out[i], 'Z') << "length " << n << " byte " << i;
  }
}

// Only what the narrow export passes is taken; anything else converts
// nothing.
TEST(WideCharToMultiByte, Refusals) {
  const char16_t text[] = u"five";
  char out[8];
  BOOL used = FALSE;
  const char fallback = '#';
  std::memset(out, 'Z', sizeof out);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, 0, out, 8, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, -1, out, 8, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, 4, out, 3, nullptr, nullptr), 0) << "too small";
  // A null buffer of size 0 is no length query here: it gives 0, not 4.
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, 4, nullptr, 0, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, 4, nullptr, 8, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, nullptr, 4, out, 8, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(65001, 0, text, 4, out, 8, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 1, text, 4, out, 8, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, 4, out, 8, &fallback, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, 4, out, 8, nullptr, &used), 0);
  // The buffer is filled once, so this covers all the refused calls above.
  for (char byte : out) EXPECT_EQ(byte, 'Z');
}

}  // namespace
