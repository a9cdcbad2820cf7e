// The public header as a C++ host sees it: it compiles with every warning an
// error, declares both exports with the documented types and C linkage, and,
// linked against the library (its import library on Windows), binds to
// them: a C++-mangled declaration would not link. Built, not run.
#include "roriravedev.h"
#include "roriravedev.h"  // a second inclusion changes nothing

#include <type_traits>

typedef roriravedev_block(RORIRAVEDEV_CALL *TranslateFunction)(double value,
                                                               roriravedev_uint places,
                                                               roriravedev_uint reserved);

static_assert(std::is_same<decltype(&TranslateNumberToWords), TranslateFunction>::value,
              "TranslateNumberToWords: roriravedev_block (double, uint32, uint32)");
static_assert(std::is_same<decltype(&TranslateNumberToWordsUnicode), TranslateFunction>::value,
              "TranslateNumberToWordsUnicode: roriravedev_block (double, uint32, uint32)");
static_assert(std::is_same<roriravedev_translate_function, TranslateFunction>::value,
              "the header's type of the exports is theirs");
static_assert(sizeof(roriravedev_uint) == 4, "roriravedev_uint has 32 bits");
static_assert(sizeof(roriravedev_block) == sizeof(void *), "a handle is pointer-sized");
static_assert(sizeof(roriravedev_utf16) == 2, "a UTF-16 unit has 16 bits");
#ifdef _WIN32
// On Windows the header's types are <windows.h>'s own.
static_assert(std::is_same<roriravedev_block, HGLOBAL>::value, "HGLOBAL");
static_assert(std::is_same<roriravedev_uint, UINT>::value, "UINT");
static_assert(std::is_same<roriravedev_bool, BOOL>::value, "BOOL");
static_assert(std::is_same<roriravedev_utf16, WCHAR>::value, "WCHAR");
#endif

int main() {
  volatile TranslateFunction narrow = &TranslateNumberToWords;
  volatile TranslateFunction wide = &TranslateNumberToWordsUnicode;
  void *(RORIRAVEDEV_CALL *volatile lock)(roriravedev_block) = &GlobalLock;
  roriravedev_block(RORIRAVEDEV_CALL *volatile release)(roriravedev_block) = &GlobalFree;
  return narrow == wide || lock == nullptr || release == nullptr;
}
