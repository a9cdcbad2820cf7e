// The error value that the decimal and cheque-line exports report a
// refusal in: the thread's last error on Windows, errno elsewhere.
#ifndef RORIRAVEDEV_HOST_SUPPORT_ERROR_VALUE_H
#define RORIRAVEDEV_HOST_SUPPORT_ERROR_VALUE_H

#include <cerrno>

#include "roriravedev.h"

namespace roriravedev::host {

inline unsigned long ErrorValue() {
#ifdef _WIN32
  return GetLastError();
#else
  return static_cast<unsigned long>(errno);
#endif
}

}  // namespace roriravedev::host

#endif
