// spell's input cut into lines, in memory bounded by the longest line that
// it reads, and its standard streams, the same bytes on both builds.
#ifndef RORIRAVEDEV_TOOLS_INPUT_LINES_H
#define RORIRAVEDEV_TOOLS_INPUT_LINES_H

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace spell {

// The longest line that spell reads, in bytes, not counting its newline
// or a CR before it: room for an amount of a few thousand digits (a decimal
// text may need some 770 significant digits to decide its double) and its
// places. The library itself reads any amount; the cap is spell's, so that
// a line never takes more memory than this.
constexpr std::size_t MaxLineLength = 4096;

// Fills the buffer with up to size bytes of input as soon as some are
// there; 0 at the end of the input, and 0 with the reason in failure when
// the input cannot be read.
using ReadChunk = std::function<std::size_t(char *buffer, std::size_t size, std::string &failure)>;

// One line of the input, without its newline: its bytes, or, for a line
// longer than MaxLineLength, tooLong and no bytes (they were read to the
// line's end and dropped).
struct InputLine {
  std::string_view text;
  bool tooLong = false;
};

// Takes one line; false stops the reading.
using TakeLine = std::function<bool(const InputLine &line)>;

enum class InputEnd {
  Ended,       // every line was taken
  Stopped,     // TakeLine returned false
  ReadFailed,  // the reason is in failure
};

// Reads the input to its end and gives each line to take, in order; the
// last line counts with or without its newline. A failed read ends it
// after the whole lines before it: the line that it cut short is not one.
InputEnd ReadLines(const ReadChunk &read, const TakeLine &take, std::string &failure);

// The standard streams.

// On Windows: binary mode for the three streams, so that no CR LF
// translation or Ctrl-Z changes their bytes. Elsewhere SIGPIPE is ignored,
// so that a reader that has gone makes a failed write like any other,
// which the program reports, rather than ending it silently.
void PrepareProcess();

// Reads what standard input has, up to size bytes, waiting only until some
// bytes are there; 0 at its end, and 0 with the reason in failure when it
// cannot be read.
std::size_t ReadStandardInput(char *buffer, std::size_t size, std::string &failure);

// The line and a newline, flushed at once so that a program on the other
// end of a pipe sees each line as soon as it is written. False, with the
// reason in failure, when any of it could not be written.
bool WriteFlushedLine(std::FILE *stream, std::string_view line, std::string &failure);

}  // namespace spell

#endif
