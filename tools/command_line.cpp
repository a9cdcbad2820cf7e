#include "command_line.h"

#include <iterator>
#include <string_view>

#include "exit_status.h"
#include "input_lines.h"
#include "quoted_text.h"

namespace spell {

Options ReadOptions(const std::vector<std::string> &arguments) {
  Options options;
  std::size_t i = 0;
  for (; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument.substr(0, 2) != "--") break;
    if (argument == "--") {
      ++i;
      break;
    }
    if (argument == "--narrow") {
      options.narrow = true;
    } else if (argument == "--help") {
      options.help = true;
    } else {
      options.error = "unknown option " + Quoted(argument);
      return options;
    }
  }
  for (; i < arguments.size(); ++i) options.operands.emplace_back(arguments[i]);
  if (options.operands.size() > 2) options.error = "too many arguments";
  return options;
}

namespace {

// The words of `text` in lines of at most `width` characters, each ending
// in a newline.
std::string Wrapped(std::string_view text, std::size_t width) {
  std::string lines, line;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + std::string(word);
  }
  return line.empty() ? lines : lines + line + "\n";
}

}  // namespace

std::string UsageText() {
  std::string statuses = "Exit status:";
  for (const ExitStatusMeaning &s : ExitStatusMeanings) {
    statuses += " " + std::to_string(s.status) + " " + s.meaning;
    statuses += s.status == ExitStatusMeanings[std::size(ExitStatusMeanings) - 1].status ? "." : ",";
  }
  return "usage: spell [--narrow] [--help] [--] [AMOUNT [PLACES]]\n"
         "Spells AMOUNT in words, cheque style, with PLACES decimal places (default 2).\n"
         "Without AMOUNT, reads lines \"AMOUNT [PLACES]\" from standard input and prints\n"
         "one line for each: the sentence, or an empty line for a blank or bad line.\n"
         "  --narrow  call TranslateNumberToWords (8-bit text), not the UTF-16 export\n"
         "  --help    print this and exit\n"
         "  --        end of options: what follows is AMOUNT [PLACES]\n" +
         Wrapped("A line longer than " + std::to_string(MaxLineLength) +
                     " bytes (its LF or CR LF not counted) is bad input. A message quotes bad "
                     "input with each byte outside printable ASCII as \\xHH, and an argument "
                     "as UTF-8 (on Windows the wide command line converted to UTF-8): U+00E9 is "
                     "\"\\xC3\\xA9\" on both builds.",
                 79) +
         Wrapped(statuses, 79);
}

}  // namespace spell
