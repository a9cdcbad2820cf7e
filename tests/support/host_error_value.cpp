/*
 * Plants a known error value before a call, reads back what the call left and maps each cheque
 * outcome to the value expected.
 */
#include "host_error_value.h"

#include <cerrno>

#include "error_value.h"
#include "windows_types.h"

namespace roriravedev::test {

void SetHostError() {
#ifdef _WIN32
  errno = HostErrno;
  SetLastError(HostError);
#else
  errno = static_cast<int>(HostError);
#endif
}

unsigned long ErrorValue() { return host::ErrorValue(); }

unsigned long ChequeErrorValue(ChequeOutcome outcome) {
  switch (outcome) {
    // Lines leaves the switch for the HostError return; with no default label, a compiler can warn
    // of an outcome that has no case.
    case ChequeOutcome::Lines: break;
    case ChequeOutcome::Amount: return RORIRAVEDEV_ERROR_INVALID;
    case ChequeOutcome::Style: return RORIRAVEDEV_ERROR_STYLE;
    case ChequeOutcome::Fit: return RORIRAVEDEV_ERROR_NO_FIT;
  }
  return HostError;
}

}  // namespace roriravedev::test
