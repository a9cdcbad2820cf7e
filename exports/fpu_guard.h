// Every export runs the engine in the default floating-point environment and
// hands the host's own back on return, whatever the host had set: x87
// precision and rounding, SSE rounding, flush-to-zero, denormals-are-zero,
// unmasked exceptions and the sticky status flags. The instructions are used
// directly, since the C runtimes' control-word calls differ in what they
// reach. The x87 half matters on 32-bit Windows even though the engine's own
// arithmetic is SSE2: the runtime's fmod runs on fprem, and a double becomes
// a 64-bit integer through fistp there.
#ifndef RORIRAVEDEV_EXPORTS_FPU_GUARD_H
#define RORIRAVEDEV_EXPORTS_FPU_GUARD_H

#include <cstdint>

namespace roriravedev {

struct HostFpuState {
  std::uint8_t x87Environment[28];  // control, status and tag words and the rest
  std::uint32_t mxcsr;
};

// Round to nearest, 53-bit precision, every exception masked.
constexpr std::uint16_t kDefaultX87Control = 0x027F;
// Round to nearest, every exception masked, no FTZ or DAZ, no flags.
constexpr std::uint32_t kDefaultMxcsr = 0x1F80;

inline void EnterDefaultFpu(HostFpuState &host) {
  // fnstenv stores without waiting on a pending exception, then masks all;
  // fnclex drops the host's pending flags before the default control word
  // is loaded, so nothing of the host's can trap inside the call.
  asm volatile("fnstenv %0" : "=m"(host.x87Environment)::"memory");
  asm volatile("stmxcsr %0" : "=m"(host.mxcsr)::"memory");
  const std::uint16_t control = kDefaultX87Control;
  const std::uint32_t mxcsr = kDefaultMxcsr;
  asm volatile("fnclex\n\tfldcw %0" ::"m"(control) : "memory");
  asm volatile("ldmxcsr %0" ::"m"(mxcsr) : "memory");
}

inline void LeaveDefaultFpu(const HostFpuState &host) {
  asm volatile("ldmxcsr %0" ::"m"(host.mxcsr) : "memory");
  asm volatile("fldenv %0" ::"m"(host.x87Environment) : "memory");
}

}  // namespace roriravedev

#endif
