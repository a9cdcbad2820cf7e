// prove: every amount of a plan through the shipped library's exports, as
// a double and as decimal text, against a plain integer speller (amounts
// k / 10^p), a plain speller of digit strings (whole parts of 16 to 39
// digits) and the transcription of the double arithmetic (the edges of the
// engine's shortcuts), and a share of them through the cheque-line and
// explanation exports against a plain maker of the lines. Prints one line
// at the end, the first differences under it, and exits 0 only when none
// differ.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#define RORIRAVEDEV_ISATTY _isatty
#else
#include <unistd.h>
#define RORIRAVEDEV_ISATTY isatty
#endif

#include "library_file.h"
#include "prove_options.h"
#include "run_summary.h"
#include "workers.h"

namespace roriravedev::prove {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Redraws the progress line a few times a second until `finished`, then
// wipes it.
void ShowProgress(const std::atomic<std::uint64_t> &done, std::uint64_t total,
                  const std::atomic<bool> &finished, Clock::time_point start) {
  std::size_t shown = 0;
  while (!finished) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    std::string line = ProgressLine(done, total, SecondsSince(start));
    const std::size_t length = line.size();
    if (length < shown) line.append(shown - length, ' ');
    std::fprintf(stderr, "\r%s", line.c_str());
    std::fflush(stderr);
    shown = length;
  }
  std::fprintf(stderr, "\r%s\r", std::string(shown, ' ').c_str());
  std::fflush(stderr);
}

int Run(int argc, char **argv) {
#ifdef _WIN32
  // Lines end in a line feed alone, as natively.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "prove: %s\n%s", error.c_str(), Usage);
    return 2;
  }
  if (options.help) {
    std::fputs(Usage, stdout);
    return 0;
  }
  if (options.jobs == 0) options.jobs = std::max(1u, std::thread::hardware_concurrency());
  const Plan plan = MakePlan(options);
  if (options.share) return CheckShare(plan, options.shareIndex, options.shareCount);

  const bool progress =
      options.progress == 1 || (options.progress == -1 && RORIRAVEDEV_ISATTY(2));
  const Clock::time_point start = Clock::now();
  std::atomic<std::uint64_t> done{0};
  std::atomic<bool> finished{false};
  std::thread progressLine;
  if (progress)
    progressLine = std::thread(ShowProgress, std::cref(done), plan.amounts, std::cref(finished),
                               start);
  Tally tally;
  const bool ran = RunWorkers(plan, options.jobs, ShareArguments(options), done, tally);
  finished = true;
  if (progressLine.joinable()) progressLine.join();

  const RunFacts facts{BuildName(), LibraryFile(), options.jobs, WorkerKind, SecondsSince(start)};
  PrintSummary(stdout, plan, tally, facts);
  if (!options.json.empty() && !WriteJsonSummary(options.json, plan, tally, facts))
    std::fprintf(stderr, "prove: cannot write %s\n", options.json.c_str());
  if (!ran) return 3;
  if (tally.amounts != plan.amounts) {
    std::fprintf(stderr, "prove: %llu amounts planned, %llu checked\n",
                 static_cast<unsigned long long>(plan.amounts),
                 static_cast<unsigned long long>(tally.amounts));
    return 3;
  }
  return tally.amountsDiffering == 0 ? 0 : 1;
}

}  // namespace
}  // namespace roriravedev::prove

int main(int argc, char **argv) { return roriravedev::prove::Run(argc, argv); }
