#include "host_fpu.h"

#include <cstdio>
#include <cstring>
#ifndef _WIN32
#include <fenv.h>
#endif

namespace roriravedev::test {
namespace {

// The 28-byte x87 environment of fnstenv/fldenv, in 32-bit and in 64-bit
// mode alike.
struct X87Environment {
  std::uint16_t control;
  std::uint16_t unused1;
  std::uint16_t status;
  std::uint16_t unused2;
  std::uint16_t tags;
  std::uint8_t rest[18];
};
static_assert(sizeof(X87Environment) == 28, "fnstenv stores 28 bytes");

// Status word: the flags, stack fault, the summary bit of an unmasked flag
// (ES) and its busy copy (B).
constexpr std::uint16_t StatusFlagBits = 0x007F;
constexpr std::uint16_t StatusErrorSummary = 0x0080;
constexpr std::uint16_t StatusBusy = 0x8000;
constexpr std::uint16_t AllTagsEmpty = 0xFFFF;

inline FpuWords ReadWords() {
  FpuWords words;
  // The no-wait forms: a pending unmasked x87 exception must not trap here.
  asm volatile("fnstcw %0" : "=m"(words.x87Control)::"memory");
  asm volatile("fnstsw %0" : "=m"(words.x87Status)::"memory");
  asm volatile("stmxcsr %0" : "=m"(words.mxcsr)::"memory");
  return words;
}

}  // namespace

// Kept out of line, so that none of the caller's floating-point work can be
// scheduled into the span where the host's state is set.
__attribute__((noinline)) HostCall CallUnderHostFpu(roriravedev_translate_function translate,
                                                    const double *value, UINT places,
                                                    const HostFpu &host) {
  X87Environment own;
  std::uint32_t ownMxcsr;
  asm volatile("fnstenv %0" : "=m"(own)::"memory");
  asm volatile("stmxcsr %0" : "=m"(ownMxcsr)::"memory");

  // The host's environment: its control word, its flags (an unmasked one
  // pending, as the x87 marks it), an empty register stack.
  X87Environment hostEnvironment = own;
  const std::uint16_t enabled = static_cast<std::uint16_t>(host.enabledWithFenv);
  hostEnvironment.control = host.x87Control | enabled;
  std::uint16_t status = (own.status & ~(StatusFlagBits | StatusErrorSummary | StatusBusy)) |
                         host.x87Flags;
  if ((host.x87Flags & ~host.x87Control & X87AllMasks) != 0)
    status |= StatusErrorSummary | StatusBusy;
  hostEnvironment.status = status;
  hostEnvironment.tags = AllTagsEmpty;
  const std::uint32_t hostMxcsr = host.mxcsr | (static_cast<std::uint32_t>(enabled) << 7);

  asm volatile("fldenv %0" ::"m"(hostEnvironment) : "memory");
  asm volatile("ldmxcsr %0" ::"m"(hostMxcsr) : "memory");
#ifndef _WIN32
  if (host.enabledWithFenv != 0) feenableexcept(host.enabledWithFenv);
#endif

  HostCall call;
  call.before = ReadWords();
  call.block = translate(*value, places, 0);
  call.after = ReadWords();

  // Drop whatever is pending before the test's own state comes back.
  asm volatile("fnclex" ::: "memory");
  asm volatile("fldenv %0" ::"m"(own) : "memory");
  asm volatile("ldmxcsr %0" ::"m"(ownMxcsr) : "memory");
  return call;
}

std::string Describe(const FpuWords &words) {
  char text[64];
  std::snprintf(text, sizeof text, "x87 control %04x status %04x mxcsr %04x",
                static_cast<unsigned>(words.x87Control), static_cast<unsigned>(words.x87Status),
                static_cast<unsigned>(words.mxcsr));
  return text;
}

}  // namespace roriravedev::test
