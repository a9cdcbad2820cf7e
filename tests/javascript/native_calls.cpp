// The native library's answers to calls that the JavaScript package's tests
// draw, so that the package's can be held to them: one call per line of
// standard input, one answer per line of standard output.
//
//   call:   D <TAB> places <TAB> amount             the decimal wide export
//           N <TAB> places <TAB> 16 hex digits      the double wide export, of those bits
//           C <TAB> places <TAB> amount <TAB> style the cheque-line wide export
//   answer: OK <TAB> text                           the block's text (lines joined by CR LF)
//           REFUSED <TAB> kind <TAB> explanation    amount, style or fit, by the error
//                                                   value, and ExplainChequeLinesUnicode's
//                                                   text (of the null style for D)
//
// Texts are UTF-16, written as printable ASCII but for "\", every other unit
// as \uXXXX; so a tab or a line break is never a text's. places is decimal,
// read as a 32-bit unsigned count. The library is the one beside the program,
// reached as every host of this tree reaches it (host_support/library.h).
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "library.h"
#include "tab_fields.h"

namespace {

using roriravedev::host::Library;
using roriravedev::host::LibraryFunctions;

std::u16string Unescaped(const std::string &text) {
  std::u16string units;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 5 < text.size() && text[i + 1] == 'u') {
      units.push_back(static_cast<char16_t>(std::strtoul(text.substr(i + 2, 4).c_str(), nullptr, 16)));
      i += 5;
    } else {
      units.push_back(static_cast<char16_t>(static_cast<unsigned char>(text[i])));
    }
  }
  return units;
}

std::string Escaped(const char16_t *units) {
  std::string text;
  char hex[8];
  for (; *units != 0; ++units) {
    if (*units >= 0x20 && *units < 0x7F && *units != '\\') {
      text.push_back(static_cast<char>(*units));
    } else {
      std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(*units));
      text += hex;
    }
  }
  return text;
}

// The block's text, escaped; the block is freed.
std::string TakeText(const LibraryFunctions &library, roriravedev_block block) {
  const auto *units = static_cast<const char16_t *>(library.lock(block));
  std::string text = units == nullptr ? "(unlockable)" : Escaped(units);
  if (units != nullptr) library.unlock(block);
  library.free(block);
  return text;
}

const char *KindOf(int error) {
  switch (error) {
    case RORIRAVEDEV_ERROR_INVALID: return "amount";
    case RORIRAVEDEV_ERROR_STYLE: return "style";
    case RORIRAVEDEV_ERROR_NO_FIT: return "fit";
  }
  return "memory";
}

std::string Answer(const LibraryFunctions &library, const std::vector<std::string> &call) {
  const auto places = static_cast<roriravedev_uint>(std::strtoul(call[1].c_str(), nullptr, 10));
  if (call[0] == "N") {
    const std::uint64_t bits = std::strtoull(call[2].c_str(), nullptr, 16);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return "OK\t" + TakeText(library, library.wide(value, places, 0));
  }
  const std::u16string amount = Unescaped(call[2]);
  const auto *amountUnits = reinterpret_cast<const roriravedev_utf16 *>(amount.c_str());
  std::u16string style;
  const roriravedev_utf16 *styleUnits = nullptr;
  roriravedev_block block;
  errno = 0;
  if (call[0] == "C") {
    style = Unescaped(call[3]);
    styleUnits = reinterpret_cast<const roriravedev_utf16 *>(style.c_str());
    block = library.chequeWide(amountUnits, places, styleUnits);
  } else {
    block = library.decimalWide(amountUnits, places, 0);
  }
  if (block != nullptr) return "OK\t" + TakeText(library, block);
  const char *kind = KindOf(errno);
  return std::string("REFUSED\t") + kind + "\t" +
         TakeText(library, library.explainWide(amountUnits, places, styleUnits));
}

}  // namespace

int main() {
  const LibraryFunctions &library = Library();
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    const std::vector<std::string> call = roriravedev::test::TabFields(line);
    if (call.size() != (call[0] == "C" ? 4u : 3u) || (call[0] != "D" && call[0] != "N" && call[0] != "C")) {
      std::cerr << "native_calls: not a call: " << line << "\n";
      return 2;
    }
    std::cout << Answer(library, call) << "\n";
  }
  return 0;
}
