// cheque.cpp: prints each amount of the command line in words, with two
// decimal places, as ANSI text and as UTF-16 text. The result block is freed
// whatever happens. The same source builds on Windows and on Linux: it uses
// only the names that roriravedev.h gives on both.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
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

}  // namespace

std::basic_string<roriravedev_utf16> AmountInWords(double amount, roriravedev_uint places = 2) {
  return TakeText<roriravedev_utf16>(TranslateNumberToWordsUnicode(amount, places, 0));
}

std::string AmountInWordsAnsi(double amount, roriravedev_uint places = 2) {
  return TakeText<char>(TranslateNumberToWords(amount, places, 0));
}

int main(int argc, char **argv) {
  for (int i = 1; i < argc; ++i) {
    const double amount = std::strtod(argv[i], nullptr);
    std::puts(AmountInWordsAnsi(amount).c_str());
    const std::basic_string<roriravedev_utf16> wide = AmountInWords(amount);
    std::puts(std::string(wide.begin(), wide.end()).c_str());  // the sentence is ASCII
  }
  return 0;
}
