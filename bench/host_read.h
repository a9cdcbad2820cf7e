// What a host does with the block that an export returns, before it frees
// it: lock, read the text to its terminator, unlock.
#ifndef RORIRAVEDEV_BENCH_HOST_READ_H
#define RORIRAVEDEV_BENCH_HOST_READ_H

#include <cstddef>

#include "roriravedev.h"

namespace roriravedev::bench {

// The text's length in Units (char16_t for the wide export, char for the
// narrow one).
template <typename Unit>
std::size_t ReadText(roriravedev_block block) {
  const auto *text = static_cast<const Unit *>(GlobalLock(block));
  std::size_t n = 0;
  while (text[n] != 0) ++n;
  GlobalUnlock(block);
  return n;
}

}  // namespace roriravedev::bench

#endif
