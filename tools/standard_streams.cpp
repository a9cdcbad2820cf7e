/*
 * Input is read straight from descriptor 0 and output goes through C stdio, with errno turned into
 * text by one helper; PrepareProcess belongs before both, as it changes how the streams behave.
 */
#include "standard_streams.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <csignal>

#include <unistd.h>
#endif

namespace spell {
namespace {

// The C runtime's text for errno, never empty.
std::string ReasonOf(int error) {
  const char *text = error != 0 ? std::strerror(error) : nullptr;
  if (text == nullptr || *text == '\0') return "error " + std::to_string(error);
  return text;
}

}  // namespace

void PrepareProcess() {
#ifdef _WIN32
  _setmode(0, _O_BINARY);
  _setmode(1, _O_BINARY);
  _setmode(2, _O_BINARY);
#else
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

std::size_t ReadStandardInput(char *buffer, std::size_t size, std::string &failure) {
  for (;;) {
#ifdef _WIN32
    const int got = _read(0, buffer, static_cast<unsigned>(size));
#else
    const ssize_t got = read(0, buffer, size);
#endif
    if (got > 0) return static_cast<std::size_t>(got);
    // The end leaves failure untouched, so a caller that passes it in empty can tell this 0 from
    // an error's.
    if (got == 0) return 0;
    if (errno != EINTR) {
      failure = ReasonOf(errno);
      return 0;
    }
  }
}

bool WriteFlushedLine(std::FILE *stream, std::string_view line, std::string &failure) {
  // Cleared so that no earlier error is reported; a failure that sets no errno gives "error 0".
  errno = 0;
  if (std::fwrite(line.data(), 1, line.size(), stream) == line.size() &&
      std::fputc('\n', stream) != EOF && std::fflush(stream) == 0)
    return true;
  failure = ReasonOf(errno);
  return false;
}

}  // namespace spell
