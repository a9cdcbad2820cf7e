// How the fuzz target's checks show a text in what they report.
#ifndef RORIRAVEDEV_TESTS_FUZZ_SHOWN_TEXT_H
#define RORIRAVEDEV_TESTS_FUZZ_SHOWN_TEXT_H

#include <string>

namespace roriravedev::test {

// The text with every unit outside printable ASCII, and "\", as \x{...}.
std::string Shown(const std::u16string &text);

}  // namespace roriravedev::test

#endif
