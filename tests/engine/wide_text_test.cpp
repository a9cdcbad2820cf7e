#include <gtest/gtest.h>

#include <cstddef>

#include "wide_text.h"

namespace roriravedev {
namespace {

// Every length that a word, a group or the phrase can have, and more: the
// units arrive in order and nothing before or after them is touched.
TEST(CopyUnits, WritesExactlyTheUnits) {
  char16_t source[80];
  for (std::size_t i = 0; i < 80; ++i) source[i] = static_cast<char16_t>(u'A' + i);
  for (std::size_t offset : {0u, 1u, 3u}) {
    for (std::size_t count = 0; count <= 70; ++count) {
      char16_t out[80];
      for (char16_t &unit : out) unit = u'#';
      char16_t *end = AppendUnits(out + offset, source + 1, count);
      ASSERT_EQ(end, out + offset + count);
      for (std::size_t i = 0; i < 80; ++i) {
        const bool copied = i >= offset && i < offset + count;
        ASSERT_EQ(out[i], copied ? source[1 + i - offset] : u'#')
            << "count " << count << " offset " << offset << " unit " << i;
      }
    }
  }
}

}  // namespace
}  // namespace roriravedev
