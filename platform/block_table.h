// The table of the live global memory blocks off Windows: which handles
// are blocks of the library. A handle names a slot of the table and the
// generation of the slot's blocks that it belongs to, so a freed handle, a
// handle freed twice or any value that is no handle at all is told apart
// from a live block by the table alone, without reading the value as an
// address.
#ifndef RORIRAVEDEV_PLATFORM_BLOCK_TABLE_H
#define RORIRAVEDEV_PLATFORM_BLOCK_TABLE_H

#include <cstddef>

#include "windows_types.h"

namespace roriravedev {

// The bits of a handle that name its slot: 2^20 slots on 64-bit systems,
// 2^16 on 32-bit ones, as many as the blocks that may be live at once.
constexpr unsigned SlotIndexBits = sizeof(void *) == 8 ? 20 : 16;
constexpr std::size_t MostLiveBlocks = std::size_t{1} << SlotIndexBits;

// A free slot taken for `data`, and the handle that names it; null when
// every slot is taken.
HGLOBAL ClaimSlot(void *data);

// Whether `handle` names a slot that it still holds, and then its data.
bool LiveSlotData(HGLOBAL handle, void *&data);

// Frees the slot of `handle` and gives its data, when `handle` holds it;
// else null. Of two calls for one handle at once, one alone gives it.
void *ReleaseSlot(HGLOBAL handle);

}  // namespace roriravedev

#endif
