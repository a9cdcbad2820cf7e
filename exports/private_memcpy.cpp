// The DLL's own memcpy, which the compiler's copies call: the DLL imports
// nothing of a C runtime (host_error.h says why). One string move.
#include <cstddef>

extern "C" void *memcpy(void *destination, const void *source, std::size_t bytes) {
  void *to = destination;
  asm volatile("rep movsb" : "+D"(to), "+S"(source), "+c"(bytes) : : "memory");
  return destination;
}
