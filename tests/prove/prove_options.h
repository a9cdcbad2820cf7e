// The command line of the prove program.
#ifndef RORIRAVEDEV_PROVE_PROVE_OPTIONS_H
#define RORIRAVEDEV_PROVE_PROVE_OPTIONS_H

#include <cstdint>
#include <string>
#include <vector>

#include "prove_plan.h"

namespace roriravedev::prove {

extern const char *const Usage;

enum class Mode { Full, Quick, Range };

struct Options {
  Mode mode = Mode::Full;
  std::uint32_t places = 2;            // --range
  std::uint64_t from = 0, to = 0;      // --range
  std::uint64_t cut = 0;               // 0: the build's own
  std::uint64_t seed = 20261222;
  unsigned jobs = 0;                   // 0: one per core (prove_main.cpp)
  std::string json;
  int progress = -1;                   // -1: when standard error is a terminal
  bool share = false;
  unsigned shareIndex = 0, shareCount = 1;
  bool help = false;
};

// False, with a message in `error`, when the command line is not one.
bool ParseOptions(int argc, char **argv, Options &options, std::string &error);

Plan MakePlan(const Options &options);

// The options that make the same plan in a worker process.
std::vector<std::string> ShareArguments(const Options &options);

}  // namespace roriravedev::prove

#endif
