// Whatever the host did to the FPU, the sentence is the one of the default
// environment, no exception reaches the host, and the host gets its x87
// control and status words and its MXCSR back exactly as they were.
#include <gtest/gtest.h>

#include <vector>
#ifndef _WIN32
#include <fenv.h>
#endif

#include "amount_cases.h"
#include "block_text.h"
#include "double_bits.h"
#include "host_fpu.h"
#include "library_under_test.h"

namespace roriravedev::test {
namespace {

constexpr std::uint16_t X87Default = X87Reserved | X87AllMasks | X87Precision53;
constexpr std::uint16_t X87PascalUnmasked =
    X87InvalidMask | X87ZeroDivideMask | X87OverflowMask;
constexpr std::uint32_t SsePascalUnmasked =
    SseInvalidMask | SseZeroDivideMask | SseOverflowMask;
// Pascal-family runtimes: 64-bit precision; invalid operation, division by
// zero and overflow unmasked in both units.
constexpr std::uint16_t X87Pascal =
    (X87Reserved | X87AllMasks | X87Precision64) & ~X87PascalUnmasked;
constexpr std::uint32_t SsePascal = SseAllMasks & ~SsePascalUnmasked;

const std::vector<HostFpu> &HostStates() {
  static const std::vector<HostFpu> states = {
      {"default", X87Default, 0, SseAllMasks, 0},
      {"x87 precision 24 bits", X87Reserved | X87AllMasks | X87Precision24, 0, SseAllMasks, 0},
      {"x87 precision 64 bits", X87Reserved | X87AllMasks | X87Precision64, 0, SseAllMasks, 0},
      {"invalid, zero divide, overflow unmasked", X87Default & ~X87PascalUnmasked, 0,
       SseAllMasks & ~SsePascalUnmasked, 0},
      {"Pascal runtime", X87Pascal, 0, SsePascal, 0},
      {"every exception unmasked", X87Reserved | X87Precision53, 0, 0, 0},
      {"x87 precision 24 bits, every exception unmasked", X87Reserved | X87Precision24, 0, 0, 0},
      {"x87 round down", X87Default | X87RoundDown, 0, SseAllMasks, 0},
      {"x87 round up", X87Default | X87RoundUp, 0, SseAllMasks, 0},
      {"x87 round toward zero", X87Default | X87RoundToZero, 0, SseAllMasks, 0},
      {"SSE round down", X87Default, 0, SseAllMasks | SseRoundDown, 0},
      {"SSE round up", X87Default, 0, SseAllMasks | SseRoundUp, 0},
      {"SSE round toward zero", X87Default, 0, SseAllMasks | SseRoundToZero, 0},
      {"both round down", X87Default | X87RoundDown, 0, SseAllMasks | SseRoundDown, 0},
      {"both round up, x87 precision 64 bits",
       X87Reserved | X87AllMasks | X87Precision64 | X87RoundUp, 0, SseAllMasks | SseRoundUp,
       0},
      {"both round toward zero, x87 precision 24 bits",
       X87Reserved | X87AllMasks | X87Precision24 | X87RoundToZero, 0,
       SseAllMasks | SseRoundToZero, 0},
      {"flush to zero", X87Default, 0, SseAllMasks | SseFlushToZero, 0},
      {"denormals are zero", X87Default, 0, SseAllMasks | SseDenormalsAreZero, 0},
      {"flush to zero and denormals are zero", X87Default, 0,
       SseAllMasks | SseFlushToZero | SseDenormalsAreZero, 0},
      {"every sticky flag set", X87Default, AllFlags, SseAllMasks | AllFlags, 0},
      {"Pascal runtime with precision, underflow and denormal flags set", X87Pascal,
       PrecisionFlag | UnderflowFlag | DenormalFlag, SsePascal | PrecisionFlag |
       UnderflowFlag | DenormalFlag, 0},
      // The x87 traps at the host's next waiting instruction; the call must
      // neither trap on it nor clear it.
      {"Pascal runtime with an unmasked invalid operation pending", X87Pascal,
       InvalidFlag | PrecisionFlag, SsePascal | InvalidFlag | PrecisionFlag, 0},
#ifndef _WIN32
      {"feenableexcept invalid, zero divide, overflow",
       (X87Reserved | X87AllMasks | X87Precision64) & ~X87PascalUnmasked, 0,
       SseAllMasks & ~SsePascalUnmasked, FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW},
#endif
  };
  return states;
}

// The shared amounts, plus a signalling NaN (invalid operation at its first
// touch) and the smallest denormals (flushed or trapped on under FTZ, DAZ or
// an unmasked denormal exception).
std::vector<AmountCase> FpuAmountCases() {
  static const double SignallingNaN = FromBits(0x7FF0000000000001u);
  static const double NegativeSignallingNaN = FromBits(0xFFF4000000000000u);
  std::vector<AmountCase> cases = AmountCases();
  cases.push_back({SignallingNaN, 2, "negative zero and xx / 100"});
  cases.push_back({SignallingNaN, 0, "zero"});
  cases.push_back({NegativeSignallingNaN, 3, "negative zero and xxx / 1000"});
  cases.push_back({5e-324, 2, "zero and xx / 100"});
  cases.push_back({-2.2250738585072009e-308, 10, "negative zero and xxxxxxxxxx / 10000000000"});
  return cases;
}

bool SameWords(const FpuWords &a, const FpuWords &b) {
  return a.x87Control == b.x87Control && a.x87Status == b.x87Status && a.mxcsr == b.mxcsr;
}

void CheckEveryAmountUnder(const ExportUnderTest &e) {
  const std::vector<AmountCase> cases = FpuAmountCases();
  for (const HostFpu &host : HostStates()) {
    SCOPED_TRACE(std::string(e.name) + " under " + host.name);
    for (const AmountCase &c : cases) {
      const HostCall call = CallUnderHostFpu(e.function, &c.value, c.places, host);
      // The state really was the host's: otherwise nothing here is tested.
      ASSERT_EQ(call.before.x87Control, host.x87Control) << Describe(call.before);
      ASSERT_EQ(call.before.x87Status & AllFlags, host.x87Flags) << Describe(call.before);
      ASSERT_EQ(call.before.mxcsr, host.mxcsr) << Describe(call.before);

      EXPECT_TRUE(SameWords(call.before, call.after))
          << c.value << " places " << c.places << ": before " << Describe(call.before)
          << ", after " << Describe(call.after);
      ASSERT_NE(call.block, nullptr) << c.value << " places " << c.places;
      EXPECT_EQ(e.takeText(call.block), c.sentence) << c.value << " places " << c.places;
    }
  }
}

TEST(HostFpuState, WideExport) {
  CheckEveryAmountUnder(WideExportUnderTest());
}

TEST(HostFpuState, NarrowExport) {
  CheckEveryAmountUnder(NarrowExportUnderTest());
}

}  // namespace
}  // namespace roriravedev::test
