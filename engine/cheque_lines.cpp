#include "cheque_lines.h"

namespace roriravedev {

template <typename Unit>
bool FitChequeLines(const ChequeWords<Unit> &words, const ChequeStyle<Unit> &style,
                    ChequeLayout &layout) {
  layout.fault = FitFault::None;
  layout.lineStart[0] = 0;
  std::size_t units = 0;
  for (std::uint32_t i = 0; i < words.count; ++i) units += words.pieces[i].units;
  if (words.count > 1) units += words.count - 1;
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
  for (std::uint32_t k = line + 1; k <= style.lineCount; ++k) layout.lineStart[k] = words.count;
  layout.lineCount = style.lineCount;
  // Every line is padded to its width: its characters are the width, the
  // fill taking the place of the words' missing ones.
  if (style.fillUnits != 0) {
    for (std::uint32_t k = 0; k < style.lineCount; ++k) {
      std::uint32_t chars = 0;
      for (std::uint32_t i = layout.lineStart[k]; i < layout.lineStart[k + 1]; ++i)
        chars += (i > layout.lineStart[k] ? 1 : 0) + words.pieces[i].chars;
      units += std::size_t{style.widths[k] - chars} * style.fillUnits;
    }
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
    std::uint32_t chars = 0;
    for (std::uint32_t i = layout.lineStart[k]; i < layout.lineStart[k + 1]; ++i) {
      if (i > layout.lineStart[k]) *out++ = Unit(' '), ++chars;
      const Piece &piece = words.pieces[i];
      for (std::uint32_t u = 0; u < piece.units; ++u) *out++ = words.text[piece.start + u];
      chars += piece.chars;
    }
    if (style.fillUnits != 0) {
      for (; chars < style.widths[k]; ++chars)
        for (std::uint32_t u = 0; u < style.fillUnits; ++u) *out++ = style.fill[u];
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
