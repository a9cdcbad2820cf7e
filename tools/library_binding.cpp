#include "library_binding.h"

#ifndef _WIN32
#include "loaded_library.h"
#endif

namespace spell {
namespace {

// The decimal export of the width: on Windows the DLL's, found by its name;
// natively the function of that name that loaded_library.cpp defines,
// which goes to the loaded library's.
bool BindDecimal(TextWidth width, Speller &speller, std::string &problem) {
  const bool narrow = width == TextWidth::Narrow;
#ifdef _WIN32
  void *found = roriravedev::host::FindNamed(roriravedev::host::DecimalExportName(width), problem);
  if (found == nullptr) return false;
  if (narrow) {
    speller.decimalNarrow = reinterpret_cast<roriravedev_decimal_function>(found);
  } else {
    speller.decimalWide = reinterpret_cast<roriravedev_decimal_unicode_function>(found);
  }
#else
  (void)problem;
  if (narrow) {
    speller.decimalNarrow = &TranslateDecimalToWords;
  } else {
    speller.decimalWide = &TranslateDecimalToWordsUnicode;
  }
#endif
  return true;
}

}  // namespace

bool BindSpeller(TextWidth width, AmountReading reading, Speller &speller, std::string &problem) {
#ifndef _WIN32
  if (!LoadSharedLibrary(problem)) return false;
#endif
  speller.width = width;
  speller.reading = reading;
  if (reading == AmountReading::Decimal) return BindDecimal(width, speller, problem);
  speller.translate = roriravedev::host::FindExport(width, problem);
  return speller.translate != nullptr;
}

}  // namespace spell
