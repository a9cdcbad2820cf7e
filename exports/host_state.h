// What every double export hands back to the host exactly as it found it,
// on every path, a null handle included: the floating-point environment
// (see fpu_guard.h) and the host's error value (see host_error.h).
#ifndef RORIRAVEDEV_EXPORTS_HOST_STATE_H
#define RORIRAVEDEV_EXPORTS_HOST_STATE_H

#include "fpu_guard.h"
#include "host_error.h"
#include "windows_services.h"

namespace roriravedev {

// Kept together in the call's frame, beside the FPU state that the guard's
// instructions store to memory anyway.
struct HostState {
  HostError error;
  HostFpuState fpu;
};

// An export's whole call: `Spell` (an opaque call, so that nothing of the
// amount is computed before the FPU is set) between the saving of the host's
// state and its return. The error value is saved first and comes back
// before the FPU, so that nothing runs in the host's floating-point
// environment but the instructions that load it. Always inlined into the
// export, so that nothing, not even a copy of the amount, comes before the
// saving.
template <HGLOBAL (*Spell)(double, UINT)>
__attribute__((always_inline)) inline HGLOBAL KeepingHostState(double value, UINT places) {
  HostState host;
  host.error = SaveHostError();
  EnterDefaultFpu(host.fpu);
  HGLOBAL block = Spell(value, places);
  RestoreHostError(host.error);
  LeaveDefaultFpu(host.fpu);
  return block;
}

}  // namespace roriravedev

#endif
