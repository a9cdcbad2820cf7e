// Calling the library for a request and reading the sentence from its block.
#ifndef RORIRAVEDEV_TOOLS_SPELLER_H
#define RORIRAVEDEV_TOOLS_SPELLER_H

#include <string>

#include "request.h"
#include "windows_types.h"

namespace spell {

// What the export's block holds: UTF-16 (TranslateNumberToWordsUnicode) or
// 8-bit text (TranslateNumberToWords).
enum class TextWidth { Wide, Narrow };

struct Speller {
  roriravedev_translate_function translate = nullptr;
  TextWidth width = TextWidth::Wide;
};

// What reading the library's answer to a request came to.
enum class Taken {
  Sentence,    // the sentence, as the library wrote it
  NoBlock,     // the export returned null, or its block could not be locked
  NotAscii,    // the text holds a unit outside ASCII: a library fault
};

// The block's text up to its terminator, one byte per unit: the sentences
// are ASCII in both widths, so this is exactly the library's text. Frees the
// block. The sentence is empty unless the result is Taken::Sentence.
Taken TakeSentence(HGLOBAL block, TextWidth width, std::string &sentence);

// Calls the export for the request (reserved 0) and takes its sentence.
Taken SpellRequest(const Speller &speller, const Request &request, std::string &sentence);

}  // namespace spell

#endif
