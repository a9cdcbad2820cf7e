// The test program's own malloc, calloc and free, which take the place of
// the C library's for every library in the process, the shipped
// libroriravedev.so included. While counting is on for a thread, each of
// that thread's allocations is counted, the chosen one fails as malloc fails
// (null, errno ENOMEM), and the balance of allocations and frees is kept.
// Other threads, and a thread that is not counting, allocate as usual.
#ifndef RORIRAVEDEV_TESTS_FAILING_MALLOC_H
#define RORIRAVEDEV_TESTS_FAILING_MALLOC_H

#include <cstdint>

namespace roriravedev::test::heap {

// Starts counting on this thread from zero; the k-th allocation from now
// (1-based) fails. k = 0 lets every one succeed.
void StartCounting(std::uint64_t k);
void StopCounting();

// Allocations attempted since StartCounting, failed one included.
std::uint64_t Attempted();
// Allocations that succeeded minus pointers freed since StartCounting.
long Balance();

}  // namespace roriravedev::test::heap

#endif
