#include "spell_library.h"

#include <cerrno>
#include <cstdint>

#include "text_encodings.h"

namespace spell {

bool BindSpeller(Speller &speller, std::string &problem) {
  speller.library = roriravedev::host::LoadLibraryBeside(problem);
  return speller.library != nullptr;
}

namespace {

// Whether the export that just returned a null handle said that it had no
// memory: in the thread's last error on Windows, in errno elsewhere.
bool SaidNoMemory() {
#ifdef _WIN32
  return GetLastError() == static_cast<DWORD>(RORIRAVEDEV_ERROR_NO_MEMORY);
#else
  return errno == RORIRAVEDEV_ERROR_NO_MEMORY;
#endif
}

// A text as the export of the width takes it: its bytes, or as UTF-16.
struct Argument {
  std::string bytes;
  std::u16string wide;
  const char *narrow() const { return bytes.c_str(); }
  const roriravedev_utf16 *utf16() const {
    return reinterpret_cast<const roriravedev_utf16 *>(wide.c_str());
  }
};

Argument ArgumentOf(const Speller &speller, std::string_view text) {
  if (speller.width == TextWidth::Narrow) return Argument{std::string(text), {}};
  return Argument{{}, Utf16Of(text)};
}

// The block of the decimal or cheque-line export; refused tells whether a
// null one was a refusal. The texts are made before the call, so that
// nothing between the call and the reading of its error value can change
// that value.
roriravedev_block SpellText(const Speller &speller, const Request &request, bool &refused) {
  const bool narrow = speller.width == TextWidth::Narrow;
  const Argument amount = ArgumentOf(speller, request.text);
  const Argument style = ArgumentOf(speller, speller.style);
  const LibraryFunctions &library = *speller.library;
  roriravedev_block block;
  if (speller.reading == AmountReading::Cheque) {
    block = narrow ? library.chequeNarrow(amount.narrow(), request.places, style.narrow())
                   : library.chequeWide(amount.utf16(), request.places, style.utf16());
  } else {
    block = narrow ? library.decimalNarrow(amount.narrow(), request.places, 0)
                   : library.decimalWide(amount.utf16(), request.places, 0);
  }
  refused = block == nullptr && !SaidNoMemory();
  return block;
}

// The explanation export's text for the arguments, empty when it gives
// none. The style is the speller's for the cheque lines, none otherwise.
std::string Explanation(const Speller &speller, std::string_view text, roriravedev_uint places) {
  const bool narrow = speller.width == TextWidth::Narrow;
  const bool styled = speller.reading == AmountReading::Cheque;
  const Argument amount = ArgumentOf(speller, text);
  const Argument style = ArgumentOf(speller, speller.style);
  const LibraryFunctions &library = *speller.library;
  roriravedev_block block =
      narrow ? library.explainNarrow(amount.narrow(), places, styled ? style.narrow() : nullptr)
             : library.explainWide(amount.utf16(), places, styled ? style.utf16() : nullptr);
  std::string explanation;
  const BlockRead read =
      roriravedev::host::ReadBlockText(library, block, speller.width, explanation);
  if (block != nullptr) library.free(block);
  return read == BlockRead::Text ? explanation : std::string();
}

}  // namespace

LibraryAnswer SpellRequest(const Speller &speller, Request &request, std::string &sentence) {
  const LibraryFunctions &library = *speller.library;
  const roriravedev_translate_function translate =
      speller.width == TextWidth::Narrow ? library.narrow : library.wide;
  bool refused = false;
  roriravedev_block block = speller.reading == AmountReading::Double
                                ? translate(request.amount, request.places, 0)
                                : SpellText(speller, request, refused);
  const BlockRead read = roriravedev::host::ReadBlockText(library, block, speller.width, sentence);
  if (block != nullptr) library.free(block);
  if (read != BlockRead::Text) sentence.clear();
  switch (read) {
    case BlockRead::Text: return LibraryAnswer::Sentence;
    case BlockRead::NullHandle:
      if (!refused) return LibraryAnswer::NoBlock;
      request.refusal = Explanation(speller, request.text, request.places);
      return LibraryAnswer::Refused;
    case BlockRead::Unlockable: return LibraryAnswer::NoBlock;
    case BlockRead::NotAscii: return LibraryAnswer::NotAscii;
  }
  return LibraryAnswer::NoBlock;
}

std::string TextFault(const Speller &speller, std::string_view amount) {
  // Places that no export takes leave the text's own fault, if any, to be
  // told first.
  Speller decimal = speller;
  decimal.reading = AmountReading::Decimal;
  const std::string explanation = Explanation(decimal, amount, UINT32_MAX);
  return explanation == PlacesAboveMaxExplanation() ? std::string() : explanation;
}

}  // namespace spell
