/*
 * Finds and swaps one entry in a loaded module's import address table. ImportSlot walks the PE
 * headers from the module's base address to its import descriptors, then searches the named DLL's
 * entries; ReplaceImport writes a new address into the slot and hands back the old one, which a
 * caller needs to undo the change.
 */
#include "import_slot.h"

#ifdef _WIN32
#include <cstring>

namespace roriravedev::test {

void **ImportSlot(HMODULE module, const char *dll, const char *function) {
  auto *base = reinterpret_cast<BYTE *>(module);
  const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
  const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY &imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0) return nullptr;
  for (auto *descriptor = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR *>(base + imports.VirtualAddress);
       descriptor->Name != 0; ++descriptor) {
    if (_stricmp(reinterpret_cast<const char *>(base + descriptor->Name), dll) != 0) continue;
    // The names stand in the lookup table; the addresses the loader bound
    // stand in the same places of the address table.
    const DWORD lookup =
        descriptor->OriginalFirstThunk != 0 ? descriptor->OriginalFirstThunk : descriptor->FirstThunk;
    auto *names = reinterpret_cast<IMAGE_THUNK_DATA *>(base + lookup);
    auto *slots = reinterpret_cast<IMAGE_THUNK_DATA *>(base + descriptor->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      // An entry imported by ordinal holds a number, not the offset of a name, so following it as
      // a name would read a wrong address.
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto *byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME *>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char *>(byName->Name), function) == 0)
        return reinterpret_cast<void **>(&slots->u1.Function);
    }
  }
  return nullptr;
}

void *ReplaceImport(void **slot, void *address) {
  DWORD protection = 0;
  if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection)) return nullptr;
  void *previous = *slot;
  *slot = address;
  // The last argument must point to a valid variable or the call fails, so the same one is used
  // again.
  VirtualProtect(slot, sizeof *slot, protection, &protection);
  FlushInstructionCache(GetCurrentProcess(), slot, sizeof *slot);
  return previous;
}

}  // namespace roriravedev::test

#endif
