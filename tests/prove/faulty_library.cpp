// A stand-in for the library that spells some amounts wrong; every other
// call goes to the real library unchanged. Natively it is preloaded in
// front of libroriravedev.so; on Windows it is a roriravedev.dll of its own,
// beside a copy of prove.exe, that loads the real one from ../bin.
//
// PROVE_FAULT names the fault. Unset, it spoils four amounts, one for each
// kind of difference that prove must report:
//   wide 0.34, 2 places:     "zero and 33 / 100"
//   wide -0.07, 2 places:    a null handle
//   narrow 0.14, 2 places:   "Zero and 14 / 100"
//   narrow -0.21, 2 places:  the sentence one character short
// "once" spoils one call only, as a fault of the environment might: the
// process's first wide call of 0.34 with 2 places gives the sentence of
// 0.33, the amount checked just before it, and every later call is right.
// Otherwise it is one of Faults below: one word or digit of the real
// sentence replaced, in one place, through both exports.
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

roriravedev_translate_function Real(const char *name) {
  return reinterpret_cast<roriravedev_translate_function>(
      reinterpret_cast<void *>(GetProcAddress(RealLibrary(), name)));
}
#else
roriravedev_translate_function Real(const char *name) {
  return reinterpret_cast<roriravedev_translate_function>(dlsym(RTLD_NEXT, name));
}
#endif

constexpr UINT EveryPlaces = ~UINT{0};

// With `places` (or any), the first `from` in the sentence (or, with
// `everywhere`, each) becomes `to`, which is no longer.
struct Fault {
  const char *name;
  UINT places;
  const char *from;
  const char *to;
  bool everywhere;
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
};

// The text of a block is replaced in place, so no `to` may be longer.
constexpr bool NoneLonger() {
  for (const Fault &fault : Faults)
    if (std::char_traits<char>::length(fault.to) > std::char_traits<char>::length(fault.from))
      return false;
  return true;
}
static_assert(NoneLonger(), "every fault fits the block it spoils");

// A name that is none of Faults: every call gives a null handle, so that
// a check that names a fault wrongly fails.
const Fault Unknown{nullptr, EveryPlaces, nullptr, nullptr, false};

// The one call spoiled once; it changes no text of the real sentence.
const Fault Once{"once", EveryPlaces, nullptr, nullptr, false};

// The fault that PROVE_FAULT names, or none for the four spoiled amounts.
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

template <typename Unit>
std::basic_string<Unit> Units(const char *text) {
  return std::basic_string<Unit>(text, text + std::strlen(text));
}

// The fault applied to the block's text, which it writes back in place.
template <typename Unit>
HGLOBAL Apply(HGLOBAL block, const Fault &fault, UINT places) {
  if (block == nullptr || &fault == &Once ||
      (fault.places != EveryPlaces && fault.places != places))
    return block;
  if (&fault == &Unknown) {
    GlobalFree(block);
    return nullptr;
  }
  Unit *text = static_cast<Unit *>(GlobalLock(block));
  if (text == nullptr) return block;
  std::basic_string<Unit> sentence(text);
  const std::basic_string<Unit> from = Units<Unit>(fault.from), to = Units<Unit>(fault.to);
  for (std::size_t at = 0; (at = sentence.find(from, at)) != sentence.npos; at += to.size()) {
    sentence.replace(at, from.size(), to);
    if (!fault.everywhere) break;
  }
  std::memcpy(text, sentence.c_str(), (sentence.size() + 1) * sizeof(Unit));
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

}  // namespace

FAULTY_EXPORT HGLOBAL WINAPI TranslateNumberToWordsUnicode(double value, UINT places,
                                                           UINT reserved) {
  static const roriravedev_translate_function real = Real("TranslateNumberToWordsUnicode");
  // The calls of 0.34 with 2 places that this process has made.
  static std::atomic<unsigned> onceCalls{0};
  if (ChosenFault() == &Once && places == 2 && value == 0.34 && onceCalls++ == 0)
    return real(0.33, places, reserved);
  if (const Fault *fault = ChosenFault())
    return Apply<char16_t>(real(value, places, reserved), *fault, places);
  if (places == 2 && value == -0.07) return nullptr;
  HGLOBAL block = real(value, places, reserved);
  if (places == 2 && value == 0.34) return Spoil<char16_t>(block, -7, u'3');
  return block;
}

FAULTY_EXPORT HGLOBAL WINAPI TranslateNumberToWords(double value, UINT places, UINT reserved) {
  static const roriravedev_translate_function real = Real("TranslateNumberToWords");
  if (const Fault *fault = ChosenFault())
    return Apply<char>(real(value, places, reserved), *fault, places);
  HGLOBAL block = real(value, places, reserved);
  if (places == 2 && value == 0.14) return Spoil<char>(block, 0, 'Z');
  if (places == 2 && value == -0.21) return Spoil<char>(block, -1, '\0');
  return block;
}
