/*
 * Answers DisableThreadLibraryCalls with success, without looking at the module handle.
 */
#include "windows_services.h"

BOOL DisableThreadLibraryCalls(HMODULE) { return TRUE; }
