// A stand-in for libroriravedev.so.1 that has no memory, which a Python host
// loads through RORIRAVEDEV_LIBRARY: every export that makes a block
// returns null, the double ones setting nothing (as the library does) and
// the decimal ones with the error value ENOMEM; or, as
// RORIRAVEDEV_STAND_IN_ERROR says, EINVAL (a refusal of a text that the
// host's own check takes) or, for "none", none. RoriravedevVersion gives
// RORIRAVEDEV_STAND_IN_VERSION, so that a host can tell it from the
// library. No handle of it ever reaches the global memory calls.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "roriravedev.h"

namespace {

roriravedev_block NoDecimalBlock() {
  const char *error = std::getenv("RORIRAVEDEV_STAND_IN_ERROR");
  if (error == nullptr || std::strcmp(error, "none") != 0)
    errno = error != nullptr && std::strcmp(error, "EINVAL") == 0 ? EINVAL : ENOMEM;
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

const char *RoriravedevVersion(void) { return RORIRAVEDEV_STAND_IN_VERSION; }

void *GlobalLock(roriravedev_block) { return nullptr; }
roriravedev_bool GlobalUnlock(roriravedev_block) { return 0; }
roriravedev_block GlobalFree(roriravedev_block block) { return block; }
size_t GlobalSize(roriravedev_block) { return 0; }

}  // extern "C"
