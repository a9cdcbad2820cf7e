#include <gtest/gtest.h>

#include <cstring>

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

TEST(WideCharToMultiByte, TerminatedLengthAndSizeQuery) {
  const char16_t text[] = u"five";
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr), 5);
  char out[5];
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, -1, out, 5, nullptr, nullptr), 5);
  EXPECT_STREQ(out, "five");
}

TEST(WideCharToMultiByte, Refusals) {
  const char16_t text[] = u"five";
  char out[8];
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, 0, out, 8, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, 4, out, 3, nullptr, nullptr), 0) << "too small";
  EXPECT_EQ(WideCharToMultiByte(65001, 0, text, 4, out, 8, nullptr, nullptr), 0);
}

TEST(WideCharToMultiByte, OutsideThePageBecomesDefault) {
  const char16_t text[] = {u'a', 0xE9, 0x20AC, 0};
  char out[3];
  BOOL used = FALSE;
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, 3, out, 3, nullptr, &used), 3);
  EXPECT_EQ(out[0], 'a');
  EXPECT_EQ(static_cast<unsigned char>(out[1]), 0xE9);
  EXPECT_EQ(out[2], '?');
  EXPECT_TRUE(used);
}

}  // namespace
