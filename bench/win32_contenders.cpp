/*
 * Supplies the table of calls that the benchmark times, each row pairing a function that takes an
 * index with the list that the index refers to. An index is meaningful only within its own row's
 * list, since the cheque rows use lists of their own. Export rows read the returned block and then
 * free it; floor rows build an equivalent block from a ready sentence and free it unread. The
 * floor builders also serve callers outside the table, who then own the block.
 */
#include "win32_contenders.h"

#include <cstring>
#include <vector>

#include "amount_set.h"
#include "cheque_amounts.h"
#include "host_read.h"
#include "library.h"

namespace roriravedev::bench {
namespace {

// Where the texts' lengths go, so that no read is optimised away.
volatile std::size_t readUnits = 0;

// Takes ownership of the block. Unit has to match the export that made it, because the read looks
// for a terminator of that width.
template <typename Unit>
void HostRead(HGLOBAL block) {
  readUnits = readUnits + ReadText<Unit>(block);
  GlobalFree(block);
}

template <typename Unit>
void HostCall(roriravedev_translate_function translate, std::size_t index) {
  const BenchAmount &amount = AmountSet()[index];
  HostRead<Unit>(translate(amount.value, amount.places, 0));
}

void WideExportCall(std::size_t index) { HostCall<char16_t>(host::Library().wide, index); }
void NarrowExportCall(std::size_t index) { HostCall<char>(host::Library().narrow, index); }
// Takes the amount itself, not an index, so that the whole set and the cheque lists share one
// path.
void DecimalWideCall(const BenchAmount &amount) {
  HostRead<char16_t>(host::Library().decimalWide(amount.figures.c_str(), amount.places, 0));
}
void DecimalWideExportCall(std::size_t index) { DecimalWideCall(AmountSet()[index]); }
// The style is a template argument because a Contender receives nothing but an index; each
// instantiation is then a plain function that fits the table.
template <BenchStyle Style>
void ChequeDecimalWideExportCall(std::size_t index) {
  DecimalWideCall(ChequeAmountSet(Style)[index]);
}
template <BenchStyle Style>
void ChequeWideExportCall(std::size_t index) {
  const BenchAmount &amount = ChequeAmountSet(Style)[index];
  HostRead<char16_t>(host::Library().chequeWide(amount.figures.c_str(), amount.places,
                                                 ChequeStyleUnicode(Style)));
}
template <BenchStyle Style>
const std::vector<BenchAmount> &ChequeAmounts() {
  return ChequeAmountSet(Style);
}
void WideFloorCall(std::size_t index) { GlobalFree(WideFloorBlock(index)); }
void NarrowFloorCall(std::size_t index) { GlobalFree(NarrowFloorBlock(index)); }

// Needs textBytes below blockBytes: the zeroed remainder is the terminator, which is never written
// separately. A narrow sentence of 3 units copies 3 bytes into a block of 7 and leaves 4 zeros. A
// moveable block's handle is not its address, hence the lock around the copy.
HGLOBAL FilledBlock(const void *text, SIZE_T textBytes, SIZE_T blockBytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, blockBytes);
  std::memcpy(GlobalLock(block), text, textBytes);
  GlobalUnlock(block);
  return block;
}

// Keeps the order of AmountSet, so one index finds both the wide and the narrow form of a
// sentence.
std::vector<std::string> NarrowSentences() {
  std::vector<std::string> sentences;
  for (const BenchAmount &amount : AmountSet())
    sentences.emplace_back(amount.sentence.begin(), amount.sentence.end());
  return sentences;
}

}  // namespace

// Each cheque export shares its amount list with the decimal row after it, so the two times cover
// the same work.
const NamedContender Win32Contenders[Win32ContenderCount] = {
    {"wide", &WideExportCall, &AmountSet},
    {"narrow", &NarrowExportCall, &AmountSet},
    {"wide_floor", &WideFloorCall, &AmountSet},
    {"narrow_floor", &NarrowFloorCall, &AmountSet},
    {"decimal_wide", &DecimalWideExportCall, &AmountSet},
    {"cheque_wide", &ChequeWideExportCall<BenchStyle::Typical>,
     &ChequeAmounts<BenchStyle::Typical>},
    {"cheque_decimal_wide", &ChequeDecimalWideExportCall<BenchStyle::Typical>,
     &ChequeAmounts<BenchStyle::Typical>},
    {"cheque_indian_wide", &ChequeWideExportCall<BenchStyle::Indian>,
     &ChequeAmounts<BenchStyle::Indian>},
    {"cheque_indian_decimal_wide", &ChequeDecimalWideExportCall<BenchStyle::Indian>,
     &ChequeAmounts<BenchStyle::Indian>},
};

// The first call converts the whole set; later ones only index it, and the reference stays valid
// until exit.
const std::string &NarrowSentence(std::size_t index) {
  static const std::vector<std::string> sentences = NarrowSentences();
  return sentences[index];
}

// The wide export's block: the sentence's n units and the terminator.
HGLOBAL WideFloorBlock(std::size_t index) {
  const std::u16string &sentence = AmountSet()[index].sentence;
  return FilledBlock(sentence.data(), sentence.size() * sizeof(char16_t),
                     (sentence.size() + 1) * sizeof(char16_t));
}

// The narrow export's block: 2n + 1 bytes for a sentence of n units, room
// for any code page's two bytes a unit and the terminator.
HGLOBAL NarrowFloorBlock(std::size_t index) {
  const std::string &sentence = NarrowSentence(index);
  return FilledBlock(sentence.data(), sentence.size(), 2 * sentence.size() + 1);
}

}  // namespace roriravedev::bench
