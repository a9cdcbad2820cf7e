// Checking a chunk of a plan against the shipped library, through its
// exports, reading and freeing every block as a host does.
#ifndef RORIRAVEDEV_PROVE_CHECK_CHUNK_H
#define RORIRAVEDEV_PROVE_CHECK_CHUNK_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "prove_plan.h"

namespace roriravedev::prove {

// The checks made of one amount of a band, by the numbers that a worker
// process reports them with (share_report.h).
enum class Check : unsigned {
  Wide = 0,
  WideNegated = 1,
  Narrow = 2,
  NarrowNegated = 3,
  Amount = 4,
  DecimalWide = 5,
  DecimalWideNegated = 6,
  DecimalNarrow = 7,
  DecimalNarrowNegated = 8,
  ChequeWide = 9,
  ChequeWideNegated = 10,
  ChequeNarrow = 11,
  ChequeNarrowNegated = 12,
  ExplainWide = 13,
  ExplainWideNegated = 14,
  ExplainNarrow = 15,
  ExplainNarrowNegated = 16,
};

// Whether the check is of the amount negated, of an export given the
// amount's text (a decimal, cheque-line or explanation export), and of a
// cheque-line or explanation export, which are given a style too.
bool IsNegated(Check check);
bool IsDecimal(Check check);
bool IsCheque(Check check);

const char *CheckName(Check check);

// A call that differs is made again this many times at once, with the same
// amount and places, to tell a sentence that is always wrong from one that
// was wrong once.
constexpr unsigned Recalls = 3;

struct Difference {
  std::size_t band;
  std::uint64_t item;
  Check check;
  double value;  // as passed to a double export (a decimal one is given the band's text)
  std::uint32_t places;
  std::string expected;
  std::string got;  // the block's text, anything but printable ASCII escaped
  std::uint64_t handle = 0;        // the block's handle as the export returned it
  std::vector<std::string> again;  // what each re-call gave; none for Check::Amount
};

// Orders differences as their amounts stand in the plan.
bool Before(const Difference &a, const Difference &b);

// How many of the re-calls gave the same wrong sentence again.
unsigned Repeats(const Difference &difference);

constexpr std::size_t ReportedDifferences = 10;

// What was checked of a band, and what differs.
struct BandCounts {
  std::uint64_t amounts = 0;
  std::uint64_t calls = 0;
  std::uint64_t amountsDiffering = 0;
  std::uint64_t callsDiffering = 0;
};

// An amount is checked in a call of each reader that takes it (the wide
// double export, the wide decimal one), or on the stride in two of each
// (the narrow exports too), and on the cheque stride in the cheque-line
// and explanation exports of one width (its negation too when it is on
// both strides); it differs when one of its calls does, or, for a random
// draw, when a host's parser makes another double of its text.
// The re-calls of a call that differs are not counted among the calls; a
// call that differs fails the run whatever its re-calls gave.
struct Tally {
  std::uint64_t amounts = 0;
  std::uint64_t calls = 0;
  std::uint64_t amountsDiffering = 0;
  std::uint64_t callsDiffering = 0;
  std::uint64_t callsRepeating = 0;  // of those, the ones that every re-call gave again
  std::vector<BandCounts> byBand;    // may stop short of the last bands
  std::vector<Difference> first;     // the earliest, at most ReportedDifferences
};

// Adds `counts` to those of `band` (and not to the totals).
void AddBandCounts(Tally &tally, std::size_t band, const BandCounts &counts);

void CheckChunk(const Plan &plan, const Chunk &chunk, Tally &tally);

// Adds `part` to `total`, keeping the earliest differences of both.
void Merge(Tally &total, const Tally &part);

}  // namespace roriravedev::prove

#endif
