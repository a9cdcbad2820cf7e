// A stand-in for the library that spells some amounts wrong; every other
// call goes to the real library unchanged. It takes the real one's file
// name beside a copy of prove: on Windows a roriravedev.dll that loads the
// real one from ../bin; natively a libroriravedev.so.1 linked with the real
// one, whose global memory functions a host finds through it.
//
// PROVE_FAULT names the fault. Unset, it spoils six amounts, one for each
// kind of difference that prove must report:
//   wide 0.34, 2 places:               "zero and 33 / 100"
//   wide -0.07, 2 places:              a null handle
//   narrow 0.14, 2 places:             "Zero and 14 / 100"
//   narrow -0.21, 2 places:            the sentence one character short
//   decimal wide "0.55", 2 places:     "zero and 56 / 100"
//   decimal narrow "-0.63", 2 places:  a null handle
// "once" spoils two calls once each, as a fault of the environment might:
// the process's first wide call of 0.34 with 2 places, and its first
// decimal wide call of "0.34" with 2 places, give the sentence of 0.33, the
// amount checked just before it, and every later call is right.
// Otherwise it is one of Faults below: one word or digit of the real
// sentence replaced, in one place, through the double exports, the decimal
// ones or all four; or one rule of the style broken, or one word replaced,
// in the lines of the cheque-line exports (their explanations stay the
// real ones).
#ifdef _WIN32
#include <windows.h>

#include <string>

#include "roriravedev.h"
#define FAULTY_EXPORT extern "C" __declspec(dllexport)
#else
#include <dlfcn.h>

#include "windows_types.h"
#define FAULTY_EXPORT extern "C" __attribute__((visibility("default")))
#endif

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

#ifdef _WIN32
HMODULE RealLibrary() {
  static HMODULE real = [] {
    HMODULE self = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&RealLibrary), &self);
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
    std::wstring file(path, length);
    file = file.substr(0, file.find_last_of(L"\\/") + 1) + L"..\\bin\\roriravedev.dll";
    return LoadLibraryW(file.c_str());
  }();
  return real;
}

template <typename Function>
Function Real(const char *name) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void *>(GetProcAddress(RealLibrary(), name)));
}
#else
// The real library, which this one is linked with, by its SONAME.
void *RealLibrary() {
  static void *const real = dlopen(RORIRAVEDEV_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
  return real;
}

template <typename Function>
Function Real(const char *name) {
  return reinterpret_cast<Function>(dlsym(RealLibrary(), name));
}
#endif

constexpr UINT EveryPlaces = ~UINT{0};

// The exports that a fault lies in: the double and decimal ones (Both),
// one of the two, or the cheque-line ones.
enum class Reader { Both, Double, Decimal, Cheque };

// How a fault of the cheque-line exports breaks the style's rules in the
// lines.
enum class LinesFault {
  None,
  Case,           // with case=upper, first or title, the first capital letter in lower case
  Singular,       // with unit=SINGULAR/PLURAL, the first PLURAL as SINGULAR
  ShortFill,      // with a fill, the first line that ends in it one short
  SplitFraction,  // on several lines, a line break after the "/" of the fraction in figures
  MissingAnd,     // with and=british, " and five" after a scale word without its "and"
};

// In the exports of `reader`, with `places` (or any), the first `from` in
// the sentence (or the lines, for the cheque-line exports; or, with
// `everywhere`, each) becomes `to`, which is no longer; with
// `fewerDecimals`, only for a decimal text of fewer decimals than places.
// A fault of the cheque-line exports without `from` has its `lines`
// instead.
struct Fault {
  const char *name;
  UINT places;
  const char *from;
  const char *to;
  bool everywhere;
  Reader reader = Reader::Both;
  bool fewerDecimals = false;
  LinesFault lines = LinesFault::None;
};

constexpr Fault Faults[] = {
    // A tenths digit 7 spelled 1, with 10 places only.
    {"tenths", 10, " and 7", " and 1", false},
    // The group 617 spelled 616 in the billions.
    {"billions", EveryPlaces, "six hundred seventeen billion", "six hundred sixteen billion",
     false},
    {"forty-seven", EveryPlaces, "forty-seven", "forty-six", true},
    // The leading digit 3 of a fraction of 9 places spelled 8.
    {"leading-digit", 9, " and 3", " and 8", false},
    {"trillions", EveryPlaces, "three hundred eighty-three trillion",
     "three hundred eighty-four trillion", false},
    {"quadrillions", EveryPlaces, "five hundred twelve quadrillion",
     "five hundred eleven quadrillion", false},
    // 999 billion when it ends the whole part, with places.
    {"last-group", EveryPlaces, "nine hundred ninety-nine billion and",
     "nine hundred ninety-one billion and", false},
    // A fraction of 10 places whose last eight digits are 0 ends in 1.
    {"trailing-zeros", 10, "00000000 / 1", "00000001 / 1", false},
    // Only the decimal exports: the group 617 spelled 616 in the
    // decillions, and 999 spelled 991 in the zillions, past any double;
    {"decillions", EveryPlaces, "six hundred seventeen decillion", "six hundred sixteen decillion",
     false, Reader::Decimal},
    {"zillions", EveryPlaces, "nine hundred ninety-nine zillion", "nine hundred ninety-one zillion",
     false, Reader::Decimal},
    // 0.29 read from its text as 28 cents;
    {"text-cents", 2, " and 29 / 100", " and 28 / 100", false, Reader::Decimal},
    // a text of fewer decimals than 4 places padded with a last digit 1.
    {"padding", 4, "0 / 10000", "1 / 10000", false, Reader::Decimal, true},
    // Only the cheque-line exports, one for each kind of key: the case, the
    // units' forms, the fill and the fit of the lines.
    {"cheque-case", EveryPlaces, nullptr, nullptr, false, Reader::Cheque, false, LinesFault::Case},
    {"cheque-singular", EveryPlaces, nullptr, nullptr, false, Reader::Cheque, false,
     LinesFault::Singular},
    {"cheque-short-fill", EveryPlaces, nullptr, nullptr, false, Reader::Cheque, false,
     LinesFault::ShortFill},
    {"cheque-split-fraction", EveryPlaces, nullptr, nullptr, false, Reader::Cheque, false,
     LinesFault::SplitFraction},
    // And of their numbers in other styles: a lakh of 17 spelled 16, and a
    // last group of 5 without its British "and" before it.
    {"cheque-lakh", EveryPlaces, "seventeen lakh", "sixteen lakh", false, Reader::Cheque},
    {"cheque-last-and", EveryPlaces, nullptr, nullptr, false, Reader::Cheque, false,
     LinesFault::MissingAnd},
};

// The text of a block is replaced in place, so no `to` may be longer.
constexpr bool NoneLonger() {
  for (const Fault &fault : Faults)
    if (fault.from != nullptr &&
        std::char_traits<char>::length(fault.to) > std::char_traits<char>::length(fault.from))
      return false;
  return true;
}
static_assert(NoneLonger(), "every fault fits the block it spoils");

// A name that is none of Faults: every call gives a null handle, so that
// a check that names a fault wrongly fails.
const Fault Unknown{nullptr, EveryPlaces, nullptr, nullptr, false};

// The calls spoiled once; it changes no text of the real sentence.
const Fault Once{"once", EveryPlaces, nullptr, nullptr, false};

// How many digits follow the point of an amount text.
template <typename Unit>
UINT Decimals(const Unit *text) {
  while (*text != 0 && *text != '.') ++text;
  UINT count = 0;
  if (*text == '.')
    while (*++text >= '0' && *text <= '9') ++count;
  return count;
}

// The fault that PROVE_FAULT names, or none for the six spoiled amounts.
const Fault *ChosenFault() {
  static const Fault *const chosen = []() -> const Fault * {
    const char *name = std::getenv("PROVE_FAULT");
    if (name == nullptr || *name == 0) return nullptr;
    if (std::strcmp(Once.name, name) == 0) return &Once;
    for (const Fault &fault : Faults)
      if (std::strcmp(fault.name, name) == 0) return &fault;
    return &Unknown;
  }();
  return chosen;
}

// Where `from` first stands in the text from `at` on, or null; with no
// allocation, since every block of a run passes through here.
template <typename Unit>
Unit *Find(Unit *at, const char *from) {
  for (; *at != 0; ++at) {
    std::size_t i = 0;
    while (from[i] != 0 && at[i] == static_cast<unsigned char>(from[i])) ++i;
    if (from[i] == 0) return at;
  }
  return nullptr;
}

// The fault applied to the block's text, which it writes back in place,
// when it lies in the reader and places; `decimals` are those of a decimal
// text.
template <typename Unit>
HGLOBAL Apply(HGLOBAL block, const Fault &fault, Reader reader, UINT places, UINT decimals = 0) {
  if (block == nullptr || &fault == &Once ||
      (fault.places != EveryPlaces && fault.places != places))
    return block;
  if (fault.reader != Reader::Both && fault.reader != reader) return block;
  if (fault.fewerDecimals && (reader != Reader::Decimal || decimals >= places)) return block;
  if (&fault == &Unknown) {
    GlobalFree(block);
    return nullptr;
  }
  Unit *text = static_cast<Unit *>(GlobalLock(block));
  if (text == nullptr) return block;
  const std::size_t fromLength = std::strlen(fault.from), toLength = std::strlen(fault.to);
  for (Unit *at = text; (at = Find(at, fault.from)) != nullptr; at += toLength) {
    for (std::size_t i = 0; i < toLength; ++i) at[i] = static_cast<unsigned char>(fault.to[i]);
    // The rest of the text, and its terminator, moved up to the end of `to`.
    Unit *rest = at + fromLength, *moved = at + toLength;
    if (moved != rest)
      while ((*moved++ = *rest++) != 0) {
      }
    if (!fault.everywhere) break;
  }
  GlobalUnlock(block);
  return block;
}

// Replaces the unit at `at` of the block's text (counted from the end when
// negative) with `unit`.
template <typename Unit>
HGLOBAL Spoil(HGLOBAL block, int at, Unit unit) {
  Unit *text = static_cast<Unit *>(GlobalLock(block));
  if (text == nullptr) return block;
  std::size_t length = 0;
  while (text[length] != 0) ++length;
  text[at >= 0 ? static_cast<std::size_t>(at) : length + at] = unit;
  GlobalUnlock(block);
  return block;
}

// The value of `key` in the style ("" when the style has none), read as
// far as the stand-in needs: items separated by ";", each "key=value".
template <typename Unit>
std::basic_string<Unit> StyleValue(const Unit *style, const char *key) {
  const std::size_t keyLength = std::strlen(key);
  for (const Unit *item = style; item != nullptr && *item != 0;) {
    std::size_t i = 0;
    while (i < keyLength && item[i] == static_cast<unsigned char>(key[i])) ++i;
    const Unit *end = item;
    while (*end != 0 && *end != ';') ++end;
    if (i == keyLength && item[i] == '=') return std::basic_string<Unit>(item + i + 1, end);
    item = *end == 0 ? end : end + 1;
  }
  return {};
}

template <typename Unit>
std::basic_string<Unit> Ascii(const char *text) {
  return std::basic_string<Unit>(text, text + std::strlen(text));
}

// Whether the word is one of the scale words of groups of three or of
// Indian groups.
template <typename Unit>
bool IsScaleWord(const std::basic_string<Unit> &word) {
  for (const char *scale : {"thousand", "million", "billion", "trillion", "quadrillion",
                            "quintillion", "sextillion", "septillion", "octillion", "nonillion",
                            "decillion", "zillion", "lakh", "crore"})
    if (word == Ascii<Unit>(scale)) return true;
  return false;
}

// The lines with the fault's rule broken, or as they are where the style
// does not call for the rule.
template <typename Unit>
std::basic_string<Unit> BrokenLines(std::basic_string<Unit> lines, LinesFault fault,
                                    const Unit *style) {
  using Text = std::basic_string<Unit>;
  const Text breaks = Ascii<Unit>("\r\n");
  switch (fault) {
    case LinesFault::None: break;
    case LinesFault::Case: {
      const Text rule = StyleValue(style, "case");
      if (rule.empty() || rule == Ascii<Unit>("lower")) break;
      for (Unit &unit : lines)
        if (unit >= 'A' && unit <= 'Z') {
          unit = static_cast<Unit>(unit - 'A' + 'a');
          break;
        }
      break;
    }
    case LinesFault::Singular: {
      const Text forms = StyleValue(style, "unit");
      const std::size_t slash = forms.find('/');
      if (slash == Text::npos) break;
      const Text plural = forms.substr(slash + 1);
      const std::size_t at = lines.find(plural);
      if (at != Text::npos) lines.replace(at, plural.size(), forms.substr(0, slash));
      break;
    }
    case LinesFault::ShortFill: {
      const Text fill = StyleValue(style, "fill");
      if (fill.size() != 1) break;
      for (std::size_t start = 0;;) {
        const std::size_t end = std::min(lines.find(breaks, start), lines.size());
        if (end > start && lines[end - 1] == fill[0]) {
          lines.erase(end - 1, 1);
          break;
        }
        if (end == lines.size()) break;
        start = end + breaks.size();
      }
      break;
    }
    case LinesFault::MissingAnd: {
      if (StyleValue(style, "and") != Ascii<Unit>("british")) break;
      // Found in the lines' letters as lower case, whatever the style's
      // case: the first " and five" whose word before is a scale word (the
      // "and" after "hundred" is inside a group; after a unit's form it
      // joins the fraction).
      Text lower = lines;
      for (Unit &unit : lower)
        if (unit >= 'A' && unit <= 'Z') unit = static_cast<Unit>(unit - 'A' + 'a');
      const Text andFive = Ascii<Unit>(" and five");
      for (std::size_t at = lower.find(andFive); at != Text::npos; at = lower.find(andFive, at + 1)) {
        const std::size_t word = lower.find_last_of(Ascii<Unit>(" \n"), at - 1);
        const Text before = lower.substr(word == Text::npos ? 0 : word + 1,
                                         at - (word == Text::npos ? 0 : word + 1));
        if (IsScaleWord(before)) {
          lines.erase(at + 1, 4);
          break;
        }
      }
      break;
    }
    case LinesFault::SplitFraction: {
      const std::size_t over = lines.find(Ascii<Unit>(" / "));
      if (lines.find(breaks) != Text::npos && over != Text::npos)
        lines.replace(over + 2, 1, breaks);
      break;
    }
  }
  return lines;
}

// The block of the cheque-line export's lines, or in its place a new one
// with the fault's rule broken.
template <typename Unit>
HGLOBAL SpoilLines(HGLOBAL block, LinesFault fault, const Unit *style) {
  if (block == nullptr) return block;
  const Unit *text = static_cast<const Unit *>(GlobalLock(block));
  if (text == nullptr) return block;
  const std::basic_string<Unit> lines(text);
  GlobalUnlock(block);
  const std::basic_string<Unit> broken = BrokenLines(lines, fault, style);
  if (broken == lines) return block;
  const std::size_t size = (broken.size() + 1) * sizeof(Unit);
  HGLOBAL spoiled = GlobalAlloc(GMEM_MOVEABLE, size);
  if (spoiled == nullptr) return block;
  std::memcpy(GlobalLock(spoiled), broken.c_str(), size);
  GlobalUnlock(spoiled);
  GlobalFree(block);
  return spoiled;
}

// A cheque-line export's block as the chosen fault leaves it; with
// `explanation`, an explanation export's, which only the unknown fault
// spoils.
template <typename Unit>
HGLOBAL ChequeBlock(HGLOBAL block, UINT places, const Unit *style, bool explanation) {
  const Fault *fault = ChosenFault();
  if (fault == &Unknown) {
    if (block != nullptr) GlobalFree(block);
    return nullptr;
  }
  if (fault == nullptr || explanation || fault->reader != Reader::Cheque) return block;
  if (fault->from != nullptr) return Apply<Unit>(block, *fault, Reader::Cheque, places);
  return SpoilLines(block, fault->lines, style);
}

}  // namespace

FAULTY_EXPORT HGLOBAL WINAPI TranslateNumberToWordsUnicode(double value, UINT places,
                                                           UINT reserved) {
  static const auto real = Real<roriravedev_translate_function>("TranslateNumberToWordsUnicode");
  // The calls of 0.34 with 2 places that this process has made.
  static std::atomic<unsigned> onceCalls{0};
  if (ChosenFault() == &Once && places == 2 && value == 0.34 && onceCalls++ == 0)
    return real(0.33, places, reserved);
  if (const Fault *fault = ChosenFault())
    return Apply<char16_t>(real(value, places, reserved), *fault, Reader::Double, places);
  if (places == 2 && value == -0.07) return nullptr;
  HGLOBAL block = real(value, places, reserved);
  if (places == 2 && value == 0.34) return Spoil<char16_t>(block, -7, u'3');
  return block;
}

FAULTY_EXPORT HGLOBAL WINAPI TranslateNumberToWords(double value, UINT places, UINT reserved) {
  static const auto real = Real<roriravedev_translate_function>("TranslateNumberToWords");
  if (const Fault *fault = ChosenFault())
    return Apply<char>(real(value, places, reserved), *fault, Reader::Double, places);
  HGLOBAL block = real(value, places, reserved);
  if (places == 2 && value == 0.14) return Spoil<char>(block, 0, 'Z');
  if (places == 2 && value == -0.21) return Spoil<char>(block, -1, '\0');
  return block;
}

FAULTY_EXPORT HGLOBAL WINAPI TranslateDecimalToWordsUnicode(const roriravedev_utf16 *amount,
                                                            UINT places, UINT reserved) {
  static const auto real =
      Real<roriravedev_decimal_unicode_function>("TranslateDecimalToWordsUnicode");
  const auto *text = reinterpret_cast<const char16_t *>(amount);
  // The calls of "0.34" with 2 places that this process has made.
  static std::atomic<unsigned> onceCalls{0};
  if (ChosenFault() == &Once && places == 2 && text != nullptr && std::u16string(text) == u"0.34" &&
      onceCalls++ == 0)
    return real(reinterpret_cast<const roriravedev_utf16 *>(u"0.33"), places, reserved);
  if (const Fault *fault = ChosenFault())
    return Apply<char16_t>(real(amount, places, reserved), *fault, Reader::Decimal, places,
                           text != nullptr ? Decimals(text) : 0);
  HGLOBAL block = real(amount, places, reserved);
  if (places == 2 && text != nullptr && std::u16string(text) == u"0.55")
    return Spoil<char16_t>(block, -7, u'6');
  return block;
}

FAULTY_EXPORT HGLOBAL WINAPI TranslateDecimalToWords(const char *amount, UINT places,
                                                     UINT reserved) {
  static const auto real = Real<roriravedev_decimal_function>("TranslateDecimalToWords");
  if (const Fault *fault = ChosenFault())
    return Apply<char>(real(amount, places, reserved), *fault, Reader::Decimal, places,
                       amount != nullptr ? Decimals(amount) : 0);
  if (places == 2 && amount != nullptr && std::strcmp(amount, "-0.63") == 0) return nullptr;
  return real(amount, places, reserved);
}

// The cheque-line exports, as the real library gives them but for a fault
// of their own.
FAULTY_EXPORT HGLOBAL WINAPI TranslateDecimalToChequeLinesUnicode(
    const roriravedev_utf16 *amount, UINT places, const roriravedev_utf16 *style) {
  static const auto real =
      Real<roriravedev_cheque_unicode_function>("TranslateDecimalToChequeLinesUnicode");
  return ChequeBlock(real(amount, places, style), places,
                     reinterpret_cast<const char16_t *>(style), false);
}

FAULTY_EXPORT HGLOBAL WINAPI TranslateDecimalToChequeLines(const char *amount, UINT places,
                                                           const char *style) {
  static const auto real = Real<roriravedev_cheque_function>("TranslateDecimalToChequeLines");
  return ChequeBlock(real(amount, places, style), places, style, false);
}

FAULTY_EXPORT HGLOBAL WINAPI ExplainChequeLinesUnicode(const roriravedev_utf16 *amount,
                                                       UINT places,
                                                       const roriravedev_utf16 *style) {
  static const auto real = Real<roriravedev_cheque_unicode_function>("ExplainChequeLinesUnicode");
  return ChequeBlock(real(amount, places, style), places,
                     reinterpret_cast<const char16_t *>(style), true);
}

FAULTY_EXPORT HGLOBAL WINAPI ExplainChequeLines(const char *amount, UINT places,
                                                const char *style) {
  static const auto real = Real<roriravedev_cheque_function>("ExplainChequeLines");
  return ChequeBlock(real(amount, places, style), places, style, true);
}

// The real library's version, so that a host finds every function it looks
// for here.
FAULTY_EXPORT const char *WINAPI RoriravedevVersion(void) {
  static const auto real = Real<const char *(WINAPI *)(void)>("RoriravedevVersion");
  return real();
}
