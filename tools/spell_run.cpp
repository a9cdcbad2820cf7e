#include "spell_run.h"

#include <string>

#include "quoted_text.h"

namespace spell {
namespace {

constexpr const char *AllocationFailure = "the library could not allocate the sentence";

struct Outcome {
  bool badInput = false;
  bool noSentence = false;
};

int StatusOf(const Outcome &outcome) {
  if (outcome.noSentence) return NoSentence;
  if (outcome.badInput) return BadInput;
  return AllSpelled;
}

void SpellLine(std::string_view line, unsigned long long number, const Speller &speller,
               const Output &output, Outcome &outcome) {
  Request request;
  const Problem problem = ReadLineRequest(line, request);
  std::string sentence;
  const std::string where = "spell: line " + std::to_string(number) + ": ";
  if (problem == Problem::None) {
    if (!SpellRequest(speller, request, sentence)) {
      output.message(where + AllocationFailure);
      outcome.noSentence = true;
    }
  } else if (problem != Problem::Blank) {
    output.message(where + Quoted(LineContent(line)) + ": " + ProblemText(problem));
    outcome.badInput = true;
  }
  output.sentence(sentence);
}

}  // namespace

int SpellLines(const ReadChunk &read, const Speller &speller, const Output &output) {
  Outcome outcome;
  unsigned long long number = 0;
  std::string pending;  // the start of a line whose newline has not come yet
  char buffer[1 << 16];
  for (;;) {
    const std::size_t got = read(buffer, sizeof buffer);
    if (got == 0) break;
    std::string_view chunk(buffer, got);
    for (std::size_t newline; (newline = chunk.find('\n')) != std::string_view::npos;) {
      const std::string_view end = chunk.substr(0, newline);
      if (pending.empty()) {
        SpellLine(end, ++number, speller, output, outcome);
      } else {
        pending.append(end);
        SpellLine(pending, ++number, speller, output, outcome);
        pending.clear();
      }
      chunk.remove_prefix(newline + 1);
    }
    pending.append(chunk);
  }
  if (!pending.empty()) SpellLine(pending, ++number, speller, output, outcome);
  return StatusOf(outcome);
}

int SpellOperands(const std::vector<std::string_view> &operands, const Speller &speller,
                  const Output &output) {
  Request request;
  if (!ReadAmountArgument(operands[0], request.amount)) {
    output.message("spell: argument 1: " + Quoted(operands[0]) + ": " +
                   ProblemText(Problem::NotANumber));
    return BadInput;
  }
  if (operands.size() == 2 && !ReadPlacesArgument(operands[1], request.places)) {
    output.message("spell: argument 2: " + Quoted(operands[1]) + ": " +
                   ProblemText(Problem::BadPlaces));
    return BadInput;
  }
  std::string sentence;
  if (!SpellRequest(speller, request, sentence)) {
    output.message(std::string("spell: ") + AllocationFailure);
    return NoSentence;
  }
  output.sentence(sentence);
  return AllSpelled;
}

}  // namespace spell
