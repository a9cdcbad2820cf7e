#include "plain_cheque_lines.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

#include "plain_speller.h"

namespace roriravedev::test {
namespace {

using Units = std::u16string;
using host::TextWidth;

constexpr std::uint32_t MostPlaces = 10;
constexpr std::size_t MostKeyUnits = 16;
constexpr std::size_t MostFormCharacters = 40;
constexpr std::size_t MostLines = 8;
constexpr unsigned MostLineWidth = 1000;

Units Ascii(const std::string &text) { return Units(text.begin(), text.end()); }

// Whether the units are the ASCII text.
bool Is(const Units &units, const char *ascii) {
  const std::size_t length = std::strlen(ascii);
  if (units.size() != length) return false;
  for (std::size_t i = 0; i < length; ++i)
    if (units[i] != static_cast<unsigned char>(ascii[i])) return false;
  return true;
}

Units Number(std::size_t n) { return Ascii(std::to_string(n)); }

// "1 place", "3 decimals"
Units Counted(std::size_t n, const char *what) {
  return Number(n) + u' ' + Ascii(what) + (n == 1 ? u"" : u"s");
}

// The characters of a text: one for each unit of 8-bit text; in UTF-16 one
// for each code point, a surrogate pair counting one. A lone surrogate is
// kept as its own unit, a value that no pair gives.
std::u32string Characters(TextWidth width, const Units &text) {
  std::u32string characters;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (width == TextWidth::Wide && unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() &&
        text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      characters += static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      characters += unit;
    }
  }
  return characters;
}

std::size_t Length(TextWidth width, const Units &text) { return Characters(width, text).size(); }

bool IsLoneSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

bool IsControl(TextWidth width, char32_t c) {
  return c < 0x20 || c == 0x7F || (width == TextWidth::Wide && c >= 0x80 && c <= 0x9F);
}

// ---- The amount -------------------------------------------------------

struct Amount {
  std::string whole;     // its digits before the point, leading zeros kept
  std::string fraction;  // the places digits after it, padded with zeros
};

// Why the amount is refused ("" when it is not), read as the header gives
// the decimal grammar: the text is read from its first unit, and the first
// unit at which it can no longer be an amount for the places tells why;
// places above 10 and the sign are told only of a text that is otherwise
// an amount.
std::string AmountFault(const char16_t *text, std::uint32_t places, Amount &amount) {
  if (text == nullptr) return "none given";
  std::size_t i = 0;
  const bool negative = text[0] == u'-';
  if (text[0] == u'+' || text[0] == u'-') i = 1;
  const bool placesTaken = places <= MostPlaces;
  bool point = false;
  std::size_t digits = 0, significant = 0, decimals = 0;
  for (; text[i] != 0; ++i) {
    const char16_t unit = text[i];
    if (unit == u'.' && !point) {
      point = true;
      continue;
    }
    if (unit < u'0' || unit > u'9') return "not an amount";
    ++digits;
    if (!point) {
      if ((significant > 0 || unit != u'0') && ++significant > PlainMaxWholeDigits)
        return "more than " + std::to_string(PlainMaxWholeDigits) + " digits";
      amount.whole += static_cast<char>(unit);
    } else if (placesTaken && ++decimals > places) {
      if (unit != u'0') {
        const Units told = Counted(decimals, "decimal") + u" for " + Counted(places, "place");
        return std::string(told.begin(), told.end());
      }
    } else {
      amount.fraction += static_cast<char>(unit);
    }
  }
  if (digits == 0) return "not an amount";
  if (!placesTaken) return "places above " + std::to_string(MostPlaces);
  if (negative) return "a cheque carries no negative amount";
  amount.fraction.resize(places, '0');
  return "";
}

bool AllZeros(const std::string &digits) {
  return digits.find_first_not_of('0') == std::string::npos;
}

// The digits as a number equal one.
bool IsOne(const std::string &digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first != std::string::npos && digits.substr(first) == "1";
}

// ---- The style --------------------------------------------------------

enum class Case { Lower, Upper, First, Title };
enum class Fraction { Spaced, Slash, Words };
enum class Zero { Xx, Zeros, No, Omit };

// A unit's words: its singular and plural forms, the same for one form.
struct Forms {
  Units singular, plural;
};

struct Style {
  Case letterCase = Case::Lower;
  bool britishAnd = false;   // and=british
  bool indianGroups = false;  // groups=indian
  std::optional<Forms> unit, minor;
  std::optional<Units> prefix;
  Fraction fraction = Fraction::Spaced;
  Zero zero = Zero::Xx;
  bool zeroGiven = false;
  bool only = false;
  std::vector<std::size_t> widths;
  std::optional<Units> fill;
};

// A key as an explanation quotes it: printable ASCII as it stands but for
// '"' and '\\', every other unit as \xHH in 8-bit text and \uHHHH in
// UTF-16.
Units Quoted(TextWidth width, const Units &key) {
  Units quoted;
  for (char16_t unit : key) {
    if (unit >= 0x20 && unit < 0x7F && unit != u'"' && unit != u'\\') {
      quoted += unit;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, width == TextWidth::Narrow ? "\\x%02X" : "\\u%04X",
                    static_cast<unsigned>(unit));
      quoted += Ascii(escape);
    }
  }
  return quoted;
}

// A form: 1 to 40 characters, none a control character, ";", "=" or "/"
// or (in UTF-16) a lone surrogate, and no space at either end.
bool IsForm(TextWidth width, const Units &text) {
  const std::u32string characters = Characters(width, text);
  if (characters.empty() || characters.size() > MostFormCharacters) return false;
  if (characters.front() == U' ' || characters.back() == U' ') return false;
  for (char32_t c : characters)
    if (IsControl(width, c) || IsLoneSurrogate(c) || c == U';' || c == U'=' || c == U'/')
      return false;
  return true;
}

bool ReadForms(TextWidth width, const Units &value, Forms &forms) {
  const std::size_t slash = value.find(u'/');
  if (slash == Units::npos) {
    if (!IsForm(width, value)) return false;
    forms = Forms{value, value};
    return true;
  }
  const Units singular = value.substr(0, slash), plural = value.substr(slash + 1);
  if (!IsForm(width, singular) || !IsForm(width, plural)) return false;
  forms = Forms{singular, plural};
  return true;
}

// "N" or "N,N,...": 1 to 8 widths, each 1 to 1000 with no leading zero.
bool ReadWidths(const Units &value, std::vector<std::size_t> &widths) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = std::min(value.find(u',', start), value.size());
    const Units piece = value.substr(start, comma - start);
    if (piece.empty() || piece.size() > 4 || piece[0] == u'0') return false;
    std::size_t n = 0;
    for (char16_t unit : piece) {
      if (unit < u'0' || unit > u'9') return false;
      n = n * 10 + (unit - u'0');
    }
    if (n > MostLineWidth) return false;
    widths.push_back(n);
    if (widths.size() > MostLines) return false;
    if (comma == value.size()) return true;
    start = comma + 1;
  }
}

bool ReadFill(TextWidth width, const Units &value) {
  const std::u32string characters = Characters(width, value);
  if (characters.size() != 1) return false;
  const char32_t c = characters[0];
  return !IsControl(width, c) && !IsLoneSurrogate(c) && c != U' ' && c != U';' && c != U'=';
}

template <typename Value>
bool ReadChoice(const std::optional<Units> &given, std::initializer_list<const char *> names,
                Value &value) {
  if (!given) return false;
  int index = 0;
  for (const char *name : names) {
    if (Is(*given, name)) {
      value = static_cast<Value>(index);
      return true;
    }
    ++index;
  }
  return false;
}

// Takes the value of a known key; "" when the key takes it, else what it
// takes instead.
std::string TakeValue(TextWidth width, const std::string &key, const std::optional<Units> &value,
                      Style &style) {
  const std::string quoted = "\"" + key + "\"";
  if (key == "case")
    return ReadChoice(value, {"lower", "upper", "first", "title"}, style.letterCase)
               ? ""
               : quoted + " takes lower, upper, first or title";
  if (key == "fraction")
    return ReadChoice(value, {"spaced", "slash", "words"}, style.fraction)
               ? ""
               : quoted + " takes spaced, slash or words";
  if (key == "zero") {
    style.zeroGiven = true;
    return ReadChoice(value, {"xx", "00", "no", "omit"}, style.zero)
               ? ""
               : quoted + " takes xx, 00, no or omit";
  }
  if (key == "and") {
    int rule = 0;
    const bool taken = ReadChoice(value, {"us", "british"}, rule);
    style.britishAnd = rule == 1;
    return taken ? "" : quoted + " takes us or british";
  }
  if (key == "groups") {
    int grouping = 0;
    const bool taken = ReadChoice(value, {"international", "indian"}, grouping);
    style.indianGroups = grouping == 1;
    return taken ? "" : quoted + " takes international or indian";
  }
  if (key == "only") {
    style.only = true;
    return value ? quoted + " takes no value" : "";
  }
  if (key == "unit" || key == "minor") {
    Forms forms;
    if (!value || !ReadForms(width, *value, forms)) return quoted + " takes one form or SINGULAR/PLURAL";
    (key == "unit" ? style.unit : style.minor) = forms;
    return "";
  }
  if (key == "prefix") {
    if (!value || !IsForm(width, *value)) return quoted + " takes one form";
    style.prefix = *value;
    return "";
  }
  if (key == "width")
    return value && ReadWidths(*value, style.widths)
               ? ""
               : quoted + " takes 1 to 8 line widths of 1 to 1000, separated by \",\"";
  // fill
  if (!value || !ReadFill(width, *value))
    return quoted + " takes one character other than a control character, a space, \";\" or \"=\"";
  style.fill = *value;
  return "";
}

const char *const Keys[] = {"case", "unit",  "minor", "prefix", "fraction", "zero",
                            "only", "width", "fill",  "and",    "groups"};

// Why the style is refused (empty when it is not), read item by item from
// the first: the first item at fault tells why; then what one key needs of
// another.
Units StyleFault(TextWidth width, const char16_t *text, Style &style) {
  if (text == nullptr || *text == 0) return {};
  const Units all(text);
  bool seen[std::size(Keys)] = {};
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(all.find(u';', start), all.size());
    const Units item = all.substr(start, end - start);
    if (item.empty()) return u"an empty item";
    const std::size_t equals = item.find(u'=');
    const Units key = item.substr(0, equals);
    if (key.size() > MostKeyUnits)
      return u"unknown key \"" + Quoted(width, key.substr(0, MostKeyUnits)) + u"...\"";
    std::size_t known = 0;
    while (known < std::size(Keys) && !Is(key, Keys[known])) ++known;
    if (known == std::size(Keys)) return u"unknown key \"" + Quoted(width, key) + u"\"";
    const std::string name = Keys[known];
    if (seen[known]) return Ascii("\"" + name + "\" given twice");
    seen[known] = true;
    const std::optional<Units> value =
        equals == Units::npos ? std::nullopt : std::optional<Units>(item.substr(equals + 1));
    const std::string fault = TakeValue(width, name, value, style);
    if (!fault.empty()) return Ascii(fault);
    if (end == all.size()) break;
    start = end + 1;
  }
  if (style.fill && style.widths.empty()) return u"\"fill\" needs \"width\"";
  if (style.fraction == Fraction::Words && !style.minor) return u"\"fraction=words\" needs \"minor\"";
  if (style.fraction == Fraction::Words && style.zeroGiven && style.zero != Zero::Omit)
    return u"with \"fraction=words\", \"zero\" takes omit only";
  return {};
}

// ---- The numbers ------------------------------------------------------

// The numbers of the line as "and" and "groups" say them, read from the
// header's rule: a number is cut from its last digits up into positions,
// each position's words followed by its scale word, and in Indian groups
// what lies above the last seven digits is a count of crores, spelled by
// the same rule and followed by "crore". With British "and", a group of
// three digits reads "and" after its "hundred" when the rest is not zero,
// and the last three digits of a number of 1000 or more, when they are 1
// to 99, read "and" before them.

// The number that `width` digits of `digits` make, from `fromRight` digits
// before its end; 0 for digits that it does not have.
unsigned DigitsValue(const std::string &digits, std::size_t fromRight, std::size_t width) {
  unsigned value = 0;
  for (std::size_t i = fromRight + width; i-- > fromRight;)
    value = value * 10 + (i < digits.size() ? digits[digits.size() - 1 - i] - '0' : 0);
  return value;
}

std::string GroupSaid(unsigned n, bool british) {
  if (!british || n < 100 || n % 100 == 0) return PlainGroupWords(n);
  return PlainGroupWords(n / 100 * 100) + " and " + PlainGroupWords(n % 100);
}

// The words of a number with no leading zero, not zero.
std::string NumberSaid(const std::string &digits, bool british, bool indian) {
  std::vector<std::string> terms;
  const auto say = [&](unsigned n, const std::string &scale) {
    if (n != 0) terms.push_back(GroupSaid(n, british) + scale);
  };
  if (indian) {
    if (digits.size() > 7)
      terms.push_back(NumberSaid(digits.substr(0, digits.size() - 7), british, indian) + " crore");
    say(DigitsValue(digits, 5, 2), " lakh");
    say(DigitsValue(digits, 3, 2), " thousand");
  } else {
    for (std::size_t g = (digits.size() - 1) / 3; g > 0; --g)
      say(DigitsValue(digits, 3 * g, 3), PlainScaleWord(static_cast<unsigned>(g)));
  }
  const unsigned last = DigitsValue(digits, 0, 3);
  if (last != 0)
    terms.push_back((british && last < 100 && digits.size() > 3 ? "and " : "") +
                    GroupSaid(last, british));
  std::string words;
  for (const std::string &term : terms) words += (words.empty() ? "" : " ") + term;
  return words;
}

// The words of a whole number's digits (leading zeros allowed) in the
// style: the plain speller's for the default one.
std::string SaidInStyle(const std::string &digits, const Style &style) {
  if (!style.britishAnd && !style.indianGroups) return PlainDigitWords(digits);
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return "zero";
  return NumberSaid(digits.substr(first), style.britishAnd, style.indianGroups);
}

// ---- The words --------------------------------------------------------

// A word of the line: the host's (a form) or the library's own; "and" and
// the fraction in figures are told apart for the title case.
enum class Kind { Host, Own, And, Figures };

struct Word {
  Units text;
  Kind kind;
};

// The library's words of a number, one word each; a British "and" in it is
// told apart as the joining "and" is.
void AddWords(std::vector<Word> &words, const std::string &spelled) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t space = std::min(spelled.find(' ', start), spelled.size());
    const std::string word = spelled.substr(start, space - start);
    words.push_back(Word{Ascii(word), word == "and" ? Kind::And : Kind::Own});
    if (space == spelled.size()) return;
    start = space + 1;
  }
}

// The fraction in figures: its digits, places x's, zeros or "no" for a zero
// one, then " / " (or "/") and 1 with places zeros.
Units Figures(const Amount &amount, const Style &style) {
  Units digits = Ascii(amount.fraction);
  if (AllZeros(amount.fraction)) {
    if (style.zero == Zero::Xx) digits = Units(amount.fraction.size(), u'x');
    if (style.zero == Zero::No) digits = u"no";
  }
  const Units over = style.fraction == Fraction::Slash ? u"/" : u" / ";
  return digits + over + u"1" + Units(amount.fraction.size(), u'0');
}

std::vector<Word> Words(const Amount &amount, std::uint32_t places, const Style &style) {
  std::vector<Word> words;
  if (style.prefix) words.push_back(Word{*style.prefix, Kind::Host});
  AddWords(words, SaidInStyle(amount.whole, style));
  const bool wholeIsOne = IsOne(amount.whole);
  const bool zeroFraction = AllZeros(amount.fraction);
  // With no places there is no fraction to print, in figures or in words.
  const bool printed = places > 0 && !(zeroFraction && style.zero == Zero::Omit);
  if (style.fraction != Fraction::Words) {
    if (printed) {
      words.push_back(Word{u"and", Kind::And});
      words.push_back(Word{Figures(amount, style), Kind::Figures});
    }
    if (style.unit)
      words.push_back(
          Word{wholeIsOne && !printed ? style.unit->singular : style.unit->plural, Kind::Host});
  } else {
    if (style.unit)
      words.push_back(Word{wholeIsOne ? style.unit->singular : style.unit->plural, Kind::Host});
    if (printed) {
      words.push_back(Word{u"and", Kind::And});
      AddWords(words, SaidInStyle(amount.fraction, style));
      words.push_back(
          Word{IsOne(amount.fraction) ? style.minor->singular : style.minor->plural, Kind::Host});
    }
  }
  if (style.only) words.push_back(Word{u"only", Kind::Own});
  return words;
}

char16_t Upper(char16_t unit) { return unit >= u'a' && unit <= u'z' ? unit - u'a' + u'A' : unit; }

void ApplyCase(std::vector<Word> &words, Case letterCase) {
  bool first = true;
  for (Word &word : words) {
    switch (letterCase) {
      case Case::Lower: break;
      case Case::Upper:
        for (char16_t &unit : word.text) unit = Upper(unit);
        break;
      case Case::First:
        if (first && word.kind != Kind::Host) {
          word.text[0] = Upper(word.text[0]);
          first = false;
        }
        break;
      case Case::Title:
        if (word.kind != Kind::Own) break;
        for (std::size_t i = 0; i < word.text.size(); ++i)
          if (i == 0 || word.text[i - 1] == u'-') word.text[i] = Upper(word.text[i]);
        break;
    }
  }
}

// ---- The lines --------------------------------------------------------

// The words laid into the lines, or why they do not fit (empty when they
// do).
Units Lay(TextWidth width, const std::vector<Word> &words, const Style &style, Units &text) {
  if (style.widths.empty()) {
    for (const Word &word : words) text += (text.empty() ? u"" : u" ") + word.text;
    return {};
  }
  const std::size_t count = style.widths.size();
  std::vector<Units> lines(count);
  std::vector<std::size_t> used(count, 0);
  std::size_t line = 0;
  for (const Word &word : words) {
    const std::size_t length = Length(width, word.text);
    if (used[line] > 0) {
      if (used[line] + 1 + length <= style.widths[line]) {
        lines[line] += u' ' + word.text;
        used[line] += 1 + length;
        continue;
      }
      ++line;
    }
    if (line == count) return u"the words need more than the field's " + Counted(count, "line");
    if (length > style.widths[line])
      return u"\"" + word.text + u"\" is longer than line " + Number(line + 1) + u" (" +
             Counted(style.widths[line], "character") + u")";
    lines[line] = word.text;
    used[line] = length;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (style.fill)
      for (std::size_t n = used[i]; n < style.widths[i]; ++n) lines[i] += *style.fill;
    text += (i == 0 ? u"" : u"\r\n") + lines[i];
  }
  return {};
}

Units Widened(const char *bytes) {
  Units units;
  for (; *bytes != 0; ++bytes) units += static_cast<unsigned char>(*bytes);
  return units;
}

}  // namespace

PlainCheque PlainChequeLines(TextWidth width, const char16_t *amountText, std::uint32_t places,
                             const char16_t *styleText) {
  Amount amount;
  const std::string amountFault = AmountFault(amountText, places, amount);
  if (!amountFault.empty()) return {ChequeOutcome::Amount, u"amount: " + Ascii(amountFault)};
  Style style;
  const Units styleFault = StyleFault(width, styleText, style);
  if (!styleFault.empty()) return {ChequeOutcome::Style, u"style: " + styleFault};
  std::vector<Word> words = Words(amount, places, style);
  ApplyCase(words, style.letterCase);
  PlainCheque cheque{ChequeOutcome::Lines, {}};
  const Units fitFault = Lay(width, words, style, cheque.text);
  if (!fitFault.empty()) return {ChequeOutcome::Fit, u"fit: " + fitFault};
  return cheque;
}

PlainCheque PlainChequeLines(const char *amount, std::uint32_t places, const char *style) {
  const Units amountUnits = amount ? Widened(amount) : Units();
  const Units styleUnits = style ? Widened(style) : Units();
  return PlainChequeLines(TextWidth::Narrow, amount ? amountUnits.c_str() : nullptr, places,
                          style ? styleUnits.c_str() : nullptr);
}

std::string BytesOf(const std::u16string &units) {
  std::string bytes;
  for (char16_t unit : units) bytes += static_cast<char>(unit);
  return bytes;
}

}  // namespace roriravedev::test
