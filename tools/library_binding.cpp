#include "library_binding.h"

#ifndef _WIN32
#include "loaded_library.h"
#endif

namespace spell {

bool BindSpeller(TextWidth width, Speller &speller, std::string &problem) {
#ifndef _WIN32
  if (!LoadSharedLibrary(problem)) return false;
#endif
  speller.translate = roriravedev::host::FindExport(width, problem);
  speller.width = width;
  return speller.translate != nullptr;
}

}  // namespace spell
