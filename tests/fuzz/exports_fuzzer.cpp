// libFuzzer target over the raw input of the calls: 8 bytes of the amount's
// bit pattern, 4 of places, 4 of reserved (little-endian; a shorter input is
// padded with zero bytes), then the bytes of an amount text (none: the empty
// text) and, after a zero byte, of a style. For every input both double
// exports must give a block that keeps its contract, the sentence must have
// its documented form, and the narrow text must equal the wide one byte for
// byte; the decimal exports, given the text with the same places and
// reserved, must refuse it or spell exactly what it reads
// (decimal_checks.h); and the cheque-line and explanation exports, given the
// amount and the style with the same places, must give what the plain maker
// of the lines gives (cheque_checks.h). Any breach aborts, so that libFuzzer
// keeps the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "block_text.h"
#include "cheque_checks.h"
#include "decimal_checks.h"
#include "sentence_form.h"
#include "windows_types.h"

namespace {

struct Call {
  double value;
  UINT places;
  UINT reserved;
};

[[noreturn]] void Fail(const Call &call, const char *what, const std::string &detail) {
  std::fprintf(stderr, "amount %.17g places %u reserved %u: %s: %s\n", call.value, call.places,
               call.reserved, what, detail.c_str());
  std::abort();
}

// The wide block's text, checked against the block contract: unlocked on
// return, terminated within its size, every unit ASCII, unlocked again by
// one GlobalUnlock. The block stays allocated.
std::string WideText(const Call &call, HGLOBAL block) {
  if (block == nullptr) Fail(call, "wide export", "null handle");
  if ((GlobalFlags(block) & GMEM_LOCKCOUNT) != 0) Fail(call, "wide export", "returned locked");
  const SIZE_T units = GlobalSize(block) / sizeof(char16_t);
  const auto *text = static_cast<const char16_t *>(GlobalLock(block));
  if (text == nullptr) Fail(call, "wide export", "block does not lock");
  std::string ascii;
  SIZE_T n = 0;
  for (; n < units && text[n] != 0; ++n) {
    if (text[n] >= 0x80) Fail(call, "wide export", "a unit outside ASCII");
    ascii += static_cast<char>(text[n]);
  }
  if (n == units) Fail(call, "wide export", "no terminator within the block: " + ascii);
  if (GlobalUnlock(block) != 0) Fail(call, "wide export", "still locked after one unlock");
  return ascii;
}

// The narrow block: its contract kept (block_text.h) and the wide text's n
// characters, one byte each.
void CheckNarrow(const Call &call, HGLOBAL block, const std::string &wide) {
  const std::string narrow = roriravedev::test::TakeCheckedNarrowBlockText(block);
  if (narrow != wide) Fail(call, "narrow export", "\"" + narrow + "\", not the wide text");
}

// The bytes of the double exports' call; the amount text follows them.
constexpr std::size_t CallBytes = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::size_t callSize = size < CallBytes ? size : CallBytes;
  std::uint8_t raw[CallBytes] = {};
  std::memcpy(raw, data, callSize);
  Call call;
  std::memcpy(&call.value, raw, 8);
  std::memcpy(&call.places, raw + 8, 4);
  std::memcpy(&call.reserved, raw + 12, 4);

  HGLOBAL wide = TranslateNumberToWordsUnicode(call.value, call.places, call.reserved);
  const std::string sentence = WideText(call, wide);
  if (GlobalFree(wide) != nullptr) Fail(call, "wide export", "GlobalFree failed");

  const std::string error =
      roriravedev::test::SentenceFormError(sentence, call.value, call.places);
  if (!error.empty()) Fail(call, error.c_str(), "\"" + sentence + "\"");

  // reserved is never read: the other reserved gives the same text.
  HGLOBAL other = TranslateNumberToWordsUnicode(call.value, call.places, ~call.reserved);
  if (WideText(call, other) != sentence) Fail(call, "wide export", "reserved changed the text");
  GlobalFree(other);

  CheckNarrow(call, TranslateNumberToWords(call.value, call.places, call.reserved), sentence);

  // An input of the call alone gives the empty text, which is refused.
  roriravedev::test::CheckDecimalExports(data + callSize, size - callSize, call.places,
                                         call.reserved);
  roriravedev::test::CheckChequeExports(data + callSize, size - callSize, call.places);
  return 0;
}
