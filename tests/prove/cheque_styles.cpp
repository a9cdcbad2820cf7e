#include "cheque_styles.h"

#include <iterator>
#include <vector>

#include "band_amounts.h"

namespace roriravedev::prove {

// Between them every key with each of its values, both kinds of form for
// the units, one line and several, four fills (one past ASCII), a form
// past ASCII and one with a space; fields that most amounts overflow or
// whose lines a word outgrows, and a style that is refused whatever the
// amount, so that the three refusals are proved as well as the lines.
extern const char *const ChequeStyles[] = {
    "",
    "unit=dollar/dollars;fraction=slash;case=first",
    "unit=Dollar/Dollars;minor=Cent/Cents;fraction=words;case=title;only",
    "prefix=Rupees;unit=rupee/rupees;minor=paisa/paise;fraction=words;zero=omit;case=upper",
    "case=lower;fraction=spaced;zero=00;width=40,40,40;fill=*",
    "zero=no;fraction=slash;case=upper;unit=US dollars;width=30,30,30,30,30,30,30,30",
    "zero=omit;unit=rand;only;width=1000",
    "prefix=***;width=25;fill=*;fraction=slash",
    "width=12,12",
    "unit=dinar/dinars;minor=fils;fraction=words;width=60,60,60,60,60,60,60,60;fill=-",
    "case=title;zero=xx;unit=\xE9" "cu/\xE9" "cus;width=20,20,20,20,20,20,20,20;fill=\xA4",
    "case=upper;fill=#",
    // The cheque groups bands' styles with British "and" in groups of three
    // (BritishStyles), and those of Indian groups (IndianStyles), with
    // "and" of both kinds: most of them without a field or with one that
    // the longest words fit, so that the words are held to the maker's.
    "and=british",
    "and=british;groups=international;unit=pound/pounds;minor=penny/pence;fraction=words;"
    "case=first",
    "and=british;case=title;fraction=slash;only;width=90,90,90,90,90,90,90,90;fill=*",
    "and=british;unit=Pound/Pounds;minor=Penny/Pence;fraction=words;case=upper;zero=omit",
    "groups=indian",
    "groups=indian;and=british",
    "groups=indian;and=british;unit=rupee/rupees;minor=paisa/paise;fraction=words;only;"
    "case=first",
    "groups=indian;and=us;prefix=Rupees;minor=paisa/paise;fraction=words;only;case=title",
    "groups=indian;and=british;case=upper;fraction=slash;zero=no;width=80,80,80,80,80,80,80,80;"
    "fill=-",
    "groups=indian;and=british;case=title;unit=Rupee/Rupees;minor=Paisa/Paise;fraction=words;"
    "zero=omit;width=75,75,75,75,75,75,75,75",
};

const std::size_t ChequeStyleCount = std::size(ChequeStyles);

namespace {

constexpr std::size_t FirstBritishStyle = 12, BritishStyleCount = 4;
constexpr std::size_t FirstIndianStyle = 16, IndianStyleCount = 6;
static_assert(FirstIndianStyle + IndianStyleCount == std::size(ChequeStyles),
              "the styles of the cheque groups bands end the list");

}  // namespace

std::size_t GroupsStyleCount(bool indian) { return indian ? IndianStyleCount : BritishStyleCount; }

std::size_t GroupsStyle(bool indian, std::size_t n) {
  return (indian ? FirstIndianStyle : FirstBritishStyle) + n % GroupsStyleCount(indian);
}

const std::u16string &ChequeStyleUnits(std::size_t style) {
  static const std::vector<std::u16string> units = [] {
    std::vector<std::u16string> all;
    for (const char *text : ChequeStyles) {
      std::u16string wide;
      for (; *text != 0; ++text) wide += static_cast<unsigned char>(*text);
      all.push_back(wide);
    }
    return all;
  }();
  return units[style];
}

bool ThroughCheques(const Plan &plan, const Band &band, std::uint64_t item) {
  return band.kind == BandKind::ChequeGroups ||
         (ThroughDecimals(band.kind) && StrideNumber(band, item) % plan.chequeStride == 0);
}

ChequeChoice ChequeChoiceOf(const Plan &plan, const Band &band, std::uint64_t item) {
  if (band.kind == BandKind::ChequeGroups) {
    // Each time a value comes round, the next of the styles; the width
    // moves on once the styles have gone round.
    const std::uint64_t n = PositionTime(band, item) + PositionValue(band, item);
    const std::size_t count = GroupsStyleCount(band.indian);
    return ChequeChoice{GroupsStyle(band.indian, static_cast<std::size_t>(n % count)),
                        n / count % 2 == 0 ? host::TextWidth::Wide : host::TextWidth::Narrow};
  }
  const std::uint64_t n = StrideNumber(band, item) / plan.chequeStride;
  return ChequeChoice{static_cast<std::size_t>(n % ChequeStyleCount),
                      n / ChequeStyleCount % 2 == 0 ? host::TextWidth::Wide
                                                    : host::TextWidth::Narrow};
}

}  // namespace roriravedev::prove
