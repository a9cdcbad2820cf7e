// spell's standard input, output and error, the same bytes on both builds.
#ifndef RORIRAVEDEV_TOOLS_STANDARD_STREAMS_H
#define RORIRAVEDEV_TOOLS_STANDARD_STREAMS_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace spell {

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
