// The stand-in's global memory, as a Linux host uses it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "block_table.h"
#include "test_size.h"
#include "windows_types.h"

namespace {

using roriravedev::MostLiveBlocks;
using roriravedev::test::Scaled;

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

// A host's errno, which a call that succeeds leaves as it is.
constexpr int HostErrno = 77;

// The calls that look into a block, given a handle that is not a live
// block of the library, and whether each failed as on Windows.
struct CallOfNoBlock {
  const char *name;
  bool (*fails)(HGLOBAL handle);
};

const CallOfNoBlock LookupsOfNoBlock[] = {
    {"GlobalFlags", [](HGLOBAL h) { return GlobalFlags(h) == GMEM_INVALID_HANDLE; }},
    {"GlobalSize", [](HGLOBAL h) { return GlobalSize(h) == 0; }},
    {"GlobalLock", [](HGLOBAL h) { return GlobalLock(h) == nullptr; }},
    {"GlobalUnlock", [](HGLOBAL h) { return GlobalUnlock(h) == 0; }},
};

// Each lookup of `handle` fails with errno EINVAL.
void ExpectLookupsFail(HGLOBAL handle, const char *what) {
  for (const CallOfNoBlock &call : LookupsOfNoBlock) {
    errno = HostErrno;
    EXPECT_TRUE(call.fails(handle)) << call.name << ", " << what;
    EXPECT_EQ(errno, EINVAL) << call.name << ", " << what;
  }
}

// Every call of `handle`, which is no live block, fails with errno EINVAL;
// GlobalFree returns the handle, as Windows returns one it cannot free.
void ExpectNoBlock(HGLOBAL handle, const char *what) {
  ExpectLookupsFail(handle, what);
  errno = HostErrno;
  EXPECT_EQ(GlobalFree(handle), handle) << "GlobalFree, " << what;
  EXPECT_EQ(errno, EINVAL) << "GlobalFree, " << what;
}

// The null handle is no block either: the lookups fail as before, and say
// so in errno, but freeing it succeeds and leaves errno alone.
TEST(GlobalMemory, NullHandleErrno) {
  ExpectLookupsFail(nullptr, "the null handle");
  errno = HostErrno;
  EXPECT_EQ(GlobalFree(nullptr), nullptr);
  EXPECT_EQ(errno, HostErrno);
}

TEST(GlobalMemory, FreedHandleIsNoBlock) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 24);
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(GlobalFree(block), nullptr);
  ExpectNoBlock(block, "a freed handle");
  ExpectNoBlock(block, "a handle freed and refused before");
  const auto bits = reinterpret_cast<std::uintptr_t>(block);
  ExpectNoBlock(reinterpret_cast<HGLOBAL>(bits - 1), "the freed handle less one");
  ExpectNoBlock(reinterpret_cast<HGLOBAL>(bits + 1), "the freed handle plus one");
}

// The heap hands a block of the same size the place that the last one
// freed, so the new block may be at the old one's address: the old handle
// still names no block, and the new one is untouched by its calls.
TEST(GlobalMemory, FreedHandleLeavesTheNextBlockAlone) {
  HGLOBAL old = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 24);
  ASSERT_NE(old, nullptr);
  const void *oldAddress = GlobalLock(old);
  GlobalUnlock(old);
  ASSERT_EQ(GlobalFree(old), nullptr);
  HGLOBAL next = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 24);
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, old);
  auto *bytes = static_cast<unsigned char *>(GlobalLock(next));
  ASSERT_NE(bytes, nullptr);
  std::memset(bytes, 0x5A, 24);
  ExpectNoBlock(old, bytes == oldAddress ? "at the next block's address" : "freed");
  EXPECT_EQ(GlobalSize(next), 24u);
  EXPECT_EQ(GlobalFlags(next) & GMEM_LOCKCOUNT, 1u);
  EXPECT_EQ(std::count(bytes, bytes + 24, 0x5A), 24);
  GlobalUnlock(next);
  EXPECT_EQ(GlobalFree(next), nullptr);
}

// The address that GlobalLock gives is not the block's handle: every call
// refuses it, and the block stays as it was, to be unlocked and freed.
TEST(GlobalMemory, LockedAddressIsNoHandle) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 16);
  ASSERT_NE(block, nullptr);
  auto *bytes = static_cast<unsigned char *>(GlobalLock(block));
  ASSERT_NE(bytes, nullptr);
  std::memset(bytes, 0xC3, 16);
  ExpectNoBlock(static_cast<HGLOBAL>(bytes), "the address that GlobalLock gave");
  errno = HostErrno;
  EXPECT_EQ(GlobalSize(block), 16u);
  EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 1u);
  EXPECT_EQ(GlobalLock(block), bytes);
  EXPECT_EQ(std::count(bytes, bytes + 16, 0xC3), 16);
  EXPECT_NE(GlobalUnlock(block), 0);
  EXPECT_EQ(GlobalUnlock(block), 0);
  EXPECT_EQ(GlobalFree(block), nullptr);
  EXPECT_EQ(errno, HostErrno) << "the calls of a live block leave errno alone";
  ExpectNoBlock(block, "freed after its address was refused");
}

// Values that no GlobalAlloc gave, while a block of the library is live.
TEST(GlobalMemory, OtherValuesAreNoBlocks) {
  HGLOBAL live = GlobalAlloc(GMEM_MOVEABLE, 8);
  ASSERT_NE(live, nullptr);
  const auto liveBits = reinterpret_cast<std::uintptr_t>(live);
  int onTheStack = 0;
  const char text[] = "ab";
  const struct {
    const char *what;
    std::uintptr_t bits;
  } values[] = {
      {"1", 1},
      {"3", 3},
      {"0x12345", 0x12345},
      {"all bits set", UINTPTR_MAX},
      {"2", 2},
      {"0x1000", 0x1000},
      {"0xDEADBEE0", 0xDEADBEE0u},
      {"the live handle less one", liveBits - 1},
      {"the live handle plus two", liveBits + 2},
      {"the live handle with its top bit flipped", liveBits ^ (UINTPTR_MAX / 2 + 1)},
      {"a stack address", reinterpret_cast<std::uintptr_t>(&onTheStack)},
      {"an odd stack address", reinterpret_cast<std::uintptr_t>(&text[1]) | 1},
  };
  for (const auto &value : values) {
    ASSERT_NE(value.bits, liveBits) << value.what;
    ExpectNoBlock(reinterpret_cast<HGLOBAL>(value.bits), value.what);
  }
  EXPECT_EQ(GlobalSize(live), 8u) << "the live block is untouched";
  EXPECT_EQ(GlobalFree(live), nullptr);
}

// The lock count stops at GMEM_LOCKCOUNT (255), as on Windows: a lock then
// leaves it there, and as many unlocks as the count unlock the block.
TEST(GlobalMemory, LockCountStopsAt255) {
  const struct {
    int locks;
    int unlocks;
    UINT count;  // after both
  } cases[] = {
      {254, 0, 254}, {255, 0, 255}, {256, 0, 255}, {300, 0, 255},
      {300, 254, 1}, {300, 255, 0}, {256, 255, 0}, {255, 255, 0},
  };
  for (const auto &c : cases) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < c.locks; ++i) ASSERT_NE(GlobalLock(block), nullptr);
    BOOL last = 1;
    for (int i = 0; i < c.unlocks; ++i) last = GlobalUnlock(block);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, c.count)
        << c.locks << " locks, " << c.unlocks << " unlocks";
    if (c.unlocks > 0) {
      EXPECT_EQ(last != 0, c.count != 0) << "the last unlock, after " << c.locks << " locks";
    }
    if (c.count == 0) {
      EXPECT_EQ(GlobalUnlock(block), 0) << "already unlocked";
    }
    EXPECT_EQ(GlobalFree(block), nullptr);
  }
}

// As many blocks live at once as the library allows (2^20 on 64-bit
// systems, 2^16 on 32-bit ones; Windows under Wine allows 65,536), each
// with its own handle and bytes; one more is refused, as a block that
// memory could not be found for. Once they are freed, allocation works
// again.
TEST(GlobalMemory, AsManyLiveBlocksAsTheLimit) {
  const std::size_t count = MostLiveBlocks;
  std::vector<HGLOBAL> blocks;
  blocks.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(std::size_t));
    ASSERT_NE(block, nullptr) << "block " << i;
    std::memcpy(GlobalLock(block), &i, sizeof i);
    GlobalUnlock(block);
    blocks.push_back(block);
  }
  errno = HostErrno;
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 8), nullptr) << "past the limit";
  EXPECT_EQ(errno, ENOMEM);
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t held;
    std::memcpy(&held, GlobalLock(blocks[i]), sizeof held);
    GlobalUnlock(blocks[i]);
    ASSERT_EQ(held, i) << "block " << i;
  }
  std::vector<HGLOBAL> sorted = blocks;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a handle twice";
  for (HGLOBAL block : blocks) ASSERT_EQ(GlobalFree(block), nullptr);
  HGLOBAL again = GlobalAlloc(GMEM_MOVEABLE, 8);
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(GlobalFree(again), nullptr);
}

constexpr int ThreadCount = 8;

// Starts `work(t)` on ThreadCount threads at once and waits for them all.
template <typename Work>
void OnThreads(Work work) {
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < ThreadCount; ++t) {
    threads.emplace_back([&, t] {
      ready.fetch_add(1);
      while (ready.load() < ThreadCount) std::this_thread::yield();
      work(t);
    });
  }
  for (std::thread &thread : threads) thread.join();
}

// Threads allocating and freeing at once, each keeping a few blocks live:
// every block has its own handle and bytes, and a handle that its thread
// freed is no block, while the other threads take slots and free them.
TEST(GlobalMemory, ThreadsAllocateAndFreeAtOnce) {
  const std::size_t rounds = Scaled(20000);
  constexpr std::size_t Kept = 16;
  std::atomic<long> wrong{0};
  OnThreads([&](int t) {
    HGLOBAL kept[Kept] = {};
    for (std::size_t round = 0; round < rounds; ++round) {
      const std::size_t k = round % Kept;
      const auto mark = static_cast<unsigned char>(t * 31 + round);
      if (kept[k] != nullptr) {
        HGLOBAL block = kept[k];
        const auto *bytes = static_cast<const unsigned char *>(GlobalLock(block));
        const std::size_t size = GlobalSize(block);
        if (bytes == nullptr || size != 1 + k) {
          ++wrong;
        } else {
          const auto before = static_cast<unsigned char>(t * 31 + round - Kept);
          if (std::count(bytes, bytes + size, before) != static_cast<std::ptrdiff_t>(size))
            ++wrong;
        }
        GlobalUnlock(block);
        if (GlobalFree(block) != nullptr) ++wrong;
        if (GlobalSize(block) != 0 || GlobalFlags(block) != GMEM_INVALID_HANDLE) ++wrong;
      }
      HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 1 + k);
      auto *bytes = static_cast<unsigned char *>(GlobalLock(block));
      if (bytes == nullptr) {
        ++wrong;
        kept[k] = nullptr;
        continue;
      }
      std::memset(bytes, mark, 1 + k);
      GlobalUnlock(block);
      kept[k] = block;
    }
    for (HGLOBAL block : kept)
      if (block != nullptr && GlobalFree(block) != nullptr) ++wrong;
  });
  EXPECT_EQ(wrong.load(), 0);
}

// Two threads freeing the same handles at once: one free of each handle
// succeeds, the other returns the handle with errno EINVAL.
TEST(GlobalMemory, RacingFreesOfOneHandle) {
  const std::size_t count = Scaled(20000);
  std::vector<HGLOBAL> blocks;
  for (std::size_t i = 0; i < count; ++i) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
    ASSERT_NE(block, nullptr);
    blocks.push_back(block);
  }
  // Per handle, the frees that succeeded; and the failures that did not
  // return the handle with EINVAL.
  std::vector<std::atomic<int>> freed(count);
  std::atomic<long> wrongFailures{0};
  std::atomic<int> ready{0};
  auto freeAll = [&] {
    ready.fetch_add(1);
    while (ready.load() < 2) std::this_thread::yield();
    for (std::size_t i = 0; i < count; ++i) {
      errno = HostErrno;
      HGLOBAL result = GlobalFree(blocks[i]);
      if (result == nullptr) ++freed[i];
      else if (result != blocks[i] || errno != EINVAL) ++wrongFailures;
    }
  };
  std::thread first(freeAll), second(freeAll);
  first.join();
  second.join();
  for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(freed[i].load(), 1) << "handle " << i;
  EXPECT_EQ(wrongFailures.load(), 0);
}

}  // namespace
