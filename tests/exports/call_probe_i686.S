// void RunCallProbe(CallProbe *probe), cdecl, 32-bit x86 Windows and Linux.
// See call_probe.h for the record it fills in.
#include "call_probe.h"

#ifdef _WIN32
#define PROBE_ENTRY _RunCallProbe
#else
#define PROBE_ENTRY RunCallProbe
#endif

        .text
        .globl  PROBE_ENTRY
#ifdef _WIN32
        .def    PROBE_ENTRY; .scl 2; .type 32; .endef
#else
        .type   PROBE_ENTRY, @function
#endif
PROBE_ENTRY:
        pushl   %ebp
        pushl   %ebx
        pushl   %esi
        pushl   %edi
        // The static storage is reached from the code's own address, so
        // that the code needs no relocation (Linux programs are position
        // independent).
        call    8f
8:      popl    %edx
        movl    20(%esp), %eax
        movl    %eax, .Lprobe-8b(%edx)
        movl    %esp, .Lsaved_esp-8b(%edx)

        // A 16-byte boundary with room below our frame, then lowered so that
        // ESP at the call, after the 4n bytes of arguments, has the residue
        // asked for: 0 - 4n - k = residue (mod 16), so k = -(residue + 4n)
        // mod 16.
        subl    $64, %esp
        andl    $-16, %esp
        movl    PROBE_CALL_RESIDUE(%eax), %ecx
        movl    PROBE_ARGUMENT_COUNT(%eax), %edx
        leal    (%ecx,%edx,4), %ecx
        negl    %ecx
        andl    $15, %ecx
        subl    %ecx, %esp

        movl    %esp, PROBE_ESP_BEFORE_PUSHES(%eax)
        // The words from the last down to the first.
        movl    PROBE_ARGUMENT_COUNT(%eax), %ecx
1:      testl   %ecx, %ecx
        jz      2f
        decl    %ecx
        pushl   PROBE_ARGUMENTS(%eax,%ecx,4)
        jmp     1b
2:      movl    %esp, PROBE_ESP_AT_CALL(%eax)

        movl    PROBE_FUNCTION(%eax), %ecx
        movl    PROBE_PATTERNS(%eax), %ebx
        movl    PROBE_PATTERNS+4(%eax), %esi
        movl    PROBE_PATTERNS+8(%eax), %edi
        movl    PROBE_PATTERNS+12(%eax), %ebp
        call    *%ecx

        // EAX holds the result; ECX and EDX are the callee's to clobber.
        // Neither the call nor the pop below changes a flag.
        call    9f
9:      popl    %edx
        movl    .Lprobe-9b(%edx), %ecx
        movl    %eax, PROBE_RESULT(%ecx)
        movl    %esp, PROBE_ESP_AFTER(%ecx)
        movl    %ebx, PROBE_REGISTERS_AFTER(%ecx)
        movl    %esi, PROBE_REGISTERS_AFTER+4(%ecx)
        movl    %edi, PROBE_REGISTERS_AFTER+8(%ecx)
        movl    %ebp, PROBE_REGISTERS_AFTER+12(%ecx)
        pushfl
        popl    PROBE_EFLAGS_AFTER(%ecx)
        // fnstenv masks every exception; fldenv puts the state back as it was.
        fnstenv PROBE_X87_ENVIRONMENT_AFTER(%ecx)
        fldenv  PROBE_X87_ENVIRONMENT_AFTER(%ecx)

        movl    .Lsaved_esp-9b(%edx), %esp
        popl    %edi
        popl    %esi
        popl    %ebx
        popl    %ebp
        ret

        .bss
        .balign 4
.Lprobe:
        .space  4
.Lsaved_esp:
        .space  4

#ifndef _WIN32
        // No executable stack.
        .section .note.GNU-stack, "", @progbits
#endif
