// The host's error value around a call of the decimal and cheque-line
// exports, which report why they refuse in it: GetLastError() on Windows,
// errno on Linux. The tests set it to a value of the host's own before a
// call, so that a call that keeps it is told from one that sets it.
#ifndef RORIRAVEDEV_TESTS_HOST_ERROR_VALUE_H
#define RORIRAVEDEV_TESTS_HOST_ERROR_VALUE_H

#include "cheque_cases.h"

namespace roriravedev::test {

// The host's own error value: none of the exports' error values.
constexpr unsigned long HostError = 0x2A2A2A;
// On Windows, where the exports never touch errno, the host's errno.
constexpr int HostErrno = 77;

// Sets the error value to HostError (and on Windows errno to HostErrno).
void SetHostError();

// The error value as the call left it.
unsigned long ErrorValue();

// The error value that a cheque-line export leaves for the outcome: the
// refusal's, or the host's own for lines.
unsigned long ChequeErrorValue(ChequeOutcome outcome);

}  // namespace roriravedev::test

#endif
