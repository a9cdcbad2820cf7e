// spell's exit statuses and what each means, stated once: the usage is made
// from this table.
#ifndef RORIRAVEDEV_TOOLS_EXIT_STATUS_H
#define RORIRAVEDEV_TOOLS_EXIT_STATUS_H

namespace spell {

enum ExitStatus : int {
  AllSpelled = 0,
  NoSentence = 1,  // wins over BadInput
  BadInput = 2,
  SetUpFailed = 3,
  CannotReadOrWrite = 4,  // wins over the rest
};

struct ExitStatusMeaning {
  ExitStatus status;
  const char *meaning;
};

// In the order of the statuses.
inline constexpr ExitStatusMeaning ExitStatusMeanings[] = {
    {AllSpelled, "all spelled"},
    {NoSentence, "the library returned no sentence or a faulty one (this wins over 2)"},
    {BadInput, "bad input"},
    {SetUpFailed, "the library could not be loaded"},
    {CannotReadOrWrite,
     "standard input could not be read or the output could not be written (this wins over "
     "the rest)"},
};

}  // namespace spell

#endif
