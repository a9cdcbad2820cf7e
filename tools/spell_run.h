// Spelling what the command line or standard input asks for, with the
// messages and the exit status that go with it.
#ifndef RORIRAVEDEV_TOOLS_SPELL_RUN_H
#define RORIRAVEDEV_TOOLS_SPELL_RUN_H

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "speller.h"

namespace spell {

enum ExitStatus : int {
  AllSpelled = 0,
  NoSentence = 1,  // the library returned null; wins over BadInput
  BadInput = 2,
  SetUpFailed = 3,
};

// Fills the buffer with up to size bytes of input as soon as some are
// there; 0 at the end of the input.
using ReadChunk = std::function<std::size_t(char *buffer, std::size_t size)>;
// Writes one line and its newline, and flushes it.
using WriteLine = std::function<void(std::string_view line)>;

struct Output {
  WriteLine sentence;  // standard output
  WriteLine message;   // standard error
};

// Every line of the input gives exactly one output line, in order: the
// sentence, or an empty line for a blank line, bad input or a null result.
// The last line counts with or without its newline.
int SpellLines(const ReadChunk &read, const Speller &speller, const Output &output);

// AMOUNT [PLACES] from the command line (one or two operands, as
// ReadOptions leaves them): the sentence, or a message and no sentence line.
int SpellOperands(const std::vector<std::string_view> &operands, const Speller &speller,
                  const Output &output);

}  // namespace spell

#endif
