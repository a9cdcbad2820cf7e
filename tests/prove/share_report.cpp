/*
 * Checks one share of the plan's chunks and writes the result as lines that ReadShare parses. The
 * done line comes last, so a reader that has seen it has the whole share.
 */
#include "share_report.h"

#include <cinttypes>

#include "double_bits.h"

namespace roriravedev::prove {

using test::Bits;

int RunShare(const Plan &plan, unsigned index, unsigned count, std::FILE *out) {
  Tally tally;
  // With index 1 and count 4 this takes chunks 1, 5, 9 and so on. The count must be above 0, or
  // the loop would not advance.
  for (std::size_t c = index; c < plan.chunks.size(); c += count) {
    CheckChunk(plan, plan.chunks[c], tally);
    std::fprintf(out, "progress %" PRIu64 "\n", tally.amounts);
    // Output to a pipe is normally buffered in full, so without the flush progress would arrive
    // late and in bursts.
    std::fflush(out);
  }
  for (const Difference &d : tally.first) {
    std::fprintf(out, "difference %" PRIu64 " %" PRIu64 " %u %" PRIx64 " %u %" PRIx64 "\t%s\t%s",
                 static_cast<std::uint64_t>(d.band), d.item, static_cast<unsigned>(d.check),
                 Bits(d.value), static_cast<unsigned>(d.places), d.handle, d.expected.c_str(),
                 d.got.c_str());
    for (const std::string &again : d.again) std::fprintf(out, "\t%s", again.c_str());
    std::fprintf(out, "\n");
  }
  for (std::size_t band = 0; band < tally.byBand.size(); ++band) {
    const BandCounts &counts = tally.byBand[band];
    if (counts.amounts != 0)
      std::fprintf(out, "band %" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRIu64 "\n",
                   static_cast<std::uint64_t>(band), counts.amounts, counts.calls,
                   counts.amountsDiffering, counts.callsDiffering);
  }
  std::fprintf(out, "done %" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRIu64 "\n",
               tally.amounts, tally.calls, tally.amountsDiffering, tally.callsDiffering,
               tally.callsRepeating);
  std::fflush(out);
  return 0;
}

}  // namespace roriravedev::prove
