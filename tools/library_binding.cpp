/*
 * Loads the library, then stores width and reading even on failure; the pointer decides the
 * result.
 */
#include "library_binding.h"

namespace spell {

bool BindSpeller(TextWidth width, AmountReading reading, Speller &speller, std::string &problem) {
  speller.library = roriravedev::host::LoadLibraryBeside(problem);
  speller.width = width;
  speller.reading = reading;
  return speller.library != nullptr;
}

}  // namespace spell
