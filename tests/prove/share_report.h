// How a worker process tells its parent what it checked: one line at a time
// on its standard output.
//   progress AMOUNTS                 after every chunk, the amounts so far
//   difference BAND ITEM CHECK BITS PLACES HANDLE\tEXPECTED\tGOT[\tAGAIN]...
//                                    one of its earliest differences, with
//                                    what each re-call gave (BITS and
//                                    HANDLE in hexadecimal)
//   band BAND AMOUNTS CALLS AMOUNTS_DIFFERING CALLS_DIFFERING
//                                    what it checked of a band
//   done AMOUNTS CALLS AMOUNTS_DIFFERING CALLS_DIFFERING CALLS_REPEATING
//                                    at the end
// A share is every chunk whose number leaves `index` over when divided by
// the count of shares.
#ifndef RORIRAVEDEV_PROVE_SHARE_REPORT_H
#define RORIRAVEDEV_PROVE_SHARE_REPORT_H

#include <cstdint>
#include <cstdio>
#include <string>

#include "check_chunk.h"
#include "prove_plan.h"

namespace roriravedev::prove {

// Checks one share of the plan and reports it on `out`. Returns 0.
int RunShare(const Plan &plan, unsigned index, unsigned count, std::FILE *out);

// What a parent makes of the lines of one share.
struct ShareReader {
  std::uint64_t amounts = 0;  // so far
  bool done = false;
  Tally tally;
  std::string pending;  // a line not yet ended
};

// Takes in the next piece of the share's output; returns the amounts that
// it added to the share's progress. A line that is not of the protocol is
// passed on to standard error.
std::uint64_t ReadShare(ShareReader &reader, const char *bytes, std::size_t size);

}  // namespace roriravedev::prove

#endif
