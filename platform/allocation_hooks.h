// Test builds only: makes the k-th allocation of a call (or the code-page
// conversion) fail and counts the blocks and temporaries still alive, each
// per thread. The shipped library
// is built without RORIRAVEDEV_ALLOCATION_HOOKS and carries none of this.
#ifndef RORIRAVEDEV_PLATFORM_ALLOCATION_HOOKS_H
#define RORIRAVEDEV_PLATFORM_ALLOCATION_HOOKS_H

#include <cstdint>

namespace roriravedev::hooks {

// Restarts the count of allocations on this thread; the k-th one from now
// (1-based) fails. k = 0 lets every allocation succeed.
void FailAllocation(std::uint64_t k);
// Allocations attempted on this thread since the last FailAllocation.
std::uint64_t AllocationsAttempted();
// Global memory blocks and heap temporaries allocated and not yet released on
// this thread.
long LiveBlocks();
long LiveTemporaries();

// While set, WideCharToMultiByte on this thread converts only part of its
// input, as a failing conversion could.
void FailConversion(bool fail);

// Called by the allocators and the conversion themselves.
bool AllocationAllowed();
bool ConversionFails();
void CountBlock(int change);
void CountTemporary(int change);

}  // namespace roriravedev::hooks

#endif
