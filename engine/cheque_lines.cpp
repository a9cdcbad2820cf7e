#include "cheque_lines.h"

#include <cstring>

namespace roriravedev {
namespace {

// The characters of line k: none for a line without pieces, whose
// lineChars is left unwritten (a loop storing zeros there would become a
// call of memset, which the DLL does not have).
std::uint32_t LineChars(const ChequeLayout &layout, std::uint32_t k) {
  return layout.lineStart[k] < layout.lineStart[k + 1] ? layout.lineChars[k] : 0;
}

}  // namespace

template <typename Unit>
bool FitChequeLines(const ChequeWords<Unit> &words, const ChequeStyle<Unit> &style,
                    ChequeLayout &layout) {
  layout.fault = FitFault::None;
  layout.lineStart[0] = 0;
  // The pieces lie in the words' text with a space between two: their
  // units, spaces included, run from the first's start to the last's end.
  std::size_t units = 0;
  if (words.count > 0) {
    const Piece &last = words.pieces[words.count - 1];
    units = last.start + last.units - words.pieces[0].start;
  }
  if (style.lineCount == 0) {
    layout.lineCount = 1;
    layout.lineStart[1] = words.count;
    layout.units = units;
    return true;
  }
  // Greedy: a piece goes on the current line when it fits after a space,
  // else it starts the next line; the first that fits on no line is the
  // fault.
  std::uint32_t line = 0, used = 0;
  for (std::uint32_t i = 0; i < words.count; ++i) {
    const std::uint32_t chars = words.pieces[i].chars;
    if (used > 0 && used + 1 + chars <= style.widths[line]) {
      used += 1 + chars;
      continue;
    }
    if (used > 0) {
      // The space before this piece is a line break instead.
      --units;
      layout.lineChars[line] = used;
      layout.lineStart[++line] = i;
      if (line == style.lineCount) {
        layout.fault = FitFault::TooManyLines;
        return false;
      }
    }
    if (chars > style.widths[line]) {
      layout.fault = FitFault::PieceTooLong;
      layout.piece = i;
      layout.line = line;
      return false;
    }
    used = chars;
  }
  layout.lineChars[line] = used;
  for (std::uint32_t k = line + 1; k <= style.lineCount; ++k) layout.lineStart[k] = words.count;
  layout.lineCount = style.lineCount;
  // Every line is padded to its width: its characters are the width, the
  // fill taking the place of the words' missing ones.
  if (style.fillUnits != 0) {
    for (std::uint32_t k = 0; k < style.lineCount; ++k)
      units += std::size_t{style.widths[k] - LineChars(layout, k)} * style.fillUnits;
  }
  // CR LF between two lines.
  units += 2 * std::size_t{style.lineCount - 1};
  layout.units = units;
  return true;
}

template <typename Unit>
void WriteChequeLines(const ChequeWords<Unit> &words, const ChequeStyle<Unit> &style,
                      const ChequeLayout &layout, Unit *out) {
  for (std::uint32_t k = 0; k < layout.lineCount; ++k) {
    if (k > 0) *out++ = Unit('\r'), *out++ = Unit('\n');
    // The line's pieces and the spaces between them, as they lie in the
    // words' text.
    const std::uint32_t first = layout.lineStart[k], end = layout.lineStart[k + 1];
    if (first < end) {
      const std::uint32_t start = words.pieces[first].start;
      const std::size_t units = words.pieces[end - 1].start + words.pieces[end - 1].units - start;
      std::memcpy(out, words.text + start, units * sizeof(Unit));
      out += units;
    }
    if (style.fillUnits == 1) {
      for (std::uint32_t c = LineChars(layout, k); c < style.widths[k]; ++c) *out++ = style.fill[0];
    } else if (style.fillUnits == 2) {
      for (std::uint32_t c = LineChars(layout, k); c < style.widths[k]; ++c)
        *out++ = style.fill[0], *out++ = style.fill[1];
    }
  }
}

template bool FitChequeLines(const ChequeWords<char> &, const ChequeStyle<char> &, ChequeLayout &);
template bool FitChequeLines(const ChequeWords<char16_t> &, const ChequeStyle<char16_t> &,
                             ChequeLayout &);
template void WriteChequeLines(const ChequeWords<char> &, const ChequeStyle<char> &,
                               const ChequeLayout &, char *);
template void WriteChequeLines(const ChequeWords<char16_t> &, const ChequeStyle<char16_t> &,
                               const ChequeLayout &, char16_t *);

}  // namespace roriravedev
