/*
 * Turns an environment variable into a factor for loop counts, read again on each call; a
 * malformed value ends the program.
 */
#include "test_size.h"

#include <cstdio>
#include <cstdlib>

namespace roriravedev::test {

double TestScale() {
  const char *text = std::getenv("RORIRAVEDEV_TEST_SCALE");
  if (text == nullptr || *text == '\0') return 1.0;
  char *end = nullptr;
  const double scale = std::strtod(text, &end);
  // Written as a negation so that NaN, which strtod accepts, is refused too.
  if (*end != '\0' || !(scale >= 0 && scale <= 1)) {
    std::fprintf(stderr, "RORIRAVEDEV_TEST_SCALE must be a number from 0 to 1, not \"%s\"\n",
                 text);
    std::exit(2);
  }
  return scale;
}

std::size_t Scaled(std::size_t full) {
  // The cast truncates: 5 at scale 0.5 gives 2.
  const auto scaled = static_cast<std::size_t>(static_cast<double>(full) * TestScale());
  return scaled > 0 ? scaled : 1;
}

}  // namespace roriravedev::test
