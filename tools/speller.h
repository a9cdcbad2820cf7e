// Calling the library for a request and reading the sentence from its block.
#ifndef RORIRAVEDEV_TOOLS_SPELLER_H
#define RORIRAVEDEV_TOOLS_SPELLER_H

#include <string>

#include "library_exports.h"
#include "read_block_text.h"
#include "request.h"

namespace spell {

using roriravedev::host::BlockRead;
using roriravedev::host::TextWidth;

struct Speller {
  roriravedev_translate_function translate = nullptr;
  TextWidth width = TextWidth::Wide;
};

// Calls the export for the request (reserved 0), reads the block's text
// (one byte per unit: the sentences are ASCII in both widths, so this is
// exactly the library's text) and frees the block. The sentence is empty
// unless the result is BlockRead::Text; a unit outside ASCII can only be a
// library fault.
BlockRead SpellRequest(const Speller &speller, const Request &request, std::string &sentence);

}  // namespace spell

#endif
