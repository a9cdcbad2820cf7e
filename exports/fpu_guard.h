// Every export runs the engine in the default floating-point environment and
// hands the host's own back on return, whatever the host had set: x87
// precision and rounding, SSE rounding, flush-to-zero, denormals-are-zero,
// unmasked exceptions and the sticky status flags. The instructions are used
// directly, since the C runtimes' control-word calls differ in what they
// reach.
//
// On Windows the x87 half matters even though the engine's own arithmetic is
// SSE2: the runtime's fmod runs on fprem there, on 32-bit and 64-bit x86. Saving and
// loading the whole x87 environment (fnstenv, fldenv) costs more than the
// rest of a call, so the usual case gets by with the control and status
// words: the engine's common path does no x87 work, so the status word comes
// back unchanged and loading the host's control word again restores
// everything. The whole environment is saved only when the host has an
// exception pending (any x87 instruction that waits, fldcw included, would
// raise it), and put back through the environment only when the status word
// did change.
//
// On Linux x86-64 all double arithmetic is SSE, the C library's fmod
// included, and the library holds no x87 instruction (a test of the built
// image checks it): the call cannot read or change the x87 state, so only
// MXCSR is guarded.
#ifndef RORIRAVEDEV_EXPORTS_FPU_GUARD_H
#define RORIRAVEDEV_EXPORTS_FPU_GUARD_H

#include <cstdint>

#if !defined(__i386__) && !defined(__x86_64__)
#error "the floating-point guard is written for x86 and x86-64"
#endif
#if defined(__i386__) || defined(_WIN32)
#define RORIRAVEDEV_GUARD_X87 1
#else
#define RORIRAVEDEV_GUARD_X87 0
#endif

namespace roriravedev {

// Round to nearest, every exception masked, no FTZ or DAZ, no flags.
constexpr std::uint32_t DefaultMxcsr = 0x1F80;

#if RORIRAVEDEV_GUARD_X87
// The 28-byte x87 environment of fnstenv and fldenv (protected mode, 32-bit
// operand size).
struct X87Environment {
  std::uint16_t control;
  std::uint16_t unused1;
  std::uint16_t status;
  std::uint16_t unused2;
  std::uint8_t rest[20];  // tag word, last instruction and operand
};
static_assert(sizeof(X87Environment) == 28, "fnstenv stores 28 bytes");

// Round to nearest, 53-bit precision, every exception masked.
constexpr std::uint16_t DefaultX87Control = 0x027F;
// x87 status word: the six exception flags, and the summary bit that marks
// an unmasked one as pending.
constexpr std::uint16_t X87ExceptionFlags = 0x003F;
constexpr std::uint16_t X87ErrorSummary = 0x0080;
#endif

struct HostFpuState {
  std::uint32_t mxcsr;
#if RORIRAVEDEV_GUARD_X87
  std::uint16_t x87Control;
  std::uint16_t x87Status;
  bool pending;                // an unmasked x87 exception was pending
  X87Environment environment;  // the host's, saved only when pending
#endif
};

inline void EnterDefaultFpu(HostFpuState &host) {
  asm volatile("stmxcsr %0" : "=m"(host.mxcsr)::"memory");
  const std::uint32_t mxcsr = DefaultMxcsr;
  asm volatile("ldmxcsr %0" ::"m"(mxcsr) : "memory");
#if RORIRAVEDEV_GUARD_X87
  // The no-wait stores: a pending exception must not trap here.
  asm volatile("fnstcw %0" : "=m"(host.x87Control)::"memory");
  asm volatile("fnstsw %0" : "=m"(host.x87Status)::"memory");
  host.pending = (host.x87Status & X87ErrorSummary) != 0 ||
                 (host.x87Status & X87ExceptionFlags & ~host.x87Control) != 0;
  if (host.pending) {
    // fnstenv masks every exception after storing; fnclex then drops the
    // pending flags, so nothing of the host's can trap inside the call.
    asm volatile("fnstenv %0\n\tfnclex" : "=m"(host.environment)::"memory");
  }
  if (host.pending || host.x87Control != DefaultX87Control) {
    const std::uint16_t control = DefaultX87Control;
    asm volatile("fldcw %0" ::"m"(control) : "memory");
  }
#endif
}

inline void LeaveDefaultFpu(const HostFpuState &host) {
  asm volatile("ldmxcsr %0" ::"m"(host.mxcsr) : "memory");
#if RORIRAVEDEV_GUARD_X87
  if (host.pending) {
    asm volatile("fldenv %0" ::"m"(host.environment) : "memory");
    return;
  }
  std::uint16_t status;
  asm volatile("fnstsw %0" : "=m"(status)::"memory");
  if (status != host.x87Status) {
    // x87 work inside the call set flags or condition codes: the host's
    // status word comes back through the environment, the only way to
    // write it.
    X87Environment environment;
    asm volatile("fnstenv %0" : "=m"(environment)::"memory");
    environment.control = host.x87Control;
    environment.status = host.x87Status;
    asm volatile("fldenv %0" ::"m"(environment) : "memory");
  } else if (host.x87Control != DefaultX87Control) {
    asm volatile("fldcw %0" ::"m"(host.x87Control) : "memory");
  }
#endif
}

}  // namespace roriravedev

#endif
