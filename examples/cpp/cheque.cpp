// cheque.cpp: prints each amount of the command line in words, with two
// decimal places, as ANSI text and as UTF-16 text: the amount's text as it
// is, through the decimal exports, whose words are read from its own digits,
// or, after --double, the double that it reads, through the double exports.
// An amount that is not a number, or that the library refuses, ends it with
// status 2. The result block is freed whatever happens. The same source
// builds on Windows and on Linux: it uses only the names that roriravedev.h
// gives on both.
//
// examples/cpp/CMakeLists.txt builds it with CMake. Without CMake, with
// pkg-config, from the folder of the unpacked Linux package:
//   export PKG_CONFIG_PATH="$PWD/lib/pkgconfig"
//   c++ examples/cpp/cheque.cpp $(pkg-config --cflags --libs roriravedev) -Wl,-rpath,"$PWD/lib" -o cheque
//   ./cheque 1234.56
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "roriravedev.h"

namespace {

struct GlobalFreeDeleter {
  void operator()(void *block) const { GlobalFree(block); }
};

// Copies the text of a result block and frees the block. A null handle
// means that the library could not allocate the sentence.
template <typename Char>
std::basic_string<Char> TakeText(roriravedev_block block) {
  if (block == nullptr) throw std::bad_alloc();
  std::unique_ptr<void, GlobalFreeDeleter> owner(block);
  const Char *text = static_cast<const Char *>(GlobalLock(block));
  if (text == nullptr) throw std::bad_alloc();
  std::basic_string<Char> copy(text);
  GlobalUnlock(block);
  return copy;
}

// The error value of the last call into the library on this thread.
unsigned long LibraryError() {
#ifdef _WIN32
  return GetLastError();
#else
  return static_cast<unsigned long>(errno);
#endif
}

// The same for a decimal export, whose null handle may also be its refusal
// of the amount: std::invalid_argument, with the error value.
template <typename Char>
std::basic_string<Char> TakeDecimalText(roriravedev_block block) {
  const unsigned long error = LibraryError();
  if (block == nullptr && error == RORIRAVEDEV_ERROR_INVALID)
    throw std::invalid_argument("refused (error " + std::to_string(error) + ")");
  return TakeText<Char>(block);
}

// Reads the whole text as a double, of decimal digits with a sign, a point
// and an exponent, to a value that a double holds. strtod alone takes more,
// and what it takes depends on the C library: glibc's, mingw-w64's and the
// UCRT's read "nan", "inf" and "0x10", msvcrt.dll's none of them; all skip
// leading spaces.
bool ReadDouble(const char *text, double *value) {
  if (text[std::strspn(text, "+-.0123456789eE")] != '\0') return false;
  char *end = nullptr;
  *value = std::strtod(text, &end);
  return end != text && *end == '\0' && std::isfinite(*value);
}

// The library would stop reading at a NUL and spell what came before it.
void RefuseNul(const std::string &amount) {
  if (amount.find('\0') != std::string::npos) throw std::invalid_argument("holds a NUL");
}

}  // namespace

std::basic_string<roriravedev_utf16> AmountInWords(double amount, roriravedev_uint places = 2) {
  return TakeText<roriravedev_utf16>(TranslateNumberToWordsUnicode(amount, places, 0));
}

std::string AmountInWordsAnsi(double amount, roriravedev_uint places = 2) {
  return TakeText<char>(TranslateNumberToWords(amount, places, 0));
}

// An amount as text ("1234.56"), from its own digits.
std::basic_string<roriravedev_utf16> AmountInWords(const std::string &amount,
                                                   roriravedev_uint places = 2) {
  RefuseNul(amount);
  // An amount is ASCII, one unit a character; any other unit is refused.
  const std::basic_string<roriravedev_utf16> text(amount.begin(), amount.end());
  return TakeDecimalText<roriravedev_utf16>(
      TranslateDecimalToWordsUnicode(text.c_str(), places, 0));
}

std::string AmountInWordsAnsi(const std::string &amount, roriravedev_uint places = 2) {
  RefuseNul(amount);
  return TakeDecimalText<char>(TranslateDecimalToWords(amount.c_str(), places, 0));
}

int main(int argc, char **argv) {
  // The library that was loaded must serve this header's calls.
  if (!roriravedev_version_compatible()) {
    std::fprintf(stderr, "cheque: roriravedev %s does not serve a program built for %s\n",
                 RoriravedevVersion(), RORIRAVEDEV_VERSION_STRING);
    return 1;
  }
  const bool asDouble = argc > 1 && std::strcmp(argv[1], "--double") == 0;
  for (int i = asDouble ? 2 : 1; i < argc; ++i) {
    std::string ansi;
    std::basic_string<roriravedev_utf16> wide;
    if (asDouble) {
      double amount = 0;
      if (!ReadDouble(argv[i], &amount)) {
        std::fprintf(stderr, "cheque: not a number: %s\n", argv[i]);
        return 2;
      }
      ansi = AmountInWordsAnsi(amount);
      wide = AmountInWords(amount);
    } else {
      try {
        ansi = AmountInWordsAnsi(argv[i]);
        wide = AmountInWords(argv[i]);
      } catch (const std::invalid_argument &refused) {
        std::fprintf(stderr, "cheque: %s: %s\n", argv[i], refused.what());
        return 2;
      }
    }
    std::puts(ansi.c_str());
    std::puts(std::string(wide.begin(), wide.end()).c_str());  // the sentence is ASCII
  }
  return 0;
}
