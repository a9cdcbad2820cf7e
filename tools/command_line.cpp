/*
 * Turns the argument list into an Options value and builds the usage text, printing nothing
 * itself. ReadOptions makes one pass from the left, first over options, then over operands, with
 * one index shared by both loops. A fault is left as text in options.error, so a caller has to
 * look there before using the other fields. UsageText joins fixed lines with paragraphs that
 * Wrapped breaks at 79 characters, taking the line limit and the statuses from their constants.
 */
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
    // A single "-" does not make an option, so "-5" stops the scan here with i still on it, and
    // the second loop takes it as an operand.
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
      // The scan goes on after this, so a later unknown option still sets the error.
      options.help = true;
    } else if (argument == "--style" || argument.substr(0, 8) == "--style=") {
      // Only the separate form moves i on to the value; "--style=" with nothing after it gives an
      // empty style. The view still names the option itself after the step, which the choice below
      // relies on.
      if (argument == "--style" && ++i == arguments.size()) {
        options.error = "--style needs a STYLE";
        return options;
      }
      options.styled = true;
      options.style = argument == "--style" ? arguments[i] : std::string(argument.substr(8));
      // Its lines come back as spell prints them: ASCII, as all its input.
      for (const char c : options.style) {
        // Where char is signed, such a byte is negative and would pass the comparison without the
        // cast.
        if (static_cast<unsigned char>(c) >= 0x80) {
          options.error = "--style " + Quoted(options.style) + ": not ASCII";
          return options;
        }
      }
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
    // The last word needs its own case: npos + 1 wraps to 0, so substr would return the whole text
    // again and the loop would not end.
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    // The 1 is the joining space: at width 79, a line of 70 takes a word of 8 but not one of 9. A
    // word longer than the width is not split and gets a line to itself.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + std::string(word);
  }
  return line.empty() ? lines : lines + line + "\n";
}

// What --decimal and --style take, as the library's header states it.
std::string DecimalRules() {
  return "With --decimal or --style, AMOUNT is passed as written, as decimal text that the "
         "library reads by the rules of its header, roriravedev.h (\"Words that match the "
         "figures\"; STYLE as \"The cheque line\" says): 12, 12., .5, -0012.50. What the "
         "library refuses is bad input, with the library's own explanation of why (the "
         "amount's faults as \"3 decimals for 2 places\", the style's and the fit's after "
         "\"style:\" and \"fit:\").";
}

}  // namespace

std::string UsageText() {
  std::string statuses = "Exit status:";
  for (const ExitStatusMeaning &s : ExitStatusMeanings) {
    statuses += " " + std::to_string(s.status) + " " + s.meaning;
    // The last entry is recognised by its status, so the statuses in the table must differ.
    statuses += s.status == ExitStatusMeanings[std::size(ExitStatusMeanings) - 1].status ? "." : ",";
  }
  return "usage: spell [--decimal | --style STYLE] [--narrow] [--help] [--] [AMOUNT [PLACES]]\n"
         "Spells AMOUNT in words, cheque style, with PLACES decimal places (default 2).\n"
         "Without AMOUNT, reads lines \"AMOUNT [PLACES]\" from standard input and prints\n"
         "one line for each: the sentence, or an empty line for a blank or bad line.\n"
         "  --decimal  pass AMOUNT as written to TranslateDecimalToWordsUnicode, not its\n"
         "             double to TranslateNumberToWordsUnicode\n"
         "  --style STYLE  pass AMOUNT as written, with STYLE, to\n"
         "             TranslateDecimalToChequeLinesUnicode and print the cheque's lines,\n"
         "             one output line for each line of the style's field\n"
         "  --narrow   call the 8-bit export (TranslateNumberToWords, or with --decimal\n"
         "             TranslateDecimalToWords, with --style TranslateDecimalToChequeLines),\n"
         "             not the UTF-16 one\n"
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
