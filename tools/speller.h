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

// The block's text up to its terminator, exactly as it stands: an 8-bit text
// byte for byte, a UTF-16 text as UTF-8 (the sentences are ASCII, so one
// byte per unit). Frees the block. False when it cannot be locked.
bool TakeSentence(HGLOBAL block, TextWidth width, std::string &sentence);

// Calls the export for the request (reserved 0) and takes its sentence.
// False when the export returned null or its block could not be read.
bool SpellRequest(const Speller &speller, const Request &request, std::string &sentence);

}  // namespace spell

#endif
