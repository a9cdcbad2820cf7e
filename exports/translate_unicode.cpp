#include <cerrno>

#include "export_attributes.h"
#include "fpu_guard.h"
#include "spell_amount.h"

// Out of line and opaque to interprocedural optimisation, so that no
// comparison or other arithmetic on the amount can be scheduled before the
// floating-point environment is set: noinline alone still lets GCC
// propagate and clone across the call.
#if defined(__GNUC__) && !defined(__clang__)
#define RORIRAVEDEV_OPAQUE_CALL __attribute__((noinline, noipa))
#else
#define RORIRAVEDEV_OPAQUE_CALL __attribute__((noinline))
#endif

namespace roriravedev {
namespace {

RORIRAVEDEV_OPAQUE_CALL HGLOBAL SpellUnderDefaultFpu(double value, UINT places) {
  return SpellAmount(value, places);
}

}  // namespace
}  // namespace roriravedev

extern "C" RORIRAVEDEV_ENTRY HGLOBAL WINAPI TranslateNumberToWordsUnicode(double value,
                                                                          UINT places,
                                                                          UINT /*reserved*/) {
  // errno is the host's too: the math library reports an infinite amount's
  // remainder there (EDOM), and a failed allocation may set it. The call
  // leaves it as it found it. Its place is taken before the guard, so that
  // no runtime call follows the host's own state coming back.
  int *const errnoPlace = &errno;
  const int hostErrno = *errnoPlace;
  roriravedev::HostFpuState host;
  roriravedev::EnterDefaultFpu(host);
  HGLOBAL block = roriravedev::SpellUnderDefaultFpu(value, places);
  roriravedev::LeaveDefaultFpu(host);
  *errnoPlace = hostErrno;
  return block;
}
