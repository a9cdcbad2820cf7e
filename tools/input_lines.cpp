#include "input_lines.h"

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

// A line's bytes before its newline, a CR at their end not counted.
bool LongerThanALine(std::string_view line) {
  const bool cr = !line.empty() && line.back() == '\r';
  return line.size() > MaxLineLength + (cr ? 1 : 0);
}

// The start of a line whose newline has not come yet: its first bytes, up
// to one more than a line may hold (the CR that may end it), and whether
// more came than that.
struct LineStart {
  std::string kept;
  bool more = false;

  void Add(std::string_view bytes) {
    const std::size_t room = MaxLineLength + 1 - kept.size();
    if (bytes.size() > room) more = true;
    kept.append(bytes.substr(0, room));
  }
};

bool Take(const TakeLine &take, std::string_view line, bool more) {
  const bool tooLong = more || LongerThanALine(line);
  return take(InputLine{tooLong ? std::string_view() : line, tooLong});
}

}  // namespace

InputEnd ReadLines(const ReadChunk &read, const TakeLine &take, std::string &failure) {
  LineStart start;
  start.kept.reserve(MaxLineLength + 1);
  char buffer[1 << 16];
  for (;;) {
    const std::size_t got = read(buffer, sizeof buffer, failure);
    if (got == 0 && !failure.empty()) return InputEnd::ReadFailed;
    if (got == 0) break;
    std::string_view chunk(buffer, got);
    for (std::size_t newline; (newline = chunk.find('\n')) != std::string_view::npos;) {
      const std::string_view end = chunk.substr(0, newline);
      chunk.remove_prefix(newline + 1);
      // A line that lies whole in the chunk is taken from there.
      if (start.kept.empty()) {
        if (!Take(take, end, false)) return InputEnd::Stopped;
        continue;
      }
      start.Add(end);
      if (!Take(take, start.kept, start.more)) return InputEnd::Stopped;
      start.kept.clear();
      start.more = false;
    }
    start.Add(chunk);
  }
  if (!start.kept.empty() && !Take(take, start.kept, start.more)) return InputEnd::Stopped;
  return InputEnd::Ended;
}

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
    if (got == 0) return 0;
    if (errno != EINTR) {
      failure = ReasonOf(errno);
      return 0;
    }
  }
}

bool WriteFlushedLine(std::FILE *stream, std::string_view line, std::string &failure) {
  errno = 0;
  if (std::fwrite(line.data(), 1, line.size(), stream) == line.size() &&
      std::fputc('\n', stream) != EOF && std::fflush(stream) == 0)
    return true;
  failure = ReasonOf(errno);
  return false;
}

}  // namespace spell
