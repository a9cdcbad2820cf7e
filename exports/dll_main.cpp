// The DLL's entry, which the link makes the image's entry point itself: no
// C runtime start-up code runs before it or around it.
#include "windows_services.h"

// Loading only switches off the thread notifications, which the library has
// no use for; every notification is answered with success.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
  return TRUE;
}
