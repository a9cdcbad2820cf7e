// The engine's texts as plain strings, for the engine's tests.
#ifndef RORIRAVEDEV_TESTS_ENGINE_TEXT_H
#define RORIRAVEDEV_TESTS_ENGINE_TEXT_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace roriravedev::test {

// `length` UTF-16 units as ASCII.
std::string Ascii(const char16_t *text, std::size_t length);

// SpellGroup(n) as a string; a failed test when its length passes
// LongestGroupUnits, or when it writes more than WordUnits units
// past its text.
std::string Spelled(std::uint32_t n);

}  // namespace roriravedev::test

#endif
