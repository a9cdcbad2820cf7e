// The lines of a cheque's legal amount, from the amount's decimal text and
// a style, and the explanation of a call that they would refuse. Like the
// decimal exports, these say why they fail, in the thread's last error on
// Windows and in errno on Linux; on success both are as the host had them.
#include "cheque_call.h"
#include "export_attributes.h"
#include "host_error.h"
#include "result_block.h"

namespace roriravedev {
namespace {

CallFailure FailureOf(ChequeRefusal refusal) {
  switch (refusal) {
    case ChequeRefusal::Style: return CallFailure::BadStyle;
    case ChequeRefusal::Fit: return CallFailure::NoFit;
    case ChequeRefusal::None:
    case ChequeRefusal::Amount: break;
  }
  return CallFailure::InvalidInput;
}

template <typename Unit>
HGLOBAL ChequeLines(const Unit *amount, UINT places, const Unit *style) {
  const HostError host = SaveHostError();
  ChequeCall<Unit> call;
  if (!PrepareChequeLines(amount, places, style, call)) {
    ReportFailure(FailureOf(call.refusal));
    return nullptr;
  }
  HGLOBAL block = WrittenResultBlock<Unit>(
      call.layout.units, [&](Unit *out) { WriteChequeLines(call.words, call.style, call.layout, out); });
  if (block == nullptr) {
    ReportFailure(CallFailure::NoMemory);
    return nullptr;
  }
  RestoreHostError(host);
  return block;
}

template <typename Unit>
HGLOBAL Explain(const Unit *amount, UINT places, const Unit *style) {
  const HostError host = SaveHostError();
  ChequeCall<Unit> call;
  Unit explanation[ExplanationUnits];
  const std::size_t length =
      PrepareChequeLines(amount, places, style, call) ? 0 : ExplainChequeCall(call, explanation);
  HGLOBAL block = WrittenResultBlock<Unit>(length, [&](Unit *out) {
    for (std::size_t i = 0; i < length; ++i) out[i] = explanation[i];
  });
  if (block == nullptr) {
    ReportFailure(CallFailure::NoMemory);
    return nullptr;
  }
  RestoreHostError(host);
  return block;
}

const char16_t *Utf16(const roriravedev_utf16 *text) {
  // UTF-16 units by either name: WCHAR on Windows, char16_t elsewhere.
  return reinterpret_cast<const char16_t *>(text);
}

}  // namespace
}  // namespace roriravedev

extern "C" RORIRAVEDEV_STACK_REALIGNING_EXPORT HGLOBAL WINAPI
TranslateDecimalToChequeLines(const char *amount, UINT places, const char *style) {
  return roriravedev::ChequeLines(amount, places, style);
}

extern "C" RORIRAVEDEV_STACK_REALIGNING_EXPORT HGLOBAL WINAPI
TranslateDecimalToChequeLinesUnicode(const roriravedev_utf16 *amount, UINT places,
                                     const roriravedev_utf16 *style) {
  return roriravedev::ChequeLines(roriravedev::Utf16(amount), places, roriravedev::Utf16(style));
}

extern "C" RORIRAVEDEV_STACK_REALIGNING_EXPORT HGLOBAL WINAPI
ExplainChequeLines(const char *amount, UINT places, const char *style) {
  return roriravedev::Explain(amount, places, style);
}

extern "C" RORIRAVEDEV_STACK_REALIGNING_EXPORT HGLOBAL WINAPI
ExplainChequeLinesUnicode(const roriravedev_utf16 *amount, UINT places,
                          const roriravedev_utf16 *style) {
  return roriravedev::Explain(roriravedev::Utf16(amount), places, roriravedev::Utf16(style));
}
