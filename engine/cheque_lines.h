// The pieces of a cheque's line laid into the lines of the form's field and
// written out: as many whole pieces on each line as fit with single spaces,
// from its first character, each line padded with the fill when there is
// one, the lines separated by CR LF.
#ifndef RORIRAVEDEV_ENGINE_CHEQUE_LINES_H
#define RORIRAVEDEV_ENGINE_CHEQUE_LINES_H

#include <cstddef>
#include <cstdint>

#include "cheque_style.h"
#include "cheque_words.h"

namespace roriravedev {

enum class FitFault : std::uint8_t {
  None,
  PieceTooLong,  // `piece` is longer than `line` (from 0)
  TooManyLines,  // the pieces need more than the field's lines
};

struct ChequeLayout {
  FitFault fault;
  std::uint32_t piece;  // PieceTooLong: the piece
  std::uint32_t line;   // PieceTooLong: its line
  // Line k holds the pieces from lineStart[k] to lineStart[k + 1], and,
  // when it holds any, lineChars[k] characters of them, the spaces between
  // them included (unwritten for a line without pieces).
  std::uint32_t lineStart[MaxLines + 1];
  std::uint32_t lineChars[MaxLines];
  std::uint32_t lineCount;
  std::size_t units;  // the text's length, without a terminator
};

// Lays the pieces into the style's lines (all on one line without
// "width"); false, with `layout.fault` saying why, when they do not fit.
template <typename Unit>
bool FitChequeLines(const ChequeWords<Unit> &words, const ChequeStyle<Unit> &style,
                    ChequeLayout &layout);

// Writes the laid-out lines at `out`, which holds layout.units units,
// without a terminator.
template <typename Unit>
void WriteChequeLines(const ChequeWords<Unit> &words, const ChequeStyle<Unit> &style,
                      const ChequeLayout &layout, Unit *out);

}  // namespace roriravedev

#endif
