// The decimal exports given texts longer than 2^32 units, as a 64-bit host
// can pass them: a count of the text's units that wraps at 2^32 would take
// a digit past the places for one inside them. The text costs little
// memory: the same small file of "0" units mapped over and over, one
// mapping after another, between a page that begins the text and one that
// ends it.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "block_text.h"
#include "library_under_test.h"

namespace roriravedev::test {
namespace {

constexpr std::size_t ZerosFileBytes = std::size_t{1} << 20;
// Where a 32-bit count of the fraction's digits would start again at 0.
constexpr std::uint64_t Zeros = std::uint64_t{1} << 32;

// "<start>", Zeros times "0", "<end>" and a terminator, in units of Unit:
// a page that ends with the start, the file mapped Zeros * sizeof(Unit) /
// ZerosFileBytes times, and a page that begins with the end.
template <typename Unit>
class LongText {
  static_assert(Zeros * sizeof(Unit) % ZerosFileBytes == 0, "the zeros fill whole mappings");

 public:
  LongText() {
    page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t zerosBytes = Zeros * sizeof(Unit);
    size_ = page_ + zerosBytes + page_;
    void *region =
        mmap(nullptr, size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (region == MAP_FAILED) return;
    region_ = static_cast<unsigned char *>(region);
    zeros_ = region_ + page_;
    if (mprotect(region_, page_, PROT_READ | PROT_WRITE) != 0 ||
        mprotect(zeros_ + zerosBytes, page_, PROT_READ | PROT_WRITE) != 0)
      return;
    const int file = memfd_create("zeros", 0);
    if (file < 0) return;
    ready_ = FillWithZeros(file) && MapRepeatedly(file, zerosBytes);
    close(file);
  }

  ~LongText() {
    if (region_ != nullptr) munmap(region_, size_);
  }

  LongText(const LongText &) = delete;
  LongText &operator=(const LongText &) = delete;

  bool Ready() const { return ready_; }

  // The text with that start and end; valid until the next call.
  const Unit *Text(const std::string &start, const std::string &end) {
    Unit *first = reinterpret_cast<Unit *>(zeros_) - start.size();
    std::copy(start.begin(), start.end(), first);
    Unit *last = reinterpret_cast<Unit *>(zeros_) + Zeros;
    std::copy(end.begin(), end.end(), last);
    last[end.size()] = Unit(0);
    return first;
  }

 private:
  static bool FillWithZeros(int file) {
    if (ftruncate(file, ZerosFileBytes) != 0) return false;
    void *mapped = mmap(nullptr, ZerosFileBytes, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    if (mapped == MAP_FAILED) return false;
    Unit *units = static_cast<Unit *>(mapped);
    std::fill(units, units + ZerosFileBytes / sizeof(Unit), Unit('0'));
    munmap(mapped, ZerosFileBytes);
    return true;
  }

  bool MapRepeatedly(int file, std::size_t bytes) {
    for (std::size_t offset = 0; offset < bytes; offset += ZerosFileBytes) {
      if (mmap(zeros_ + offset, ZerosFileBytes, PROT_READ, MAP_SHARED | MAP_FIXED, file, 0) ==
          MAP_FAILED)
        return false;
    }
    return true;
  }

  std::size_t page_ = 0, size_ = 0;
  unsigned char *region_ = nullptr, *zeros_ = nullptr;
  bool ready_ = false;
};

struct LongCase {
  const char *start;
  const char *end;
  roriravedev_uint places;
  const char *sentence;  // nullptr: refused, with the invalid-input error
};

// A digit other than 0 past the places after 2^32 zeros is refused, as
// after a thousand; zeros alone past the places are the amount's.
const LongCase LongCases[] = {
    {"1.", "5", 2, nullptr},
    {"0.", "99", 2, nullptr},
    {"-0.", "99", 2, nullptr},
    {"-1.", "", 2, "negative one and xx / 100"},
};

template <typename Unit, typename Export>
void ExpectLongCases(Export call, host::TextWidth width) {
  LongText<Unit> text;
  ASSERT_TRUE(text.Ready()) << "the long text could not be mapped: " << std::strerror(errno);
  for (const LongCase &c : LongCases) {
    SCOPED_TRACE(testing::Message() << c.start << "0... (" << Zeros << " zeros)" << c.end
                                    << " places " << c.places);
    errno = 0;
    const roriravedev_block block = call(text.Text(c.start, c.end), c.places, 0);
    const int error = errno;
    if (c.sentence == nullptr) {
      EXPECT_EQ(TakeCheckedExactBlockText(block, width), "<null>");
      EXPECT_EQ(error, RORIRAVEDEV_ERROR_INVALID);
    } else {
      EXPECT_EQ(TakeCheckedExactBlockText(block, width), c.sentence);
    }
  }
}

TEST(DecimalExports, TextsPast4GUnits) {
  ExpectLongCases<char>(host::Library().decimalNarrow, host::TextWidth::Narrow);
  ExpectLongCases<char16_t>(
      [](const char16_t *text, roriravedev_uint places, roriravedev_uint reserved) {
        return host::Library().decimalWide(reinterpret_cast<const roriravedev_utf16 *>(text),
                                           places, reserved);
      },
      host::TextWidth::Wide);
}

}  // namespace
}  // namespace roriravedev::test
