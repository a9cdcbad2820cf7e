#include "input_lines.h"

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

}  // namespace spell
