/*
 * Thread-local switches and counters: a test arms a failure, the allocators ask and report through
 * the hooks, and the test reads the totals.
 */
#include "allocation_hooks.h"

namespace roriravedev::hooks {
namespace {
thread_local std::uint64_t failAt = 0;
thread_local std::uint64_t attempted = 0;
// Signed, since a release counted on another thread takes that thread's total below zero.
thread_local long liveBlocks = 0;
thread_local long liveTemporaries = 0;
thread_local bool conversionFails = false;
}  // namespace

// Leaves the live counts and the conversion switch as they were.
void FailAllocation(std::uint64_t k) {
  failAt = k;
  attempted = 0;
}

std::uint64_t AllocationsAttempted() { return attempted; }
long LiveBlocks() { return liveBlocks; }
long LiveTemporaries() { return liveTemporaries; }

void FailConversion(bool fail) { conversionFails = fail; }
bool ConversionFails() { return conversionFails; }

// Counts before comparing, so failAt 0 matches no attempt; with failAt 2 the attempts give true,
// false, true.
bool AllocationAllowed() { return ++attempted != failAt; }
void CountBlock(int change) { liveBlocks += change; }
void CountTemporary(int change) { liveTemporaries += change; }

}  // namespace roriravedev::hooks
