/* Off Windows the header declares no Windows name, so that it sits beside
 * headers that have their own: X11's <X11/Xmd.h> makes BOOL an unsigned
 * char, which a BOOL of the header's would contradict, and this file then
 * gives each of the other names a type of its own. Built, not run. */
#include <X11/Xmd.h>

#include "roriravedev.h"

typedef char UINT;
typedef char HGLOBAL;
typedef char SIZE_T;
typedef char LPVOID;
typedef char WCHAR;
#if defined(WINAPI) || defined(GMEM_MOVEABLE) || defined(GMEM_ZEROINIT) || \
    defined(GMEM_LOCKCOUNT) || defined(GMEM_INVALID_HANDLE)
#error "roriravedev.h defines a Windows macro"
#endif

int main(void) {
  BOOL x11_truth = 1;
  roriravedev_block block = TranslateNumberToWords(1.0, 2, 0);
  roriravedev_bool unlocked = GlobalUnlock(block);
  GlobalFree(block);
  return x11_truth != 1 || unlocked != 0;
}
