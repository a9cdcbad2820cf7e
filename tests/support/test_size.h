// How much of its large loops a test runs. The environment variable
// RORIRAVEDEV_TEST_SCALE, a number from 0 to 1 (1 when unset), cuts them
// down for the slow runs: ThreadSanitizer and valgrind. The cases that
// every run must see (tables, every group, every failure point) are never
// cut; only counts of repetitions and random draws are.
#ifndef RORIRAVEDEV_TESTS_TEST_SIZE_H
#define RORIRAVEDEV_TESTS_TEST_SIZE_H

#include <cstddef>

namespace roriravedev::test {

// The scale in force, from 0 to 1.
double TestScale();

// `full` times the scale, but at least 1.
std::size_t Scaled(std::size_t full);

}  // namespace roriravedev::test

#endif
