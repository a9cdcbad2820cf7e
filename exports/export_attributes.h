// The attributes of the exports and of the engine calls they make.
#ifndef RORIRAVEDEV_EXPORTS_EXPORT_ATTRIBUTES_H
#define RORIRAVEDEV_EXPORTS_EXPORT_ATTRIBUTES_H

// A host may call with the stack aligned only to 4 bytes, as the Win32
// calling convention allows, and as older 32-bit Linux code and other
// compilers do; on 32-bit x86 the exports realign it before any SSE code.
#if defined(__i386__)
#define RORIRAVEDEV_STACK_REALIGNING_EXPORT __attribute__((force_align_arg_pointer))
#else
#define RORIRAVEDEV_STACK_REALIGNING_EXPORT
#endif

// Out of line and opaque to interprocedural optimisation, so that no
// comparison or other arithmetic on the amount can be scheduled before the
// floating-point environment is set: noinline alone still lets GCC
// propagate and clone across the call.
#if defined(__GNUC__) && !defined(__clang__)
#define RORIRAVEDEV_OPAQUE_CALL __attribute__((noinline, noipa, flatten))
#else
#define RORIRAVEDEV_OPAQUE_CALL __attribute__((noinline, flatten))
#endif

#endif
