// The slots of the live blocks, in static storage: zero when the library
// is loaded, and never allocated, so nothing is set up, nothing is left
// when a thread ends and no call takes a lock.
//
// A slot's stamp is the handle of the block that holds it, odd, and once
// the block is freed that handle less one, even, which no handle is; a
// free slot taken anew gets the next generation of handle. The stamp
// changes by a compare-exchange when a block takes the slot and when it is
// freed, so a slot goes to one block at a time, of two frees of one handle
// one alone succeeds, and a handle is live exactly while it equals its
// slot's stamp.
#include "block_table.h"

#include <atomic>
#include <cstdint>

namespace roriravedev {
namespace {

struct Slot {
  std::atomic<std::uintptr_t> stamp;
  std::atomic<void *> data;
};

Slot slots[MostLiveBlocks];

constexpr std::uintptr_t IndexMask = MostLiveBlocks - 1;
constexpr unsigned AddressBits = sizeof(std::uintptr_t) * 8;
// A handle's bits: its generation above the slot's index, then a low bit
// of 1, so that a handle is never null and never an address that malloc
// or GlobalLock gives.
constexpr unsigned GenerationShift = SlotIndexBits + 1;

// Where a block at `data` first looks for a free slot: its address by
// Fibonacci hashing, so that the blocks of different threads, which come
// from different parts of the heap, mostly meet different slots.
std::uintptr_t FirstIndex(const void *data) {
  constexpr std::uintptr_t Golden =
      static_cast<std::uintptr_t>(AddressBits == 64 ? 0x9E3779B97F4A7C15u : 0x9E3779B9u);
  return (reinterpret_cast<std::uintptr_t>(data) * Golden) >> (AddressBits - SlotIndexBits);
}

// The handle that the free slot at `index`, of stamp `stamp`, gives its
// next block: the next generation, which wraps after 2^15 of them on
// 32-bit systems, after 2^43 on 64-bit ones.
std::uintptr_t NextHandle(std::uintptr_t index, std::uintptr_t stamp) {
  return (((stamp >> GenerationShift) + 1) << GenerationShift) | (index << 1) | 1;
}

// The slot that `handle` names, by its index bits, live or not.
Slot &NamedSlot(HGLOBAL handle) {
  return slots[(reinterpret_cast<std::uintptr_t>(handle) >> 1) & IndexMask];
}

// Takes the slot at `index` for `data` when it is free; its handle, else
// null.
HGLOBAL TakeSlot(std::uintptr_t index, void *data) {
  Slot &slot = slots[index];
  std::uintptr_t stamp = slot.stamp.load(std::memory_order_relaxed);
  if ((stamp & 1) != 0) return nullptr;
  const std::uintptr_t handle = NextHandle(index, stamp);
  if (!slot.stamp.compare_exchange_strong(stamp, handle, std::memory_order_acquire,
                                          std::memory_order_relaxed))
    return nullptr;
  slot.data.store(data, std::memory_order_release);
  return reinterpret_cast<HGLOBAL>(handle);
}

// The slots after the first, in turn, round to the one before it. Out of
// line: the first is nearly always free.
[[gnu::cold, gnu::noinline]] HGLOBAL TakeLaterSlot(std::uintptr_t first, void *data) {
  for (std::uintptr_t step = 1; step < MostLiveBlocks; ++step) {
    if (HGLOBAL handle = TakeSlot((first + step) & IndexMask, data)) return handle;
  }
  return nullptr;
}

}  // namespace

HGLOBAL ClaimSlot(void *data) {
  const std::uintptr_t first = FirstIndex(data);
  if (HGLOBAL handle = TakeSlot(first, data)) return handle;
  return TakeLaterSlot(first, data);
}

bool LiveSlotData(HGLOBAL handle, void *&data) {
  const auto bits = reinterpret_cast<std::uintptr_t>(handle);
  const Slot &slot = NamedSlot(handle);
  // An even value is no handle, even when it equals a free slot's stamp.
  if ((bits & 1) == 0 || slot.stamp.load(std::memory_order_acquire) != bits) return false;
  data = slot.data.load(std::memory_order_acquire);
  return true;
}

void *ReleaseSlot(HGLOBAL handle) {
  std::uintptr_t bits = reinterpret_cast<std::uintptr_t>(handle);
  if ((bits & 1) == 0) return nullptr;
  Slot &slot = NamedSlot(handle);
  // The data first: once the stamp moves on, another block may take the
  // slot and write its own. The compare-exchange tells whether it was this
  // handle's.
  void *data = slot.data.load(std::memory_order_acquire);
  if (!slot.stamp.compare_exchange_strong(bits, bits - 1, std::memory_order_acq_rel,
                                          std::memory_order_relaxed))
    return nullptr;
  return data;
}

}  // namespace roriravedev
