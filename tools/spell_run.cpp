#include "spell_run.h"

#include <string>

#include "quoted_text.h"

namespace spell {
namespace {

constexpr const char *AllocationFailure = "the library could not allocate the sentence";
constexpr const char *NotAsciiSentence = "the library's sentence is not ASCII";
constexpr const char *CannotWrite = "spell: cannot write the output: ";
constexpr const char *CannotRead = "spell: cannot read the input: ";

// What to say when a request got no sentence; null when it got one. A
// block that cannot be locked is as good as none.
const char *LibraryFailure(BlockRead read) {
  switch (read) {
    case BlockRead::Text: return nullptr;
    case BlockRead::NullHandle:
    case BlockRead::Unlockable: return AllocationFailure;
    case BlockRead::NotAscii: return NotAsciiSentence;
  }
  return AllocationFailure;
}

struct Outcome {
  bool badInput = false;
  bool noSentence = false;
};

// One line on standard output; false, after saying why, when it could not
// be written.
bool Answer(std::string_view line, const Output &output) {
  std::string failure;
  if (output.sentence(line, failure)) return true;
  output.message(CannotWrite + failure);
  return false;
}

int StatusOf(const Outcome &outcome) {
  if (outcome.noSentence) return NoSentence;
  if (outcome.badInput) return BadInput;
  return AllSpelled;
}

// False when its answer could not be written.
bool SpellLine(const InputLine &line, unsigned long long number, const Speller &speller,
               const Output &output, Outcome &outcome) {
  Request request;
  const Problem problem = line.tooLong ? Problem::TooLong : ReadLineRequest(line.text, request);
  std::string sentence;
  const std::string where = "spell: line " + std::to_string(number) + ": ";
  if (problem == Problem::None) {
    if (const char *failure = LibraryFailure(SpellRequest(speller, request, sentence))) {
      output.message(where + failure);
      outcome.noSentence = true;
    }
  } else if (problem != Problem::Blank) {
    // A line too long was not kept, so it is not shown.
    const std::string shown =
        problem == Problem::TooLong ? "" : Quoted(LineContent(line.text)) + ": ";
    output.message(where + shown + ProblemText(problem));
    outcome.badInput = true;
  }
  return Answer(sentence, output);
}

}  // namespace

int SpellLines(const ReadChunk &read, const Speller &speller, const Output &output) {
  Outcome outcome;
  unsigned long long number = 0;
  std::string failure;
  const InputEnd end = ReadLines(
      read,
      [&](const InputLine &line) { return SpellLine(line, ++number, speller, output, outcome); },
      failure);
  if (end == InputEnd::Stopped) return CannotReadOrWrite;
  if (end == InputEnd::ReadFailed) {
    output.message(CannotRead + failure);
    return CannotReadOrWrite;
  }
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
  if (const char *failure = LibraryFailure(SpellRequest(speller, request, sentence))) {
    output.message(std::string("spell: ") + failure);
    return NoSentence;
  }
  return Answer(sentence, output) ? AllSpelled : CannotReadOrWrite;
}

int PrintLines(std::string_view text, const Output &output) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);  // Answer adds it
  return Answer(text, output) ? AllSpelled : CannotReadOrWrite;
}

}  // namespace spell
