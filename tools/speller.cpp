#include "speller.h"

#include <type_traits>

namespace spell {
namespace {

#ifdef _WIN32
using WideUnit = WCHAR;
#else
using WideUnit = char16_t;
#endif

// Copies the text up to its terminator, one byte per unit. Both exports'
// sentences are ASCII, whatever the width, so each unit is its byte and the
// output is exactly what the library wrote; a unit outside ASCII can only be
// a library fault, and false says so.
template <typename Unit>
bool CopyAscii(const Unit *text, std::string &out) {
  for (; *text != 0; ++text) {
    const auto unit = static_cast<std::make_unsigned_t<Unit>>(*text);
    if (unit >= 0x80) return false;
    out += static_cast<char>(unit);
  }
  return true;
}

}  // namespace

Taken TakeSentence(HGLOBAL block, TextWidth width, std::string &sentence) {
  sentence.clear();
  const void *data = GlobalLock(block);
  if (data == nullptr) {
    GlobalFree(block);
    return Taken::NoBlock;
  }
  const bool ascii = width == TextWidth::Narrow
                         ? CopyAscii(static_cast<const char *>(data), sentence)
                         : CopyAscii(static_cast<const WideUnit *>(data), sentence);
  GlobalUnlock(block);
  GlobalFree(block);
  if (ascii) return Taken::Sentence;
  sentence.clear();
  return Taken::NotAscii;
}

Taken SpellRequest(const Speller &speller, const Request &request, std::string &sentence) {
  sentence.clear();
  HGLOBAL block = speller.translate(request.amount, request.places, 0);
  if (block == nullptr) return Taken::NoBlock;
  return TakeSentence(block, speller.width, sentence);
}

}  // namespace spell
