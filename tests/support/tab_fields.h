// A line of a tab-separated report cut at its tabs: what the proof's
// workers report through their pipe, and what the JavaScript package's
// tests ask of the native library.
#ifndef RORIRAVEDEV_TESTS_TAB_FIELDS_H
#define RORIRAVEDEV_TESTS_TAB_FIELDS_H

#include <string>
#include <vector>

namespace roriravedev::test {

// The fields of the line, one more than its tabs.
std::vector<std::string> TabFields(const std::string &line);

}  // namespace roriravedev::test

#endif
