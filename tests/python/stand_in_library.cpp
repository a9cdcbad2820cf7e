// A stand-in for libroriravedev.so.1 that has no memory, which a Python host
// loads through RORIRAVEDEV_LIBRARY: every export that makes a block
// returns null, the double ones setting nothing (as the library does), the
// explanation ones with the error value ENOMEM, and the decimal and
// cheque-line ones with ENOMEM too, or as RORIRAVEDEV_STAND_IN_ERROR says:
// EINVAL, EBADMSG or ERANGE (a refusal of the amount, the style or the fit,
// which the stand-in cannot explain) or, for "none", none.
// RoriravedevVersion gives RORIRAVEDEV_STAND_IN_VERSION, so that a host can
// tell it from the library. No handle of it ever reaches the global memory
// calls.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "roriravedev.h"

namespace {

roriravedev_block NoDecimalBlock() {
  const char *error = std::getenv("RORIRAVEDEV_STAND_IN_ERROR");
  if (error == nullptr) {
    errno = ENOMEM;
  } else if (std::strcmp(error, "none") != 0) {
    errno = std::strcmp(error, "EINVAL") == 0    ? EINVAL
            : std::strcmp(error, "EBADMSG") == 0 ? EBADMSG
            : std::strcmp(error, "ERANGE") == 0  ? ERANGE
                                                 : ENOMEM;
  }
  return nullptr;
}

roriravedev_block NoExplanationBlock() {
  errno = ENOMEM;
  return nullptr;
}

}  // namespace

extern "C" {

roriravedev_block TranslateNumberToWordsUnicode(double, roriravedev_uint, roriravedev_uint) {
  return nullptr;
}

roriravedev_block TranslateNumberToWords(double, roriravedev_uint, roriravedev_uint) {
  return nullptr;
}

roriravedev_block TranslateDecimalToWordsUnicode(const roriravedev_utf16 *, roriravedev_uint,
                                                 roriravedev_uint) {
  return NoDecimalBlock();
}

roriravedev_block TranslateDecimalToWords(const char *, roriravedev_uint, roriravedev_uint) {
  return NoDecimalBlock();
}

roriravedev_block TranslateDecimalToChequeLinesUnicode(const roriravedev_utf16 *,
                                                       roriravedev_uint,
                                                       const roriravedev_utf16 *) {
  return NoDecimalBlock();
}

roriravedev_block TranslateDecimalToChequeLines(const char *, roriravedev_uint, const char *) {
  return NoDecimalBlock();
}

roriravedev_block ExplainChequeLinesUnicode(const roriravedev_utf16 *, roriravedev_uint,
                                            const roriravedev_utf16 *) {
  return NoExplanationBlock();
}

roriravedev_block ExplainChequeLines(const char *, roriravedev_uint, const char *) {
  return NoExplanationBlock();
}

const char *RoriravedevVersion(void) { return RORIRAVEDEV_STAND_IN_VERSION; }

void *GlobalLock(roriravedev_block) { return nullptr; }
roriravedev_bool GlobalUnlock(roriravedev_block) { return 0; }
roriravedev_block GlobalFree(roriravedev_block block) { return block; }
size_t GlobalSize(roriravedev_block) { return 0; }

}  // extern "C"
