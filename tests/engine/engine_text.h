// The engine's texts as plain strings, for the engine's tests.
#ifndef RORIRAVEDEV_TESTS_ENGINE_TEXT_H
#define RORIRAVEDEV_TESTS_ENGINE_TEXT_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace roriravedev::test {

// `length` UTF-16 units as ASCII; a unit outside ASCII becomes '?', which no
// expected text holds.
std::string Ascii(const char16_t *text, std::size_t length);

// What `write` writes at the start of the storage it is given, whose units
// are all marked beforehand, taking the length it returns: the text as
// ASCII. A failed test when the length passes `longest`, when the unit
// before the storage changed, or when a unit changed past the text and the
// `overshoot` units that the engine's moves may write after it; "<too
// long>" for a length past `longest`.
std::string WrittenText(const std::function<std::size_t(char16_t *storage)> &write,
                        std::size_t longest, std::size_t overshoot);

// SpellGroup(n) as a string, checked by WrittenText with LongestGroupUnits
// and one word slot of overshoot.
std::string Spelled(std::uint32_t n);

}  // namespace roriravedev::test

#endif
