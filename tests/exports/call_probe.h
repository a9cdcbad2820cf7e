// A probe that calls an export on 32-bit x86 the way a careless host may:
// from a stack aligned only to 4 bytes, with patterns in the callee-saved
// registers, and records what the callee left behind, for any count of
// 32-bit argument words up to four. Shared by the assembly probe (offsets)
// and the tests (the record).
#ifndef RORIRAVEDEV_TESTS_EXPORTS_CALL_PROBE_H
#define RORIRAVEDEV_TESTS_EXPORTS_CALL_PROBE_H

#define PROBE_FUNCTION 0
#define PROBE_ARGUMENTS 4           /* up to four 32-bit words, pushed last first */
#define PROBE_CALL_RESIDUE 20       /* ESP mod 16 wanted at the call instruction */
#define PROBE_PATTERNS 24           /* EBX, ESI, EDI, EBP during the call */
#define PROBE_RESULT 40             /* EAX after the call */
#define PROBE_ESP_BEFORE_PUSHES 44
#define PROBE_ESP_AT_CALL 48
#define PROBE_ESP_AFTER 52
#define PROBE_REGISTERS_AFTER 56    /* EBX, ESI, EDI, EBP after the call */
#define PROBE_EFLAGS_AFTER 72
#define PROBE_X87_ENVIRONMENT_AFTER 76 /* fnstenv, 28 bytes */
#define PROBE_ARGUMENT_COUNT 104    /* how many of the argument words to push */
#define PROBE_SIZE 108

#ifndef __ASSEMBLER__
#include <cstddef>
#include <cstdint>

namespace roriravedev::test {

struct CallProbe {
  const void *function;
  std::uint32_t arguments[4];
  std::uint32_t callResidue;
  std::uint32_t patterns[4];
  std::uint32_t result;
  std::uint32_t espBeforePushes;
  std::uint32_t espAtCall;
  std::uint32_t espAfter;
  std::uint32_t registersAfter[4];
  std::uint32_t eflagsAfter;
  std::uint8_t x87EnvironmentAfter[28];
  std::uint32_t argumentCount;
};

static_assert(offsetof(CallProbe, function) == PROBE_FUNCTION);
static_assert(offsetof(CallProbe, arguments) == PROBE_ARGUMENTS);
static_assert(offsetof(CallProbe, callResidue) == PROBE_CALL_RESIDUE);
static_assert(offsetof(CallProbe, patterns) == PROBE_PATTERNS);
static_assert(offsetof(CallProbe, result) == PROBE_RESULT);
static_assert(offsetof(CallProbe, espBeforePushes) == PROBE_ESP_BEFORE_PUSHES);
static_assert(offsetof(CallProbe, espAtCall) == PROBE_ESP_AT_CALL);
static_assert(offsetof(CallProbe, espAfter) == PROBE_ESP_AFTER);
static_assert(offsetof(CallProbe, registersAfter) == PROBE_REGISTERS_AFTER);
static_assert(offsetof(CallProbe, eflagsAfter) == PROBE_EFLAGS_AFTER);
static_assert(offsetof(CallProbe, x87EnvironmentAfter) == PROBE_X87_ENVIRONMENT_AFTER);
static_assert(offsetof(CallProbe, argumentCount) == PROBE_ARGUMENT_COUNT);
static_assert(sizeof(CallProbe) == PROBE_SIZE);

// Pushes the argument words, loads the patterns, calls, and fills in
// the record. Not reentrant: it keeps the record's address in static storage
// across the call, since no register can be trusted to survive it.
extern "C" void RunCallProbe(CallProbe *probe);

}  // namespace roriravedev::test
#endif

#endif
