#include "decimal_checks.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "block_text.h"
#include "expected_decimal_sentence.h"
#include "shown_text.h"
#include "roriravedev.h"

namespace roriravedev::test {
namespace {

// The caller's errno before each call: neither error value of the exports.
constexpr int HostErrno = 4242;

struct DecimalCall {
  const char *form;     // how the bytes became the text
  std::u16string text;  // its units up to the terminator
  std::uint32_t places;
  std::uint32_t reserved;
};

[[noreturn]] void Fail(const DecimalCall &call, const std::string &what) {
  std::fprintf(stderr, "decimal text (%s) \"%s\" places %u reserved %u: %s\n", call.form,
               Shown(call.text).c_str(), call.places, call.reserved, what.c_str());
  std::abort();
}

// The result of one call, taken with the errno that the call left.
void Check(const DecimalCall &call, host::TextWidth width, roriravedev_block block, int error) {
  std::string expected;
  if (!ExpectedDecimalSentence(call.text, call.places, call.reserved, expected)) {
    if (block != nullptr) Fail(call, "\"" + TakeCheckedExactBlockText(block, width) + "\", not refused");
    if (error != RORIRAVEDEV_ERROR_INVALID)
      Fail(call, "refused with errno " + std::to_string(error) + ", not the invalid-input value");
    return;
  }
  if (block == nullptr) Fail(call, "a null handle (errno " + std::to_string(error) + ")");
  if (error != HostErrno) Fail(call, "errno " + std::to_string(error) + ", not the caller's");
  const std::string sentence = TakeCheckedExactBlockText(block, width);
  if (sentence != expected) Fail(call, "\"" + sentence + "\", not \"" + expected + "\"");
}

// Each export is given its text in an allocation of exactly the text and
// its terminator, so that AddressSanitizer stops a read past the
// terminator.
void CheckNarrow(const DecimalCall &call) {
  std::vector<char> text(call.text.size() + 1, 0);
  for (std::size_t i = 0; i < call.text.size(); ++i) text[i] = static_cast<char>(call.text[i]);
  errno = HostErrno;
  roriravedev_block block = TranslateDecimalToWords(text.data(), call.places, call.reserved);
  Check(call, host::TextWidth::Narrow, block, errno);
}

void CheckWide(const DecimalCall &call) {
  std::vector<char16_t> text(call.text.size() + 1, 0);
  std::copy(call.text.begin(), call.text.end(), text.begin());
  errno = HostErrno;
  roriravedev_block block = TranslateDecimalToWordsUnicode(text.data(), call.places, call.reserved);
  Check(call, host::TextWidth::Wide, block, errno);
}

// The units up to the first zero one.
std::u16string UpToTerminator(const std::u16string &units) {
  return units.substr(0, units.find(u'\0'));
}

}  // namespace

void CheckDecimalExports(const std::uint8_t *bytes, std::size_t size, std::uint32_t places,
                         std::uint32_t reserved) {
  const std::u16string widened(bytes, bytes + size);
  std::u16string pairs;
  for (std::size_t i = 0; i + 1 < size; i += 2)
    pairs += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);

  CheckNarrow({"8-bit", UpToTerminator(widened), places, reserved});
  CheckWide({"bytes widened to UTF-16", UpToTerminator(widened), places, reserved});
  CheckWide({"UTF-16 pairs", UpToTerminator(pairs), places, reserved});
}

}  // namespace roriravedev::test
