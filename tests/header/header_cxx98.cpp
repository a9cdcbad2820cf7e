// The public header in a C++98 host, which has no char16_t: it compiles
// with every warning an error, its UTF-16 unit is 16 bits wide, and its
// inline copies, run against the library, give through the UTF-16 exports
// the sentences that the ANSI ones give.
#include "roriravedev.h"
#include "roriravedev.h"  // a second inclusion changes nothing

#include <cstdio>

// A negative array size fails the build.
typedef char utf16_unit_has_16_bits[sizeof(roriravedev_utf16) == 2 ? 1 : -1];

namespace {

const size_t Room = 128;

// Whether the sentence of the amount's text through the UTF-16 decimal
// export is, unit for unit, that of the ANSI one.
bool same_sentences(const char *amount) {
  roriravedev_utf16 wide_amount[Room], wide[Room];
  char narrow[Room];
  size_t k = 0;
  do
    wide_amount[k] = static_cast<roriravedev_utf16>(static_cast<unsigned char>(amount[k]));
  while (amount[k++] != '\0');
  const int length = roriravedev_decimal_words(amount, 2, narrow, Room);
  if (length <= 0 || roriravedev_decimal_words_unicode(wide_amount, 2, wide, Room) != length)
    return false;
  for (int i = 0; i <= length; i++)
    if (wide[i] != static_cast<unsigned char>(narrow[i])) return false;
  return true;
}

}  // namespace

int main() {
  const char *const amounts[] = {"1234.56", "-0.4", "5"};
  int failures = 0;
  if (!roriravedev_version_compatible()) {
    std::fprintf(stderr, "the library does not serve this header\n");
    failures++;
  }
  for (size_t i = 0; i < sizeof amounts / sizeof amounts[0]; i++)
    if (!same_sentences(amounts[i])) {
      std::fprintf(stderr, "%s: the UTF-16 sentence is not the ANSI one\n", amounts[i]);
      failures++;
    }
  return failures != 0;
}
