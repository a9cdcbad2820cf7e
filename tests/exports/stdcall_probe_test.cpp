// The exports' calling convention, from a caller written in assembly: a
// stack aligned only to 4 bytes (every residue mod 16 at the call), patterns
// in the callee-saved registers, 16 bytes of arguments that the callee must
// remove. After the return ESP, EBX, ESI, EDI and EBP are as they were, the
// direction flag is clear, the x87 register stack is empty, and the block
// holds the right sentence.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "amount_cases.h"
#include "block_text.h"
#include "library_under_test.h"
#include "stdcall_probe.h"

namespace roriravedev::test {
namespace {

constexpr std::uint32_t DirectionFlag = 1u << 10;
constexpr std::uint16_t X87AllEmpty = 0xFFFF;
const char *const RegisterNames[4] = {"EBX", "ESI", "EDI", "EBP"};

TEST(StdcallContract, MisalignedCallerKeepsItsRegistersAndStack) {
  const std::vector<AmountCase> &cases = AmountCases();
  for (const ExportUnderTest &probed : BothExports()) {
    for (std::uint32_t residue : {0u, 4u, 8u, 12u}) {
      for (std::size_t i = 0; i < cases.size(); ++i) {
        const AmountCase &c = cases[i];
        SCOPED_TRACE(std::string(probed.name) + " ESP mod 16 = " + std::to_string(residue) +
                     " at the call, amount " + std::to_string(c.value) + " places " +
                     std::to_string(c.places));
        StdcallProbe probe{};
        probe.function = reinterpret_cast<const void *>(probed.function);
        static_assert(sizeof c.value == 8);
        std::memcpy(probe.arguments, &c.value, sizeof c.value);
        probe.arguments[2] = c.places;
        probe.arguments[3] = 0xA5A5A5A5u;  // reserved
        probe.callResidue = residue;
        for (std::uint32_t r = 0; r < 4; ++r)
          probe.patterns[r] = 0x5EED0000u ^ (r << 12) ^ static_cast<std::uint32_t>(i * 4 + residue);

        RunStdcallProbe(&probe);

        ASSERT_EQ(probe.espAtCall % 16, residue) << "the probe itself";
        ASSERT_EQ(probe.espBeforePushes - probe.espAtCall, 16u) << "the probe itself";
        EXPECT_EQ(probe.espAfter, probe.espBeforePushes)
            << "the callee removed " << (probe.espAfter - probe.espAtCall)
            << " bytes of arguments";
        for (int r = 0; r < 4; ++r)
          EXPECT_EQ(probe.registersAfter[r], probe.patterns[r]) << RegisterNames[r];
        EXPECT_EQ(probe.eflagsAfter & DirectionFlag, 0u) << "direction flag";
        std::uint16_t tags;
        std::memcpy(&tags, probe.x87EnvironmentAfter + 8, sizeof tags);
        EXPECT_EQ(tags, X87AllEmpty) << "x87 register stack left with values";
        HGLOBAL block = reinterpret_cast<HGLOBAL>(static_cast<std::uintptr_t>(probe.result));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(probed.takeText(block), c.sentence);
      }
    }
  }
}

}  // namespace
}  // namespace roriravedev::test
