#include "standard_streams.h"

#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace spell {

void PrepareProcess() {
#ifdef _WIN32
  _setmode(0, _O_BINARY);
  _setmode(1, _O_BINARY);
  _setmode(2, _O_BINARY);
#endif
}

std::size_t ReadStandardInput(char *buffer, std::size_t size) {
  for (;;) {
#ifdef _WIN32
    const int got = _read(0, buffer, static_cast<unsigned>(size));
#else
    const ssize_t got = read(0, buffer, size);
#endif
    if (got > 0) return static_cast<std::size_t>(got);
    if (got == 0 || errno != EINTR) return 0;
  }
}

void WriteFlushedLine(std::FILE *stream, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

}  // namespace spell
