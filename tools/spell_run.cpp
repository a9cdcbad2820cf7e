#include "spell_run.h"

#include <string>

#include "text_encodings.h"

namespace spell {
namespace {

constexpr const char *AllocationFailure = "the library could not allocate the sentence";
constexpr const char *NotAsciiSentence = "the library's sentence is not ASCII";
constexpr const char *CannotWrite = "spell: cannot write the output: ";
constexpr const char *CannotRead = "spell: cannot read the input: ";

// Calls the library for the request. What to say when it gave no sentence
// for a fault of its own (a library fault), else empty; a refusal of the
// decimal exports becomes the request's problem, with the reason that
// spell's finder gives. A block that cannot be locked is as good as none.
std::string AskLibrary(const Speller &speller, const Request &request, Problem &problem,
                       std::string &sentence) {
  switch (SpellRequest(speller, request, sentence)) {
    case LibraryAnswer::Sentence: return "";
    case LibraryAnswer::Refused: problem = RefusalReason(request); return "";
    case LibraryAnswer::NotAscii: return NotAsciiSentence;
    case LibraryAnswer::NoBlock: break;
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
  Problem problem =
      line.tooLong ? Problem::TooLong : ReadLineRequest(line.text, speller.reading, request);
  std::string sentence;
  const std::string where = "spell: line " + std::to_string(number) + ": ";
  if (problem == Problem::None) {
    const std::string failure = AskLibrary(speller, request, problem, sentence);
    if (!failure.empty()) {
      output.message(where + failure);
      outcome.noSentence = true;
      return Answer(sentence, output);
    }
  }
  if (problem != Problem::None && problem != Problem::Blank) {
    // A line too long was not kept, so it is not shown.
    const std::string shown =
        problem == Problem::TooLong ? "" : Quoted(LineContent(line.text)) + ": ";
    output.message(where + shown + ProblemText(problem, request));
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
  Problem problem = ReadArgumentsRequest(operands, speller.reading, request);
  std::string sentence;
  if (problem == Problem::None) {
    const std::string failure = AskLibrary(speller, request, problem, sentence);
    if (!failure.empty()) {
      output.message("spell: " + failure);
      return NoSentence;
    }
  }
  if (problem != Problem::None) {
    const std::size_t argument = IsPlacesProblem(problem) ? 1 : 0;
    output.message("spell: argument " + std::to_string(argument + 1) + ": " +
                   Quoted(operands[argument]) + ": " + ProblemText(problem, request));
    return BadInput;
  }
  return Answer(sentence, output) ? AllSpelled : CannotReadOrWrite;
}

int PrintLines(std::string_view text, const Output &output) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);  // Answer adds it
  return Answer(text, output) ? AllSpelled : CannotReadOrWrite;
}

}  // namespace spell
