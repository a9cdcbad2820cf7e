// Calling an export the way a host with its own floating-point state does:
// the state is set with the instructions themselves (and natively, on top,
// with feenableexcept), read back right before and right after the call, and
// the test's own state is put back before anything else runs. Between
// setting the state and restoring it no floating-point operation of the test
// runs: the amount only travels from memory into the call.
#ifndef RORIRAVEDEV_TESTS_HOST_FPU_H
#define RORIRAVEDEV_TESTS_HOST_FPU_H

#include <cstdint>
#include <string>

#include "library_under_test.h"

namespace roriravedev::test {

// x87 control word: exception masks (bits 0-5; bit 6 always reads as 1),
// precision (bits 8-9), rounding (bits 10-11).
constexpr std::uint16_t X87InvalidMask = 0x0001;
constexpr std::uint16_t X87ZeroDivideMask = 0x0004;
constexpr std::uint16_t X87OverflowMask = 0x0008;
constexpr std::uint16_t X87AllMasks = 0x003F;
constexpr std::uint16_t X87Precision24 = 0x0000;
constexpr std::uint16_t X87Precision53 = 0x0200;
constexpr std::uint16_t X87Precision64 = 0x0300;
constexpr std::uint16_t X87RoundDown = 0x0400;
constexpr std::uint16_t X87RoundUp = 0x0800;
constexpr std::uint16_t X87RoundToZero = 0x0C00;
constexpr std::uint16_t X87Reserved = 0x0040;

// MXCSR: flags (bits 0-5), DAZ (bit 6), masks (bits 7-12), rounding
// (bits 13-14), FTZ (bit 15).
constexpr std::uint32_t SseDenormalsAreZero = 0x0040;
constexpr std::uint32_t SseInvalidMask = 0x0080;
constexpr std::uint32_t SseZeroDivideMask = 0x0200;
constexpr std::uint32_t SseOverflowMask = 0x0400;
constexpr std::uint32_t SseAllMasks = 0x1F80;
constexpr std::uint32_t SseRoundDown = 0x2000;
constexpr std::uint32_t SseRoundUp = 0x4000;
constexpr std::uint32_t SseRoundToZero = 0x6000;
constexpr std::uint32_t SseFlushToZero = 0x8000;

// Exception flags, the same bits in the x87 status word and in MXCSR.
constexpr std::uint16_t InvalidFlag = 0x01;
constexpr std::uint16_t DenormalFlag = 0x02;
constexpr std::uint16_t ZeroDivideFlag = 0x04;
constexpr std::uint16_t OverflowFlag = 0x08;
constexpr std::uint16_t UnderflowFlag = 0x10;
constexpr std::uint16_t PrecisionFlag = 0x20;
constexpr std::uint16_t AllFlags = 0x3F;

// One host's state, as it must read right before the call.
struct HostFpu {
  const char *name;
  std::uint16_t x87Control;
  std::uint16_t x87Flags;  // sticky flags already set in the x87 status word
  std::uint32_t mxcsr;     // control and sticky flags
  // Natively: exceptions (FE_* bits) unmasked with feenableexcept after the
  // rest is loaded with them masked. 0 everywhere else.
  int enabledWithFenv;
};

struct FpuWords {
  std::uint16_t x87Control;
  std::uint16_t x87Status;
  std::uint32_t mxcsr;
};

struct HostCall {
  HGLOBAL block;
  FpuWords before;  // read right before the call
  FpuWords after;   // read right after it
};

// Sets the host's state, calls translate(*value, places, 0) under it and
// restores the test's own state.
HostCall CallUnderHostFpu(roriravedev_translate_function translate, const double *value,
                          UINT places, const HostFpu &host);

// "x87 control 0272 status 0000 mxcsr 1900", for messages.
std::string Describe(const FpuWords &words);

}  // namespace roriravedev::test

#endif
