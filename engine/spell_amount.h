#ifndef RORIRAVEDEV_ENGINE_SPELL_AMOUNT_H
#define RORIRAVEDEV_ENGINE_SPELL_AMOUNT_H

#include <cstdint>

#include "cut_into_groups.h"
#include "windows_services.h"

namespace roriravedev {

// The whole sentence for an amount: sign, whole part in words, fraction
// phrase. Returns a new unlocked global memory block (GMEM_MOVEABLE |
// GMEM_ZEROINIT) holding it as null-terminated UTF-16, or a null handle when
// any of its storage cannot be had; then nothing is left allocated.
HGLOBAL SpellAmount(double value, std::uint32_t places);

}  // namespace roriravedev

#endif
