// spell: spells amounts with the shipped library, from the command line or
// line by line from standard input.
#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"
#include "input_lines.h"
#include "spell_library.h"
#include "spell_run.h"
#include "text_encodings.h"

// On Windows the wide entry point, so that the arguments come as the caller
// gave them (linked with -municode).
#ifdef _WIN32
int wmain(int argc, wchar_t **argv) {
#else
int main(int argc, char **argv) {
#endif
  spell::PrepareProcess();
  const spell::Output output{
      [](std::string_view line, std::string &failure) {
        return spell::WriteFlushedLine(stdout, line, failure);
      },
      [](std::string_view line) {
        std::string ignored;
        spell::WriteFlushedLine(stderr, line, ignored);
      },
  };

  const std::vector<std::string> arguments = spell::ProgramArguments(argc, argv);
  const spell::Options options = spell::ReadOptions(arguments);
  if (!options.error.empty()) {
    output.message("spell: " + options.error);
    return spell::BadInput;
  }
  if (options.help) return spell::PrintLines(spell::UsageText(), output);

  spell::Speller speller;
  speller.width = options.narrow ? spell::TextWidth::Narrow : spell::TextWidth::Wide;
  speller.reading = options.styled    ? spell::AmountReading::Cheque
                    : options.decimal ? spell::AmountReading::Decimal
                                      : spell::AmountReading::Double;
  speller.style = options.style;
  std::string problem;
  if (!spell::BindSpeller(speller, problem)) {
    output.message("spell: " + problem);
    return spell::SetUpFailed;
  }

  if (!options.operands.empty()) return spell::SpellOperands(options.operands, speller, output);
  return spell::SpellLines(&spell::ReadStandardInput, speller, output);
}
