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

// What spell calls: the library's export of the width, the double one or
// with AmountReading::Decimal the decimal one.
struct Speller {
  const LibraryFunctions *library = nullptr;
  TextWidth width = TextWidth::Wide;
  AmountReading reading = AmountReading::Double;
};

// What the library gave for a request.
enum class LibraryAnswer {
  Sentence,  // the block's text, exactly as the library wrote it
  NoBlock,   // a null handle for want of memory, or a block that could not be locked
  Refused,   // a null handle from a decimal export with an error value other than
             // RORIRAVEDEV_ERROR_NO_MEMORY: the library refuses the request as invalid
  NotAscii,  // a text with a unit outside ASCII, which only a faulty library gives
};

// Calls the export for the request (reserved 0): the double export with
// the amount's value; a decimal one with its text as written, as bytes to
// the narrow export and as UTF-16 (text_encodings.h) to the wide one. Reads the
// block's text (one byte per unit: the sentences are ASCII in both widths,
// so this is exactly the library's text) and frees the block. The sentence
// is empty unless the answer is LibraryAnswer::Sentence.
LibraryAnswer SpellRequest(const Speller &speller, const Request &request, std::string &sentence);

// The shipped library as the tree's hosts load it (host_support/library.h):
// roriravedev.dll, or natively libroriravedev.so.1, from beside spell.
// spell is never linked with it, so that a missing or broken library is
// spell's own failure, with its message and status, and not the loader's
// before spell runs. False, with the reason in problem, when the library or
// one of its functions cannot be had. The speller takes the width and
// reading of spell's options.
bool BindSpeller(TextWidth width, AmountReading reading, Speller &speller, std::string &problem);

}  // namespace spell

#endif
