// The exports' calling convention on 32-bit x86, from a caller written in
// assembly: a stack aligned only to 4 bytes (every residue mod 16 at the
// call), patterns in the callee-saved registers, and the export's own bytes
// of arguments (16 for the double exports, 12 for the decimal ones, none for
// the version), which the callee must remove on Windows (stdcall) and leave
// on Linux (cdecl). After the return ESP, EBX, ESI, EDI and EBP are as they
// were, the direction flag is clear, the x87 register stack is empty, and
// the result is the right one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "amount_cases.h"
#include "block_text.h"
#include "library_under_test.h"
#include "call_probe.h"

namespace roriravedev::test {
namespace {

constexpr std::uint32_t DirectionFlag = 1u << 10;
constexpr std::uint16_t X87AllEmpty = 0xFFFF;
const char *const RegisterNames[4] = {"EBX", "ESI", "EDI", "EBP"};
constexpr std::uint32_t Residues[] = {0, 4, 8, 12};
#ifdef _WIN32
constexpr bool CalleeRemovesArguments = true;
#else
constexpr bool CalleeRemovesArguments = false;
#endif

// Calls `function` with the words through the probe, from a stack of that
// residue, and checks what the callee must keep; returns EAX.
std::uint32_t ProbedCall(const void *function, const std::vector<std::uint32_t> &words,
                         std::uint32_t residue, std::uint32_t seed) {
  CallProbe probe{};
  probe.function = function;
  probe.argumentCount = static_cast<std::uint32_t>(words.size());
  std::memcpy(probe.arguments, words.data(), words.size() * sizeof words[0]);
  probe.callResidue = residue;
  for (std::uint32_t r = 0; r < 4; ++r) probe.patterns[r] = 0x5EED0000u ^ (r << 12) ^ seed;

  RunCallProbe(&probe);

  EXPECT_EQ(probe.espAtCall % 16, residue) << "the probe itself";
  EXPECT_EQ(probe.espBeforePushes - probe.espAtCall, 4 * words.size()) << "the probe itself";
  EXPECT_EQ(probe.espAfter, CalleeRemovesArguments ? probe.espBeforePushes : probe.espAtCall)
      << "the callee removed " << (probe.espAfter - probe.espAtCall) << " bytes of arguments";
  for (int r = 0; r < 4; ++r)
    EXPECT_EQ(probe.registersAfter[r], probe.patterns[r]) << RegisterNames[r];
  EXPECT_EQ(probe.eflagsAfter & DirectionFlag, 0u) << "direction flag";
  std::uint16_t tags;
  std::memcpy(&tags, probe.x87EnvironmentAfter + 8, sizeof tags);
  EXPECT_EQ(tags, X87AllEmpty) << "x87 register stack left with values";
  return probe.result;
}

HGLOBAL AsBlock(std::uint32_t result) {
  return reinterpret_cast<HGLOBAL>(static_cast<std::uintptr_t>(result));
}

std::uint32_t Word(const void *pointer) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

TEST(CallingConvention, DoubleExportsFromAMisalignedCaller) {
  const std::vector<AmountCase> &cases = AmountCases();
  for (const ExportUnderTest &probed : BothExports()) {
    for (std::uint32_t residue : Residues) {
      for (std::size_t i = 0; i < cases.size(); ++i) {
        const AmountCase &c = cases[i];
        SCOPED_TRACE(std::string(probed.name) + " ESP mod 16 = " + std::to_string(residue) +
                     " at the call, amount " + std::to_string(c.value) + " places " +
                     std::to_string(c.places));
        std::uint32_t value[2];
        static_assert(sizeof value == sizeof c.value);
        std::memcpy(value, &c.value, sizeof c.value);
        const std::uint32_t result =
            ProbedCall(reinterpret_cast<const void *>(probed.function),
                       {value[0], value[1], c.places, 0xA5A5A5A5u /* reserved */}, residue,
                       static_cast<std::uint32_t>(i * 4 + residue));
        ASSERT_NE(AsBlock(result), nullptr);
        EXPECT_EQ(probed.takeText(AsBlock(result)), c.sentence);
      }
    }
  }
}

TEST(CallingConvention, DecimalExportsAndTheVersionFromAMisalignedCaller) {
  const std::u16string wide = u"-1234.56";
  const char *const sentence = "negative one thousand two hundred thirty-four and 56 / 100";
  for (std::uint32_t residue : Residues) {
    SCOPED_TRACE("ESP mod 16 = " + std::to_string(residue) + " at the call");
    const auto narrow = reinterpret_cast<const void *>(host::Library().decimalNarrow);
    const auto unicode = reinterpret_cast<const void *>(host::Library().decimalWide);
    EXPECT_EQ(TakeNarrowBlockText(AsBlock(ProbedCall(narrow, {Word("-1234.56"), 2, 0}, residue, 1))),
              sentence);
    EXPECT_EQ(TakeWideBlockText(AsBlock(ProbedCall(unicode, {Word(wide.c_str()), 2, 0}, residue, 2))),
              sentence);
    // A refusal returns by the same convention.
    EXPECT_EQ(AsBlock(ProbedCall(narrow, {Word("1.505"), 2, 0}, residue, 3)), nullptr);
    const std::uint32_t version =
        ProbedCall(reinterpret_cast<const void *>(host::Library().version), {}, residue, 4);
    EXPECT_STREQ(reinterpret_cast<const char *>(static_cast<std::uintptr_t>(version)),
                 RORIRAVEDEV_VERSION_STRING);
  }
}

}  // namespace
}  // namespace roriravedev::test
