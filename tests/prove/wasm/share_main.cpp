// The checker of one share of the plan, as a WebAssembly program that a
// Node.js worker runs (prove_worker.mjs) for the native parent
// (../worker_processes_node.cpp): given the options that make the plan and
// "--share INDEX COUNT", it checks that share through the npm package and
// reports it on standard output (../share_report.h).
#include <cstdio>
#include <string>

#include "prove_options.h"
#include "share_report.h"

int main(int argc, char **argv) {
  using namespace roriravedev::prove;
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error) || !options.share) {
    std::fprintf(stderr, "prove worker: %s\n",
                 error.empty() ? "it checks a share: --share INDEX COUNT" : error.c_str());
    return 2;
  }
  return RunShare(MakePlan(options), options.shareIndex, options.shareCount, stdout);
}
