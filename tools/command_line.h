// spell's command line: its options and operands, the usage, and the exit
// statuses that the usage states.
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
  bool styled = false;   // --style STYLE: the cheque-line export with the style
  std::string style;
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

// spell's exit statuses and what each means, stated once: the usage is made
// from this table.

enum ExitStatus : int {
  AllSpelled = 0,
  NoSentence = 1,  // wins over BadInput
  BadInput = 2,
  SetUpFailed = 3,
  CannotReadOrWrite = 4,  // wins over the rest
};

struct ExitStatusMeaning {
  ExitStatus status;
  const char *meaning;
};

// In the order of the statuses.
inline constexpr ExitStatusMeaning ExitStatusMeanings[] = {
    {AllSpelled, "all spelled"},
    {NoSentence, "the library returned no sentence or a faulty one (this wins over 2)"},
    {BadInput, "bad input"},
    {SetUpFailed, "the library could not be loaded"},
    {CannotReadOrWrite,
     "standard input could not be read or the output could not be written (this wins over "
     "the rest)"},
};

}  // namespace spell

#endif
