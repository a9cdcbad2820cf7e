// Memory that ends where a page that cannot be read begins: a read past its
// end faults at once, so a test can show that a call reads a host's text no
// further than it should.
#ifndef RORIRAVEDEV_TESTS_GUARDED_PAGE_H
#define RORIRAVEDEV_TESTS_GUARDED_PAGE_H

#include <algorithm>
#include <cstddef>
#include <string>

namespace roriravedev::test {

// The end of one readable, writable page, the same for the whole program;
// the page after it is never readable. Ends the program when the system
// gives no such pages.
unsigned char *GuardedPageEnd();

// The units copied to the end of that page, so that the last of them is the
// last readable unit; the copy's start. At most a page of them.
template <typename Unit>
const Unit *BeforeUnreadablePage(const std::basic_string<Unit> &units) {
  Unit *start = reinterpret_cast<Unit *>(GuardedPageEnd()) - units.size();
  std::copy(units.begin(), units.end(), start);
  return start;
}

}  // namespace roriravedev::test

#endif
