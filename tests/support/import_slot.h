// A loaded module's import of a function, as its import address table holds
// it: replacing the slot's address makes the module call something else.
#ifndef RORIRAVEDEV_TESTS_IMPORT_SLOT_H
#define RORIRAVEDEV_TESTS_IMPORT_SLOT_H

#ifdef _WIN32
#include <windows.h>

namespace roriravedev::test {

// The slot of `function`, imported by name from `dll` (compared without
// regard to case), in `module`'s import address table; nullptr when the
// module has no such import.
void **ImportSlot(HMODULE module, const char *dll, const char *function);

// Puts `address` in the slot (the table's pages may be read-only) and
// returns what it held.
void *ReplaceImport(void **slot, void *address);

}  // namespace roriravedev::test

#endif
#endif
