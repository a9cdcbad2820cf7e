// The sentence as UTF-16 text.
#include "export_attributes.h"
#include "host_state.h"
#include "spell_amount.h"

namespace roriravedev {
namespace {

RORIRAVEDEV_OPAQUE_CALL HGLOBAL SpellUnderDefaultFpu(double value, UINT places) {
  return SpellAmount(value, places);
}

}  // namespace
}  // namespace roriravedev

extern "C" RORIRAVEDEV_STACK_REALIGNING_EXPORT HGLOBAL WINAPI
TranslateNumberToWordsUnicode(double value, UINT places, UINT /*reserved*/) {
  return roriravedev::KeepingHostState<roriravedev::SpellUnderDefaultFpu>(value, places);
}
