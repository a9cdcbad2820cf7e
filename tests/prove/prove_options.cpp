/*
 * Turns the command line of the prove program into an Options record, chooses the plan that record
 * asks for, and writes the record back as arguments for worker processes. ParseOptions fills the
 * record, MakePlan reads its mode, range, cut and seed, and ShareArguments spells those same
 * fields out again. An option that changes the plan therefore has to be known to all three, or a
 * worker would build a different plan from its parent.
 */
#include "prove_options.h"

#include <cerrno>
#include <cstdlib>

namespace roriravedev::prove {

// Printed after the error message on a bad command line, and alone on standard output for --help.
// The amounts quoted here repeat numbers held in FullPlan, QuickPlan and MakePlan, so a change
// there has to be copied by hand.
const char *const Usage =
    "usage: prove [--quick | --range PLACES FROM TO] [--cut N] [--seed N] [--jobs N]\n"
    "             [--json FILE] [--progress | --no-progress]\n"
    "Checks the library's sentences against a plain integer speller, a plain\n"
    "speller of digit strings and a transcription of the double arithmetic,\n"
    "through its exports: each amount as a double and as decimal text, and\n"
    "a share of the texts through the cheque-line exports with a style,\n"
    "against a plain maker of the lines.\n"
    "  (none)       the whole proof: every cent below 10^10, every k below 10^8\n"
    "               for 0, 1 and 3 to 10 places; every fraction of 1 to 10\n"
    "               places, the whole part drawn; each value of each group from\n"
    "               the thousands up 10^5 times below 2^53 and among the whole\n"
    "               doubles below 2^62, the other groups drawn; every amount\n"
    "               with one non-zero group; every k below 10^7 and 10^7 k\n"
    "               drawn of p decimals with more places than p; the shortcut\n"
    "               edges; whole parts of 16 to 39 digits, each value of each\n"
    "               group 10^4 times, every one with one non-zero group, 10^7\n"
    "               drawn; through the cheque-line exports, each value of each\n"
    "               group of three (British \"and\") and of each position of\n"
    "               Indian groups 100 times\n"
    "  --quick      every cent below 10^7, every k below 10^6 for the other\n"
    "               places, 10^6 random cents, 10^5 fractions on a stride for\n"
    "               each count of places, each group value 100 times, every\n"
    "               amount with one non-zero group, 10^4 k of each count of\n"
    "               decimals with more places and 10^4 drawn, the edges cut by\n"
    "               100; of the whole parts of 16 to 39 digits, each group\n"
    "               value 100 times, every one with one non-zero group, 10^4\n"
    "               drawn; those of the cheque-line exports' groups 10 times\n"
    "  --range      every k from FROM to TO - 1 with PLACES places\n"
    "  --cut N      every range divided by N (by default on Windows and through\n"
    "               the npm package, the cents by 10 and the other ranges by\n"
    "               100, and the npm package's quick slice by 10)\n"
    "  --seed N     the seed of what is drawn\n"
    "  --jobs N     workers (default: one per core)\n"
    "  --json FILE  where the summary goes as JSON\n"
    "Exit status: 0 when no amount differs, 1 when one does, 2 for a bad\n"
    "command line, 3 when a worker could not run.\n";

namespace {

// Below 2^51 the double arithmetic of the split gives the exact decimal
// reading that the integer speller writes.
constexpr std::uint64_t ExactBelow = std::uint64_t{1} << 51;

bool ReadNumber(const char *text, std::uint64_t &number) {
  // The first character must be a digit because strtoull itself would skip leading spaces and
  // accept a sign, turning "-1" into a huge value.
  if (text == nullptr || *text < '0' || *text > '9') return false;
  char *end = nullptr;
  // A successful strtoull leaves errno alone, so an old error would otherwise pass for an
  // overflow.
  errno = 0;
  const unsigned long long value = std::strtoull(text, &end, 10);
  // errno catches values beyond 64 bits, and the end check refuses trailing text such as "12x". On
  // failure `number` keeps its old value.
  if (errno != 0 || *end != 0) return false;
  number = value;
  return true;
}

}  // namespace

// Reads from left to right, so a repeated option takes its last value. On failure `options` may
// already hold the earlier options.
bool ParseOptions(int argc, char **argv, Options &options, std::string &error) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // The option's i-th value as a number.
    auto number = [&](int n, std::uint64_t &value) {
      if (i + n < argc && ReadNumber(argv[i + n], value)) return true;
      error = option + " needs a whole number";
      return false;
    };
    std::uint64_t a = 0, b = 0, c = 0;
    if (option == "--quick") {
      options.mode = Mode::Quick;
    } else if (option == "--range") {
      if (!number(1, a) || !number(2, b) || !number(3, c)) return false;
      // All three values are checked before any is stored, and PLACES before it is narrowed to 32
      // bits. TO may equal 2^51 because the last k is TO - 1.
      if (a > 10 || b >= c || c > ExactBelow) {
        error = "--range needs PLACES from 0 to 10 and FROM below TO, TO at most 2^51";
        return false;
      }
      options.mode = Mode::Range;
      options.places = static_cast<std::uint32_t>(a);
      options.from = b;
      options.to = c;
      // Skips the three values, while the loop steps past the option itself: with --range at 1, i
      // becomes 4 and the next option is read at 5.
      i += 3;
    } else if (option == "--cut") {
      if (!number(1, a)) return false;
      // Zero is refused because it marks "no cut given" in Options, and the plans divide by the
      // cut.
      if (a == 0) { error = "--cut needs a count above 0"; return false; }
      options.cut = a;
      i += 1;
    } else if (option == "--seed") {
      if (!number(1, options.seed)) return false;
      i += 1;
    } else if (option == "--jobs") {
      if (!number(1, a)) return false;
      if (a == 0 || a > 1024) { error = "--jobs needs a count from 1 to 1024"; return false; }
      options.jobs = static_cast<unsigned>(a);
      i += 1;
    } else if (option == "--json") {
      if (i + 1 >= argc) { error = "--json needs a file"; return false; }
      options.json = argv[++i];
    } else if (option == "--progress") {
      options.progress = 1;
    } else if (option == "--no-progress") {
      options.progress = 0;
    } else if (option == "--share") {
      if (!number(1, a) || !number(2, b)) return false;
      // INDEX counts from 0, so a COUNT of 4 allows 0 to 3.
      if (b == 0 || a >= b) { error = "--share needs INDEX below COUNT"; return false; }
      options.share = true;
      options.shareIndex = static_cast<unsigned>(a);
      options.shareCount = static_cast<unsigned>(b);
      i += 2;
    } else if (option == "--help") {
      // Parsing goes on, so a bad option after --help is still an error.
      options.help = true;
    } else {
      error = "unknown option " + option;
      return false;
    }
  }
  return true;
}

Plan MakePlan(const Options &options) {
  switch (options.mode) {
    case Mode::Quick:
#ifdef RORIRAVEDEV_PROVE_WASM
      // Through the npm package the quick slice is cut by 10, so that it
      // stays cheap on two cores.
      return QuickPlan(options.cut != 0 ? options.cut : 10, options.seed);
#else
      return QuickPlan(options.cut != 0 ? options.cut : 1, options.seed);
#endif
    case Mode::Range: return RangePlan(options.places, options.from, options.to);
    case Mode::Full: break;
  }
  constexpr std::uint64_t EveryCent = 10'000'000'000;
  // FullPlan takes the limit of the cents as given and divides only the other ranges, so the cents
  // are cut here: --cut 1000 gives cents below 10^7 and other k below 10^5. An explicit --cut 1
  // asks for the whole proof on builds whose default is smaller.
  if (options.cut != 0) return FullPlan(EveryCent / options.cut, options.cut, options.seed);
#if defined(_WIN32) || defined(RORIRAVEDEV_PROVE_WASM)
  // Under Wine a call costs some six times as much, and through the npm
  // package under Node.js some ten times: every cent below 10^9, the other
  // ranges cut by 100.
  return FullPlan(EveryCent / 10, 100, options.seed);
#else
  return FullPlan(EveryCent, 1, options.seed);
#endif
}

// Full mode adds no argument, being the default. Jobs, progress and the JSON file are left out
// since they do not alter the plan.
std::vector<std::string> ShareArguments(const Options &options) {
  std::vector<std::string> arguments;
  if (options.mode == Mode::Quick) arguments.push_back("--quick");
  if (options.mode == Mode::Range)
    arguments.insert(arguments.end(), {"--range", std::to_string(options.places),
                                       std::to_string(options.from), std::to_string(options.to)});
  // A cut of 0 is not passed on, since ParseOptions would refuse it; the worker then falls back on
  // its build's default.
  if (options.cut != 0) arguments.insert(arguments.end(), {"--cut", std::to_string(options.cut)});
  arguments.insert(arguments.end(), {"--seed", std::to_string(options.seed)});
  return arguments;
}

}  // namespace roriravedev::prove
