/*
 * Rebuilds a share's tally from the bytes its worker wrote. ReadShare joins the pieces into whole
 * lines, and ReadLine tries each line as progress, difference, band and done in turn, storing what
 * it finds in the ShareReader. Progress lines feed the running count that is returned, while the
 * final totals come from the done line.
 */
#include "share_report.h"

#include <cinttypes>
#include <cstring>
#include <vector>

#include "double_bits.h"
#include "tab_fields.h"

namespace roriravedev::prove {

using test::FromBits;

namespace {

bool ReadDifference(const std::string &line, Difference &difference) {
  std::vector<std::string> fields = test::TabFields(line);
  if (fields.size() < 3) return false;
  std::uint64_t band, item, bits, handle;
  unsigned check, places;
  int end = 0;
  // %n adds nothing to sscanf's count, so 6 means that all the numbers were read; comparing `end`
  // with the field's length then rejects trailing text.
  if (std::sscanf(fields[0].c_str(),
                  "difference %" SCNu64 " %" SCNu64 " %u %" SCNx64 " %u %" SCNx64 "%n", &band,
                  &item, &check, &bits, &places, &handle, &end) != 6 ||
      static_cast<std::size_t>(end) != fields[0].size())
    return false;
  // Fields from the fourth on are the re-calls' answers: six fields give three of them.
  difference = Difference{static_cast<std::size_t>(band), item, static_cast<Check>(check),
                          FromBits(bits), places, std::move(fields[1]), std::move(fields[2]),
                          handle, std::vector<std::string>(fields.begin() + 3, fields.end())};
  return true;
}

// One whole line; returns the amounts it added.
std::uint64_t ReadLine(ShareReader &reader, const std::string &line) {
  std::uint64_t amounts, calls, differing;
  Difference difference;
  // The count is cumulative, so 5000 after 3000 returns 2000. A count that goes down is not
  // accepted as progress.
  if (std::sscanf(line.c_str(), "progress %" SCNu64, &amounts) == 1 && amounts >= reader.amounts) {
    const std::uint64_t added = amounts - reader.amounts;
    reader.amounts = amounts;
    return added;
  }
  if (ReadDifference(line, difference)) {
    // Differences past the limit are dropped, yet still count as understood and do not reach
    // standard error.
    if (reader.tally.first.size() < ReportedDifferences)
      reader.tally.first.push_back(std::move(difference));
    return 0;
  }
  std::uint64_t band, callsDiffering, callsRepeating;
  BandCounts counts;
  if (std::sscanf(line.c_str(), "band %" SCNu64 " %" SCNu64 " %" SCNu64 " %" SCNu64 " %" SCNu64,
                  &band, &counts.amounts, &counts.calls, &counts.amountsDiffering,
                  &counts.callsDiffering) == 5) {
    AddBandCounts(reader.tally, static_cast<std::size_t>(band), counts);
    return 0;
  }
  if (std::sscanf(line.c_str(), "done %" SCNu64 " %" SCNu64 " %" SCNu64 " %" SCNu64 " %" SCNu64,
                  &amounts, &calls, &differing, &callsDiffering, &callsRepeating) == 5) {
    reader.tally.amounts = amounts;
    reader.tally.calls = calls;
    reader.tally.amountsDiffering = differing;
    reader.tally.callsDiffering = callsDiffering;
    reader.tally.callsRepeating = callsRepeating;
    reader.done = true;
    return 0;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
  return 0;
}

}  // namespace

std::uint64_t ReadShare(ShareReader &reader, const char *bytes, std::size_t size) {
  std::uint64_t added = 0;
  reader.pending.append(bytes, size);
  std::size_t start = 0;
  for (std::size_t end; (end = reader.pending.find('\n', start)) != std::string::npos;
       start = end + 1) {
    std::string line = reader.pending.substr(start, end - start);
    // A worker on Windows writes its standard output in text mode, which ends lines with CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    added += ReadLine(reader, line);
  }
  // What follows the last line feed waits for the next piece: "progress 30" and then "00\n" are
  // read as 3000.
  reader.pending.erase(0, start);
  return added;
}

}  // namespace roriravedev::prove
