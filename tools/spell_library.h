// The library that spell calls, loaded as the tree's hosts load it, and
// calling it for a request.
#ifndef RORIRAVEDEV_TOOLS_SPELL_LIBRARY_H
#define RORIRAVEDEV_TOOLS_SPELL_LIBRARY_H

#include <string>

#include "library.h"
#include "read_block_text.h"
#include "amount_text.h"

namespace spell {

using roriravedev::host::BlockRead;
using roriravedev::host::LibraryFunctions;
using roriravedev::host::TextWidth;

// What spell calls: the library's export of the width, the double one, or
// with AmountReading::Decimal the decimal one, or with AmountReading::Cheque
// the cheque-line one with the style.
struct Speller {
  const LibraryFunctions *library = nullptr;
  TextWidth width = TextWidth::Wide;
  AmountReading reading = AmountReading::Double;
  std::string style;
};

// What the library gave for a request.
enum class LibraryAnswer {
  Sentence,  // the block's text, exactly as the library wrote it
  NoBlock,   // a null handle for want of memory, or a block that could not be locked
  Refused,   // a null handle from a decimal or cheque-line export with an error value
             // other than RORIRAVEDEV_ERROR_NO_MEMORY: the library refuses the request
  NotAscii,  // a text with a unit outside ASCII, which only a faulty library gives
};

// Calls the export for the request (reserved 0): the double export with
// the amount's value; a decimal or cheque-line one with its text as
// written, as bytes to the narrow export and as UTF-16 (text_encodings.h)
// to the wide one. Reads the block's text (one byte per unit: spell's
// arguments are ASCII, so in both widths this is exactly the library's
// text) and frees the block. The sentence is empty unless the answer is
// LibraryAnswer::Sentence; for LibraryAnswer::Refused, request.refusal
// holds the library's explanation (ExplainChequeLines of the width, with
// the speller's style for the cheque lines and none for the decimal
// exports), empty when it gives none.
LibraryAnswer SpellRequest(const Speller &speller, Request &request, std::string &sentence);

// The amount text's own fault as the library explains it, with the places
// left aside (read as if it took every decimal): empty for a text that is
// an amount.
std::string TextFault(const Speller &speller, std::string_view amount);

// The shipped library as the tree's hosts load it (host_support/library.h):
// roriravedev.dll, or natively libroriravedev.so.1, from beside spell.
// spell is never linked with it, so that a missing or broken library is
// spell's own failure, with its message and status, and not the loader's
// before spell runs. False, with the reason in problem, when the library or
// one of its functions cannot be had.
bool BindSpeller(Speller &speller, std::string &problem);

}  // namespace spell

#endif
