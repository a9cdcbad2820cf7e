#ifndef RORIRAVEDEV_EXPORTS_EXPORT_ATTRIBUTES_H
#define RORIRAVEDEV_EXPORTS_EXPORT_ATTRIBUTES_H

// A host may call with the stack aligned only to 4 bytes, as the Win32
// calling convention allows; the exports realign it before any SSE code.
#if defined(_WIN32) && defined(__i386__)
#define RORIRAVEDEV_ENTRY __attribute__((force_align_arg_pointer))
#else
#define RORIRAVEDEV_ENTRY
#endif

#endif
