/*
 * Gets and frees text storage with malloc and free. With the hooks compiled in, a disallowed
 * request gives nullptr, and only non-null texts are counted, so each release balances its
 * allocation.
 */
#include "wide_text.h"

#include <cstdlib>
#ifdef RORIRAVEDEV_ALLOCATION_HOOKS
#include "allocation_hooks.h"
#endif

namespace roriravedev {

WideText AllocateText(std::size_t units) {
#ifdef RORIRAVEDEV_ALLOCATION_HOOKS
  if (!hooks::AllocationAllowed()) return nullptr;
#endif
  WideText text = static_cast<WideText>(std::malloc(units * sizeof(char16_t)));
#ifdef RORIRAVEDEV_ALLOCATION_HOOKS
  if (text != nullptr) hooks::CountTemporary(+1);
#endif
  return text;
}

void ReleaseText(WideText text) {
#ifdef RORIRAVEDEV_ALLOCATION_HOOKS
  if (text != nullptr) hooks::CountTemporary(-1);
#endif
  std::free(text);
}

}  // namespace roriravedev
