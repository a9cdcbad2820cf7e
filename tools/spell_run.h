// Spelling what the command line or standard input asks for, with the
// messages and the exit status that go with it.
#ifndef RORIRAVEDEV_TOOLS_SPELL_RUN_H
#define RORIRAVEDEV_TOOLS_SPELL_RUN_H

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "input_lines.h"
#include "spell_library.h"

namespace spell {

// Writes one line and its newline, and flushes it: false, with the reason
// in failure, when that failed.
using WriteLine = std::function<bool(std::string_view line, std::string &failure)>;
// Writes one line and its newline to standard error, where a failure has
// nowhere left to be reported.
using WriteMessage = std::function<void(std::string_view line)>;

struct Output {
  WriteLine sentence;    // standard output
  WriteMessage message;  // standard error
};

// The library is asked for every request that spell can make of its input:
// the double export for an amount that reads as a double, the decimal or
// cheque-line export for any text with places that can be read. A refusal
// is bad input, with the library's explanation (spell_library.h); a null
// handle for want of memory, or a sentence that is not ASCII, is a library
// fault, status 1.

// Every line of the input gives exactly one answer, in order: the sentence
// (the cheque's lines, one output line each), or for a blank line, bad
// input (a line longer than MaxLineLength among it) or a null result as
// many empty lines. The last line counts with
// or without its newline. The first output line that cannot be written
// ends the run with a message; so does a failed read, once the lines
// before it are answered (a line that it cut short is not one: it gets no
// answer).
int SpellLines(const ReadChunk &read, const Speller &speller, const Output &output);

// AMOUNT [PLACES] from the command line (one or two operands, as
// ReadOptions leaves them): the sentence, or a message and no sentence line.
int SpellOperands(const std::vector<std::string_view> &operands, const Speller &speller,
                  const Output &output);

// Lines of text, each ending in a newline (the usage), on standard output.
int PrintLines(std::string_view text, const Output &output);

}  // namespace spell

#endif
