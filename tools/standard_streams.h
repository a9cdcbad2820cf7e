// spell's standard input, output and error, the same bytes on both builds.
#ifndef RORIRAVEDEV_TOOLS_STANDARD_STREAMS_H
#define RORIRAVEDEV_TOOLS_STANDARD_STREAMS_H

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace spell {

// On Windows: binary mode for the three streams, so that no CR LF
// translation or Ctrl-Z changes their bytes. Elsewhere nothing needs doing.
void PrepareProcess();

// Reads what standard input has, up to size bytes, waiting only until some
// bytes are there; 0 at its end (or when it cannot be read).
std::size_t ReadStandardInput(char *buffer, std::size_t size);

// The line and a newline, flushed at once so that a program on the other
// end of a pipe sees each line as soon as it is written.
void WriteFlushedLine(std::FILE *stream, std::string_view line);

}  // namespace spell

#endif
