#include "export_attributes.h"
#include "fpu_guard.h"
#include "spell_amount.h"

namespace roriravedev {
namespace {

// Kept out of line so that no comparison of the amount can be scheduled
// before the floating-point environment is set.
__attribute__((noinline)) HGLOBAL SpellUnderDefaultFpu(double value, UINT places) {
  return SpellAmount(value, places);
}

}  // namespace
}  // namespace roriravedev

extern "C" RORIRAVEDEV_ENTRY HGLOBAL WINAPI TranslateNumberToWordsUnicode(double value,
                                                                          UINT places,
                                                                          UINT /*reserved*/) {
  roriravedev::HostFpuState host;
  roriravedev::EnterDefaultFpu(host);
  HGLOBAL block = roriravedev::SpellUnderDefaultFpu(value, places);
  roriravedev::LeaveDefaultFpu(host);
  return block;
}
