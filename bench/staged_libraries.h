// The bench builds of the DLL that stop after each stage of the wide double
// call (staged_export.cpp), loaded from beside the program as a host loads
// the shipped one, and their one export each.
#ifndef RORIRAVEDEV_BENCH_STAGED_LIBRARIES_H
#define RORIRAVEDEV_BENCH_STAGED_LIBRARIES_H

#include "roriravedev.h"
#include "wide_call_stages.h"

namespace roriravedev::bench {

// Each stage's TranslateNumberToWordsUnicode, in the order of the stages,
// loaded on the first call. When a build cannot be loaded, or lacks the
// export, the reason goes to standard error and the program ends with
// status 2.
const roriravedev_translate_function *StagedExports();

}  // namespace roriravedev::bench

#endif
