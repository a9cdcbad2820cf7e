#ifndef RORIRAVEDEV_ENGINE_SPELL_AMOUNT_H
#define RORIRAVEDEV_ENGINE_SPELL_AMOUNT_H

#include <cstdint>

#include "windows_services.h"

namespace roriravedev {

// The whole sentence for an amount: sign, whole part in words, fraction
// phrase. Returns a new unlocked global memory block (GMEM_MOVEABLE |
// GMEM_ZEROINIT) of exactly the sentence and its terminator, as UTF-16, or
// a null handle when the block cannot be had; then nothing is left
// allocated. The block is the call's one allocation.
HGLOBAL SpellAmount(double value, std::uint32_t places);

}  // namespace roriravedev

#endif
