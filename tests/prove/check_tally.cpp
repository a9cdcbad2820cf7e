// What the checks are called and how their tallies add up, which a parent
// that only gathers its workers' reports needs too.
#include <algorithm>

#include "check_chunk.h"

namespace roriravedev::prove {

// A check and its negation share one name, so a report needs IsNegated to tell them apart.
const char *CheckName(Check check) {
  switch (check) {
    case Check::Wide:
    case Check::WideNegated: return "wide export";
    case Check::Narrow:
    case Check::NarrowNegated: return "narrow export";
    case Check::Amount: return "amount as parsed";
    case Check::DecimalWide:
    case Check::DecimalWideNegated: return "decimal wide export";
    case Check::DecimalNarrow:
    case Check::DecimalNarrowNegated: return "decimal narrow export";
    case Check::ChequeWide:
    case Check::ChequeWideNegated: return "cheque-line wide export";
    case Check::ChequeNarrow:
    case Check::ChequeNarrowNegated: return "cheque-line narrow export";
    case Check::ExplainWide:
    case Check::ExplainWideNegated: return "explanation wide export";
    case Check::ExplainNarrow:
    case Check::ExplainNarrowNegated: return "explanation narrow export";
  }
  // Reached only by a number outside the enumeration, as the switch names every enumerator.
  return "?";
}

bool IsNegated(Check check) {
  switch (check) {
    case Check::WideNegated:
    case Check::NarrowNegated:
    case Check::DecimalWideNegated:
    case Check::DecimalNarrowNegated:
    case Check::ChequeWideNegated:
    case Check::ChequeNarrowNegated:
    case Check::ExplainWideNegated:
    case Check::ExplainNarrowNegated: return true;
    // A new negated check must be listed above, or it falls through to here and counts as
    // positive.
    default: return false;
  }
}

// Rests on the numbering: from DecimalWide (5) up, every check passes text, so the cheque-line and
// explanation checks (9 to 16) count too.
bool IsDecimal(Check check) { return check >= Check::DecimalWide; }

bool IsCheque(Check check) { return check >= Check::ChequeWide; }

// A re-call that came right is stored as the expected sentence and so adds nothing; got twice and
// the right sentence once gives 2, short of Recalls.
unsigned Repeats(const Difference &difference) {
  unsigned repeats = 0;
  for (const std::string &text : difference.again) repeats += text == difference.got;
  return repeats;
}

bool Before(const Difference &a, const Difference &b) {
  if (a.band != b.band) return a.band < b.band;
  if (a.item != b.item) return a.item < b.item;
  return a.check < b.check;
}

void AddBandCounts(Tally &tally, std::size_t band, const BandCounts &counts) {
  // Bands skipped over get zero counts: band 4 on an empty vector makes five entries. The resize
  // may move the entries, so it comes before the reference is taken.
  if (tally.byBand.size() <= band) tally.byBand.resize(band + 1);
  BandCounts &sum = tally.byBand[band];
  sum.amounts += counts.amounts;
  sum.calls += counts.calls;
  sum.amountsDiffering += counts.amountsDiffering;
  sum.callsDiffering += counts.callsDiffering;
}

void Merge(Tally &total, const Tally &part) {
  total.amounts += part.amounts;
  total.calls += part.calls;
  total.amountsDiffering += part.amountsDiffering;
  total.callsDiffering += part.callsDiffering;
  total.callsRepeating += part.callsRepeating;
  for (std::size_t band = 0; band < part.byBand.size(); ++band)
    AddBandCounts(total, band, part.byBand[band]);
  total.first.insert(total.first.end(), part.first.begin(), part.first.end());
  // Sorting must come before the cut: with ten differences on each side, the ten kept may come
  // from both.
  std::sort(total.first.begin(), total.first.end(), Before);
  if (total.first.size() > ReportedDifferences) total.first.resize(ReportedDifferences);
}

}  // namespace roriravedev::prove
