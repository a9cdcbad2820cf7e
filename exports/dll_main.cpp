#include "windows_services.h"

// Loading only switches off the thread notifications, which the library has
// no use for; every notification is answered with success.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
  return TRUE;
}
