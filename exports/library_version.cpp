// The loaded library's version, for a host that checks at run time which
// library it loaded: the header's, as the library was built with it.
#include "windows_services.h"

extern "C" const char *WINAPI RoriravedevVersion(void) {
  return RORIRAVEDEV_VERSION_STRING;
}
