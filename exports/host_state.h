// What every double export hands back to the host exactly as it found it,
// on every path, a null handle included: the floating-point environment
// (see fpu_guard.h), and on Linux errno, on Windows the thread's last-error
// value. The library reports nothing through either: on Linux the math
// library may set errno (EDOM for an infinite amount's remainder) and a
// failing malloc sets it; on Windows a failing allocation sets the last
// error, and GlobalUnlock sets it to NO_ERROR when the lock count reaches
// zero. On Windows nothing in the DLL can change errno (its fmod is the
// toolchain's own fprem loop, linked in; the rest is kernel32 and a copy
// of its own), and the DLL never calls the C runtime: a host thread that
// has never used msvcrt would have it allocate its per-thread data first,
// which under memory pressure fails inside msvcrt.
#ifndef RORIRAVEDEV_EXPORTS_HOST_STATE_H
#define RORIRAVEDEV_EXPORTS_HOST_STATE_H

#include <cerrno>

#include "fpu_guard.h"
#include "windows_services.h"

namespace roriravedev {

struct HostState {
#ifdef _WIN32
  DWORD lastError;
#else
  int *errnoPlace;  // taken on entry, so that no runtime call follows the FPU coming back
  int errnoValue;
#endif
  HostFpuState fpu;
};

inline void EnterCall(HostState &host) {
#ifdef _WIN32
  host.lastError = GetLastError();
  EnterDefaultFpu(host.fpu);
#else
  host.errnoPlace = &errno;
  EnterDefaultFpu(host.fpu);
  host.errnoValue = *host.errnoPlace;
#endif
}

inline void LeaveCall(const HostState &host) {
#ifdef _WIN32
  SetLastError(host.lastError);
  LeaveDefaultFpu(host.fpu);
#else
  LeaveDefaultFpu(host.fpu);
  *host.errnoPlace = host.errnoValue;
#endif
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
