#include "library_binding.h"

namespace spell {

bool BindSpeller(TextWidth width, Speller &speller, std::string &problem) {
  speller.translate = roriravedev::host::FindExport(width, problem);
  speller.width = width;
  return speller.translate != nullptr;
}

}  // namespace spell
