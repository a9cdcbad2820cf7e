// The stand-in's global memory, as a Linux host uses it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "windows_types.h"

namespace {

TEST(GlobalMemory, ZeroInitAndSizeAsAsked) {
  for (SIZE_T size : {SIZE_T{1}, SIZE_T{2}, SIZE_T{31}, SIZE_T{4096}}) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), size);
    auto *bytes = static_cast<unsigned char *>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    for (SIZE_T i = 0; i < size; ++i) ASSERT_EQ(bytes[i], 0);
    std::memset(bytes, 0xAB, size);  // the whole size is writable
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), nullptr);
  }
  HGLOBAL plain = GlobalAlloc(GMEM_MOVEABLE, 8);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(GlobalSize(plain), 8u);
  GlobalFree(plain);
}

// GlobalAlloc makes the library's own kind of block and nothing else: a
// moveable one, zero-filled or not, of at least one byte. Whatever else a
// host asks for, which Windows would give, is NULL here.
struct Refused {
  const char *what;
  UINT flags;
  SIZE_T size;
};

constexpr UINT Fixed = 0x0000;        // GMEM_FIXED
constexpr UINT FixedZeroed = 0x0040;  // GPTR: GMEM_FIXED | GMEM_ZEROINIT

const Refused RefusedRequests[] = {
    {"GMEM_FIXED", Fixed, 16},
    {"GPTR", FixedZeroed, 16},
    {"GMEM_MOVEABLE | GMEM_ZEROINIT (GHND), size 0", GMEM_MOVEABLE | GMEM_ZEROINIT, 0},
    {"GMEM_MOVEABLE, size 0", GMEM_MOVEABLE, 0},
    {"GMEM_FIXED, size 0", Fixed, 0},
    {"GMEM_MOVEABLE, SIZE_MAX bytes", GMEM_MOVEABLE, SIZE_MAX},
    {"GMEM_MOVEABLE, SIZE_MAX / 2 bytes (too large to have)", GMEM_MOVEABLE, SIZE_MAX / 2},
};

TEST(GlobalMemory, RefusesWhatItDoesNotOffer) {
  for (const Refused &r : RefusedRequests) {
    EXPECT_EQ(GlobalAlloc(r.flags, r.size), nullptr) << r.what;
  }
  // Every flag bit but the two it knows (GMEM_DDESHARE, GMEM_DISCARDABLE,
  // GMEM_LOWER, GMEM_NOTIFY and the rest), with or without them.
  for (int bit = 0; bit < 32; ++bit) {
    const UINT flag = 1u << bit;
    if (flag == GMEM_MOVEABLE || flag == GMEM_ZEROINIT) continue;
    for (UINT known : {0u, GMEM_MOVEABLE, GMEM_MOVEABLE | GMEM_ZEROINIT, GMEM_ZEROINIT}) {
      EXPECT_EQ(GlobalAlloc(known | flag, 16), nullptr) << "flags " << (known | flag);
    }
  }
}

TEST(GlobalMemory, HandleIsNotTheAddress) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 16);
  void *data = GlobalLock(block);
  EXPECT_NE(data, static_cast<void *>(block));
  EXPECT_EQ(GlobalLock(block), data) << "the same address on every lock";
  GlobalUnlock(block);
  GlobalUnlock(block);
  GlobalFree(block);
}

TEST(GlobalMemory, LockCounts) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 4);
  EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u);
  EXPECT_EQ(GlobalUnlock(block), 0) << "not locked";
  EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u) << "stays 0";
  GlobalLock(block);
  GlobalLock(block);
  EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 2u);
  EXPECT_NE(GlobalUnlock(block), 0) << "still locked once";
  EXPECT_EQ(GlobalUnlock(block), 0) << "now unlocked";
  EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u);
  GlobalLock(block);
  EXPECT_EQ(GlobalFree(block), nullptr) << "a locked block is freed too";
}

TEST(GlobalMemory, NullHandle) {
  EXPECT_EQ(GlobalLock(nullptr), nullptr);
  EXPECT_EQ(GlobalUnlock(nullptr), 0);
  EXPECT_EQ(GlobalSize(nullptr), 0u);
  EXPECT_EQ(GlobalFlags(nullptr), GMEM_INVALID_HANDLE);
  EXPECT_EQ(GlobalFree(nullptr), nullptr);
}

}  // namespace
