// The host's error value: on Windows the thread's last-error value, on Linux
// errno. Every export hands it back as the host had it, except a decimal
// export that fails, which reports why through it. Inside a call it changes
// under the library's feet: on Linux the math library may set errno (EDOM
// for an infinite amount's remainder) and a failing malloc sets it; on
// Windows a failing allocation sets the last error, and GlobalUnlock sets it
// to NO_ERROR when the lock count reaches zero. On Windows nothing in the
// DLL can change errno (its fmod is the toolchain's own fprem loop, linked
// in; the rest is kernel32 and a copy of its own), and the DLL never calls
// the C runtime: a host thread that has never used msvcrt would have it
// allocate its per-thread data first, which under memory pressure fails
// inside msvcrt.
#ifndef RORIRAVEDEV_EXPORTS_HOST_ERROR_H
#define RORIRAVEDEV_EXPORTS_HOST_ERROR_H

#include <cerrno>

#include "windows_services.h"

namespace roriravedev {

struct HostError {
#ifdef _WIN32
  DWORD lastError;
#else
  int *errnoPlace;  // found on entry, so that putting the value back calls nothing
  int errnoValue;
#endif
};

inline HostError SaveHostError() {
#ifdef _WIN32
  return HostError{GetLastError()};
#else
  int *const place = &errno;
  return HostError{place, *place};
#endif
}

inline void RestoreHostError(const HostError &saved) {
#ifdef _WIN32
  SetLastError(saved.lastError);
#else
  *saved.errnoPlace = saved.errnoValue;
#endif
}

// Why a decimal or cheque-line export failed, as its host reads it.
enum class CallFailure { InvalidInput, BadStyle, NoFit, NoMemory };

inline void ReportFailure(CallFailure failure) {
#ifdef _WIN32
  switch (failure) {
    case CallFailure::InvalidInput: SetLastError(ERROR_INVALID_PARAMETER); break;
    case CallFailure::BadStyle: SetLastError(ERROR_INVALID_DATA); break;
    case CallFailure::NoFit: SetLastError(ERROR_INSUFFICIENT_BUFFER); break;
    case CallFailure::NoMemory: SetLastError(ERROR_NOT_ENOUGH_MEMORY); break;
  }
#else
  switch (failure) {
    case CallFailure::InvalidInput: errno = EINVAL; break;
    case CallFailure::BadStyle: errno = EBADMSG; break;
    case CallFailure::NoFit: errno = ERANGE; break;
    case CallFailure::NoMemory: errno = ENOMEM; break;
  }
#endif
}

}  // namespace roriravedev

#endif
