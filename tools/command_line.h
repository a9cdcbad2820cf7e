// The options and operands of spell's command line.
#ifndef RORIRAVEDEV_TOOLS_COMMAND_LINE_H
#define RORIRAVEDEV_TOOLS_COMMAND_LINE_H

#include <string>
#include <string_view>
#include <vector>

namespace spell {

struct Options {
  bool decimal = false;  // --decimal: the decimal export, with AMOUNT as written
  bool narrow = false;   // --narrow: the 8-bit export
  bool help = false;     // --help
  // AMOUNT and PLACES, when given.
  std::vector<std::string_view> operands;
  // The message for a command line that cannot be used; empty when it can.
  std::string error;
};

// The arguments after the program's name. Options come first and begin
// with "--"; "--" ends them, and the first argument that is not an option
// is AMOUNT (so "-5" is an amount). The operands point into arguments.
Options ReadOptions(const std::vector<std::string> &arguments);

// The usage, a few lines each ending in a newline, the exit statuses
// among them.
std::string UsageText();

}  // namespace spell

#endif
