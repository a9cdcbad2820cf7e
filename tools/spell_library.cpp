#include "spell_library.h"

#include <cerrno>

#include "text_encodings.h"

namespace spell {

bool BindSpeller(TextWidth width, AmountReading reading, Speller &speller, std::string &problem) {
  speller.library = roriravedev::host::LoadLibraryBeside(problem);
  speller.width = width;
  speller.reading = reading;
  return speller.library != nullptr;
}

namespace {

// Whether the decimal export that just returned a null handle said that it
// had no memory: in the thread's last error on Windows, in errno elsewhere.
bool SaidNoMemory() {
#ifdef _WIN32
  return GetLastError() == static_cast<DWORD>(RORIRAVEDEV_ERROR_NO_MEMORY);
#else
  return errno == RORIRAVEDEV_ERROR_NO_MEMORY;
#endif
}

// The decimal export's block; refused tells whether a null one was a
// refusal. The text is made before the call, so that nothing between the
// call and the reading of its error value can change that value.
roriravedev_block SpellDecimal(const Speller &speller, const Request &request, bool &refused) {
  const bool narrow = speller.width == TextWidth::Narrow;
  const std::string bytes(narrow ? request.text : std::string_view());
  const std::u16string wide = narrow ? std::u16string() : Utf16Of(request.text);
  const LibraryFunctions &library = *speller.library;
  roriravedev_block block =
      narrow ? library.decimalNarrow(bytes.c_str(), request.places, 0)
             : library.decimalWide(reinterpret_cast<const roriravedev_utf16 *>(wide.c_str()),
                                   request.places, 0);
  refused = block == nullptr && !SaidNoMemory();
  return block;
}

}  // namespace

LibraryAnswer SpellRequest(const Speller &speller, const Request &request, std::string &sentence) {
  const LibraryFunctions &library = *speller.library;
  const roriravedev_translate_function translate =
      speller.width == TextWidth::Narrow ? library.narrow : library.wide;
  bool refused = false;
  roriravedev_block block = speller.reading == AmountReading::Double
                                ? translate(request.amount, request.places, 0)
                                : SpellDecimal(speller, request, refused);
  const BlockRead read = roriravedev::host::ReadBlockText(library, block, speller.width, sentence);
  if (block != nullptr) library.free(block);
  if (read != BlockRead::Text) sentence.clear();
  switch (read) {
    case BlockRead::Text: return LibraryAnswer::Sentence;
    case BlockRead::NullHandle: return refused ? LibraryAnswer::Refused : LibraryAnswer::NoBlock;
    case BlockRead::Unlockable: return LibraryAnswer::NoBlock;
    case BlockRead::NotAscii: return LibraryAnswer::NotAscii;
  }
  return LibraryAnswer::NoBlock;
}

}  // namespace spell
