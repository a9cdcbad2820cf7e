// The exports that a program cannot go on without, each found once. In a
// file of its own, so that a program that takes only FindExport (spell)
// links none of them.
#include <cstdio>
#include <cstdlib>

#include "library_exports.h"

namespace roriravedev::host {
namespace {

#ifdef _WIN32
template <typename Function>
Function NamedOrExit(const char *name, Function /*linked*/) {
  std::string problem;
  void *found = FindNamed(name, problem);
  if (found == nullptr) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::exit(2);
  }
  return reinterpret_cast<Function>(found);
}
#define RORIRAVEDEV_HOST_EXPORT(name) NamedOrExit(#name, static_cast<decltype(&name)>(nullptr))
#else
#define RORIRAVEDEV_HOST_EXPORT(name) (&name)
#endif

}  // namespace

roriravedev_translate_function WideExport() {
  static const roriravedev_translate_function found =
      RORIRAVEDEV_HOST_EXPORT(TranslateNumberToWordsUnicode);
  return found;
}

roriravedev_translate_function NarrowExport() {
  static const roriravedev_translate_function found =
      RORIRAVEDEV_HOST_EXPORT(TranslateNumberToWords);
  return found;
}

roriravedev_decimal_unicode_function DecimalWideExport() {
  static const roriravedev_decimal_unicode_function found =
      RORIRAVEDEV_HOST_EXPORT(TranslateDecimalToWordsUnicode);
  return found;
}

roriravedev_decimal_function DecimalNarrowExport() {
  static const roriravedev_decimal_function found =
      RORIRAVEDEV_HOST_EXPORT(TranslateDecimalToWords);
  return found;
}

VersionFunction VersionExport() {
  static const VersionFunction found = RORIRAVEDEV_HOST_EXPORT(RoriravedevVersion);
  return found;
}

}  // namespace roriravedev::host
