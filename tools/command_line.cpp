#include "command_line.h"

#include "quoted_text.h"

namespace spell {

Options ReadOptions(int argc, const char *const *argv) {
  Options options;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string_view argument = argv[i];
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
  for (; i < argc; ++i) options.operands.emplace_back(argv[i]);
  if (options.operands.size() > 2) options.error = "too many arguments";
  return options;
}

const char *UsageText() {
  return "usage: spell [--narrow] [--help] [--] [AMOUNT [PLACES]]\n"
         "Spells AMOUNT in words, cheque style, with PLACES decimal places (default 2).\n"
         "Without AMOUNT, reads lines \"AMOUNT [PLACES]\" from standard input and prints\n"
         "one line for each: the sentence, or an empty line for a blank or bad line.\n"
         "  --narrow  call TranslateNumberToWords (8-bit text), not the UTF-16 export\n"
         "  --help    print this and exit\n"
         "  --        end of options: what follows is AMOUNT [PLACES]\n"
         "Exit status: 0 all spelled, 1 the library returned no sentence or a faulty one,\n"
         "2 bad input, 3 the library could not be loaded, 4 standard input could not be\n"
         "read or the output could not be written.\n";
}

}  // namespace spell
