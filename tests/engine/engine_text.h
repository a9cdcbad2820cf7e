// The engine's texts as plain strings, for the engine's tests.
#ifndef RORIRAVEDEV_TESTS_ENGINE_TEXT_H
#define RORIRAVEDEV_TESTS_ENGINE_TEXT_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace roriravedev::test {

// `length` UTF-16 units as ASCII.
std::string Ascii(const char16_t *text, std::size_t length);

// SpellGroup(n) as a string, its heap text released; a failed test and
// "<missing>" when the text is missing, a failed test when the terminator
// does not stand right after the reported length.
std::string Spelled(std::uint32_t n);

}  // namespace roriravedev::test

#endif
