// A bench build of the wide double export that stops after one stage of the
// call: RORIRAVEDEV_BENCH_STAGE, a stage of wide_call_stages.h. Up to there
// it runs what exports/translate_double.cpp runs, in the same order and from
// the engine's own functions: the host's state kept around an opaque call,
// the amount read (ReadDoubleAmount's steps, one by one, up to the words),
// the sentence written, the block made. What a stopped build has computed
// is handed to an empty asm statement, so that the optimiser keeps all of
// it. A build that stops before the block returns a null handle; one that
// stops at the block's allocation or its lock returns the block unwritten,
// every byte zero, unlocked.
#include "export_attributes.h"
#include "host_state.h"
#include "read_double.h"
#include "result_block.h"
#include "wide_call_stages.h"

namespace roriravedev::bench {
namespace {

constexpr WideCallStage Reached = static_cast<WideCallStage>(RORIRAVEDEV_BENCH_STAGE);

// Whether the build runs the stage.
constexpr bool Runs(WideCallStage stage) { return Reached >= stage; }

// The value, as the call left it, read by nothing the optimiser can see.
template <typename T>
inline void Keep(const T &value) {
  asm volatile("" ::"r"(&value) : "memory");
}

// The sentence without its fraction, or less: what WriteDoubleSentence
// writes, as engine/read_double.cpp reads the amount, stopped after the
// split, the groups or the words (the sign and the whole part's words:
// WriteSentence of the parts without places). Flattened into the opaque
// call, as WriteDoubleSentence is in the export.
inline std::size_t WriteWholeSentence(double value, std::uint32_t places, char16_t *out) {
  SentenceParts parts;
  const bool negative = !(value >= 0);
  if (negative) value = -value;
  if (places > MaxPlaces) places = MaxPlaces;
  const SplitParts split = SplitAmount(value, places);
  if constexpr (!Runs(WideCallStage::groups)) {
    Keep(split);
    return 0;
  }
  parts.zeroWhole = !(split.wholePart > 0);
  parts.negative = negative && !(parts.zeroWhole && places == 0);
  parts.places = 0;
  if (!parts.zeroWhole) parts.groupCount = CutIntoGroups(split.wholePart, parts.groups);
  if constexpr (!Runs(WideCallStage::words)) {
    Keep(parts);
    return 0;
  }
  return WriteSentence(parts, out);
}

// From the fraction on, the sentence is the export's own
// (WriteDoubleSentence), and with the copy the block is too
// (WideResultBlock); before the copy, the block's steps are those of
// exports/result_block.cpp, one by one.
RORIRAVEDEV_OPAQUE_CALL HGLOBAL SpellWideStaged(double value, UINT places) {
  if constexpr (!Runs(WideCallStage::split)) return nullptr;
  char16_t sentence[SentenceBufferUnits];
  const std::size_t length = Runs(WideCallStage::fraction)
                                 ? WriteDoubleSentence(value, places, sentence)
                                 : WriteWholeSentence(value, places, sentence);
  if constexpr (Runs(WideCallStage::copy)) return WideResultBlock(sentence, length);
  if constexpr (!Runs(WideCallStage::alloc)) {
    Keep(sentence);
    Keep(length);
    return nullptr;
  }
  HGLOBAL block =
      GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<SIZE_T>((length + 1) * sizeof(char16_t)));
  if (block == nullptr || !Runs(WideCallStage::lock)) return block;
  void *data = GlobalLock(block);
  if (data == nullptr) {
    GlobalFree(block);
    return nullptr;
  }
  Keep(data);
  GlobalUnlock(block);
  return block;
}

}  // namespace
}  // namespace roriravedev::bench

extern "C" RORIRAVEDEV_STACK_REALIGNING_EXPORT HGLOBAL WINAPI
TranslateNumberToWordsUnicode(double value, UINT places, UINT /*reserved*/) {
  using namespace roriravedev::bench;
  if constexpr (!Runs(WideCallStage::guard)) {
    Keep(value);
    Keep(places);
    return nullptr;
  }
  return roriravedev::KeepingHostState<SpellWideStaged>(value, places);
}
