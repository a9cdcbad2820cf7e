#include "command_line.h"

#include <iterator>
#include <string_view>

#include "amount_text.h"
#include "input_lines.h"
#include "text_encodings.h"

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
    if (argument == "--decimal") {
      options.decimal = true;
    } else if (argument == "--narrow") {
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

// What --decimal takes, and the reasons that it gives for what it does not,
// as the messages word them.
std::string DecimalRules() {
  const auto reason = [](Problem problem, std::string_view amount, roriravedev_uint places) {
    Request request;
    request.text = amount;
    request.places = places;
    return ProblemText(problem, request);
  };
  const std::string digits = std::to_string(MaxWholeDigits);
  const std::string places = std::to_string(MaxDecimalPlaces);
  return "With --decimal, AMOUNT is passed as written, as decimal text that the library "
         "reads by the rules of its header, roriravedev.h (\"Words that match the "
         "figures\"): 12, 12., .5, -0012.50. Bad input, with its reason: anything else (" +
         reason(Problem::NotAnAmount, "", 0) + "), more than " + digits +
         " digits before the point once leading zeros are dropped (" +
         reason(Problem::TooManyDigits, "", 0) + "), PLACES above " + places + " (" +
         reason(Problem::PlacesAboveMax, "", 0) +
         "), a digit other than 0 past PLACES (1.505 with 2 places: " +
         reason(Problem::TooManyDecimals, "1.505", 2) + ").";
}

}  // namespace

std::string UsageText() {
  std::string statuses = "Exit status:";
  for (const ExitStatusMeaning &s : ExitStatusMeanings) {
    statuses += " " + std::to_string(s.status) + " " + s.meaning;
    statuses += s.status == ExitStatusMeanings[std::size(ExitStatusMeanings) - 1].status ? "." : ",";
  }
  return "usage: spell [--decimal] [--narrow] [--help] [--] [AMOUNT [PLACES]]\n"
         "Spells AMOUNT in words, cheque style, with PLACES decimal places (default 2).\n"
         "Without AMOUNT, reads lines \"AMOUNT [PLACES]\" from standard input and prints\n"
         "one line for each: the sentence, or an empty line for a blank or bad line.\n"
         "  --decimal  pass AMOUNT as written to TranslateDecimalToWordsUnicode, not its\n"
         "             double to TranslateNumberToWordsUnicode\n"
         "  --narrow   call the 8-bit export (TranslateNumberToWords, or with --decimal\n"
         "             TranslateDecimalToWords), not the UTF-16 one\n"
         "  --help     print this and exit\n"
         "  --         end of options: what follows is AMOUNT [PLACES]\n" +
         Wrapped(DecimalRules(), 79) +
         Wrapped("A line longer than " + std::to_string(MaxLineLength) +
                     " bytes (its LF or CR LF not counted) is bad input. A message quotes bad "
                     "input with each byte outside printable ASCII as \\xHH, and an argument "
                     "as UTF-8 (on Windows the wide command line converted to UTF-8): U+00E9 is "
                     "\"\\xC3\\xA9\" on both builds.",
                 79) +
         Wrapped(statuses, 79);
}

}  // namespace spell
