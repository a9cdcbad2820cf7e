// What every export hands back to the host exactly as it found it, on every
// path, a null handle included: the floating-point environment (see
// fpu_guard.h) and errno, and on Windows the thread's last-error value. The
// library reports nothing through either: the math library may set errno
// (EDOM for an infinite amount's remainder), a failing allocation sets both,
// and GlobalUnlock sets the last error to NO_ERROR when the lock count
// reaches zero.
#ifndef RORIRAVEDEV_EXPORTS_HOST_STATE_H
#define RORIRAVEDEV_EXPORTS_HOST_STATE_H

#include <cerrno>

#include "fpu_guard.h"
#include "windows_services.h"

namespace roriravedev {

struct HostState {
  int *errnoPlace;  // taken on entry, so that no runtime call follows the FPU coming back
  int errnoValue;
#ifdef _WIN32
  DWORD lastError;
#endif
  HostFpuState fpu;
};

inline void EnterCall(HostState &host) {
  host.errnoPlace = &errno;
#ifdef _WIN32
  host.lastError = GetLastError();
#endif
  EnterDefaultFpu(host.fpu);
  // The value is read last, after the MXCSR load, and the load is never
  // skipped: of the orders that keep the host's state, this one gives the
  // Win32 DLL's fastest call under Wine (scripts/bench --win32 shows it).
  host.errnoValue = *host.errnoPlace;
}

inline void LeaveCall(const HostState &host) {
#ifdef _WIN32
  SetLastError(host.lastError);
#endif
  LeaveDefaultFpu(host.fpu);
  *host.errnoPlace = host.errnoValue;
}

// An export's whole call: `Spell` (an opaque call, so that nothing of the
// amount is computed before the FPU is set) between the two. Always inlined
// into the export, so that nothing, not even a copy of the amount, comes
// before EnterCall.
template <HGLOBAL (*Spell)(double, UINT)>
__attribute__((always_inline)) inline HGLOBAL KeepingHostState(double value, UINT places) {
  HostState host;
  EnterCall(host);
  HGLOBAL block = Spell(value, places);
  LeaveCall(host);
  return block;
}

}  // namespace roriravedev

#endif
