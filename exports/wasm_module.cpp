// The entry points of the WebAssembly module that the JavaScript package
// holds: the engine itself, with no global memory block and no host state
// to keep. The package writes the amount and the style as null-terminated
// UTF-16 into the module's memory from scratch() on (growing the memory when
// a text needs more), calls an entry point, and reads the result that it
// wrote, whose length in units the call returns: a sentence as 8-bit ASCII
// at sentence_output() (JavaScript's UTF-8 decoder makes a string of ASCII
// bytes faster than its UTF-16 one of units), lines and explanations as
// UTF-16 at lines_output(), since they hold the host's words. One call at a
// time: JavaScript runs a module's calls on one thread.
#include <cstddef>
#include <cstdint>

#include "cheque_call.h"
#include "read_decimal.h"
#include "read_double.h"
#include "write_sentence.h"

#define RORIRAVEDEV_MODULE_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace roriravedev {
namespace {

// Room for any lines or explanation: the widest field's lines (8 lines of
// 1000 characters, each a surrogate pair at most, CR LF between them), the
// one line of a style without "width", an explanation.
constexpr std::size_t FieldUnits = MaxLines * (2 * MaxLineWidth + 2);
constexpr std::size_t Larger(std::size_t a, std::size_t b) { return a > b ? a : b; }
constexpr std::size_t OutputUnits = Larger(Larger(FieldUnits, WordsTextUnits), ExplanationUnits);

char16_t lines[OutputUnits];
char sentence[SentenceBufferUnits];

// The sentence's units, all ASCII, as bytes at `sentence`.
int NarrowSentence(const char16_t *units, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) sentence[i] = static_cast<char>(units[i]);
  return static_cast<int>(length);
}

// What the cheque-line call returns for a refusal, by its kind.
int RefusalCode(ChequeRefusal refusal) {
  switch (refusal) {
    case ChequeRefusal::Amount: return -1;
    case ChequeRefusal::Style: return -2;
    case ChequeRefusal::Fit: return -3;
    case ChequeRefusal::None: break;
  }
  return 0;
}

}  // namespace
}  // namespace roriravedev

// The start of the memory that the module leaves free: wasm-ld's end of its
// data and stack.
extern "C" unsigned char __heap_base;

RORIRAVEDEV_MODULE_EXPORT("scratch") unsigned char *Scratch() { return &__heap_base; }

RORIRAVEDEV_MODULE_EXPORT("sentence_output") char *SentenceOutput() {
  return roriravedev::sentence;
}

RORIRAVEDEV_MODULE_EXPORT("lines_output") char16_t *LinesOutput() { return roriravedev::lines; }

// The decimal exports' sentence of the amount's text: its length, or -1 for
// a text or places that they refuse.
RORIRAVEDEV_MODULE_EXPORT("decimal_words") int DecimalWords(const char16_t *amount,
                                                            std::uint32_t places) {
  using namespace roriravedev;
  SentenceParts parts;
  if (places > MaxPlaces || !ReadDecimalAmount(amount, places, parts)) return -1;
  char16_t units[SentenceBufferUnits];
  return NarrowSentence(units, WriteSentence(parts, units));
}

// The double exports' sentence of the value: its length.
RORIRAVEDEV_MODULE_EXPORT("double_words") int DoubleWords(double value, std::uint32_t places) {
  using namespace roriravedev;
  char16_t units[SentenceBufferUnits];
  return NarrowSentence(units, WriteDoubleSentence(value, places, units));
}

// The cheque-line exports' lines (CR LF between two): their length, or -1,
// -2 or -3 for a refused amount, style or fit. A null style is the default.
RORIRAVEDEV_MODULE_EXPORT("cheque_lines") int ChequeLines(const char16_t *amount,
                                                          std::uint32_t places,
                                                          const char16_t *style) {
  using namespace roriravedev;
  ChequeCall<char16_t> call;
  if (!PrepareChequeLines(amount, places, style, call)) return RefusalCode(call.refusal);
  WriteChequeLines(call.words, call.style, call.layout, lines);
  return static_cast<int>(call.layout.units);
}

// The explanation exports' text for the same arguments: its length, 0 when
// the call would succeed.
RORIRAVEDEV_MODULE_EXPORT("explain_cheque_lines") int ExplainChequeLines(const char16_t *amount,
                                                                         std::uint32_t places,
                                                                         const char16_t *style) {
  using namespace roriravedev;
  ChequeCall<char16_t> call;
  if (PrepareChequeLines(amount, places, style, call)) return 0;
  return static_cast<int>(ExplainChequeCall(call, lines));
}
