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
// for a fault of its own (a library fault), else empty; a refusal becomes
// the request's problem, with the library's explanation. A block that
// cannot be locked is as good as none.
std::string AskLibrary(const Speller &speller, Request &request, Problem &problem,
                       std::string &sentence) {
  switch (SpellRequest(speller, request, sentence)) {
    case LibraryAnswer::Sentence: return "";
    case LibraryAnswer::Refused: problem = Problem::Refused; return "";
    case LibraryAnswer::NotAscii: return NotAsciiSentence;
    case LibraryAnswer::NoBlock: break;
  }
  return AllocationFailure;
}

// Places that cannot be read leave nothing to ask; the amount's own fault,
// as the library tells it, still comes first.
void PutTextFaultFirst(const Speller &speller, Request &request, Problem &problem) {
  if (problem != Problem::BadPlaces || speller.reading == AmountReading::Double) return;
  request.refusal = TextFault(speller, request.text);
  if (!request.refusal.empty()) problem = Problem::Refused;
}

// The lines of an answer: one for a sentence; for the cheque lines, one for
// each line of the style's field (its "width" item's widths, one without
// it), so that a reader of the output always knows how many come.
std::size_t AnswerLines(const Speller &speller) {
  if (speller.reading != AmountReading::Cheque) return 1;
  const std::string item = ";" + speller.style + ";";
  const std::size_t start = item.find(";width=");
  if (start == std::string::npos) return 1;
  const std::size_t end = item.find(';', start + 1);
  std::size_t lines = 1;
  for (std::size_t i = start; i < end; ++i) lines += item[i] == ',' ? 1 : 0;
  return lines;
}

struct Outcome {
  bool badInput = false;
  bool noSentence = false;
};

// One line on standard output; false, after saying why, when it could not
// be written.
bool AnswerLine(std::string_view line, const Output &output) {
  std::string failure;
  if (output.sentence(line, failure)) return true;
  output.message(CannotWrite + failure);
  return false;
}

// The library's text on standard output, a line for each of its lines (the
// cheque lines' CR LF between two), or `lines` empty lines for no text.
bool Answer(std::string_view text, std::size_t lines, const Output &output) {
  if (text.empty()) {
    for (std::size_t i = 0; i < lines; ++i)
      if (!AnswerLine("", output)) return false;
    return true;
  }
  for (;;) {
    const std::size_t end = text.find("\r\n");
    if (!AnswerLine(text.substr(0, end), output)) return false;
    if (end == std::string_view::npos) return true;
    text.remove_prefix(end + 2);
  }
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
  PutTextFaultFirst(speller, request, problem);
  std::string sentence;
  const std::size_t lines = AnswerLines(speller);
  const std::string where = "spell: line " + std::to_string(number) + ": ";
  if (problem == Problem::None) {
    const std::string failure = AskLibrary(speller, request, problem, sentence);
    if (!failure.empty()) {
      output.message(where + failure);
      outcome.noSentence = true;
      return Answer(sentence, lines, output);
    }
  }
  if (problem != Problem::None && problem != Problem::Blank) {
    // A line too long was not kept, so it is not shown.
    const std::string shown =
        problem == Problem::TooLong ? "" : Quoted(LineContent(line.text)) + ": ";
    output.message(where + shown + ProblemText(problem, request));
    outcome.badInput = true;
  }
  return Answer(sentence, lines, output);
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
  PutTextFaultFirst(speller, request, problem);
  std::string sentence;
  if (problem == Problem::None) {
    const std::string failure = AskLibrary(speller, request, problem, sentence);
    if (!failure.empty()) {
      output.message("spell: " + failure);
      return NoSentence;
    }
  }
  if (problem != Problem::None) {
    // The style's fault is told of the option, the others of the argument
    // at fault.
    const std::size_t argument = IsPlacesProblem(problem, request) ? 1 : 0;
    const std::string where = IsStyleProblem(problem, request)
                                  ? "--style " + Quoted(speller.style)
                                  : "argument " + std::to_string(argument + 1) + ": " +
                                        Quoted(operands[argument]);
    output.message("spell: " + where + ": " + ProblemText(problem, request));
    return BadInput;
  }
  return Answer(sentence, 1, output) ? AllSpelled : CannotReadOrWrite;
}

int PrintLines(std::string_view text, const Output &output) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);  // AnswerLine adds it
  return AnswerLine(text, output) ? AllSpelled : CannotReadOrWrite;
}

}  // namespace spell
