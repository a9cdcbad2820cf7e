#include "cheque_styles.h"

#include <iterator>
#include <vector>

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
};

const std::size_t ChequeStyleCount = std::size(ChequeStyles);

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
  return ThroughDecimals(band.kind) && StrideNumber(band, item) % plan.chequeStride == 0;
}

ChequeChoice ChequeChoiceOf(const Plan &plan, const Band &band, std::uint64_t item) {
  const std::uint64_t n = StrideNumber(band, item) / plan.chequeStride;
  return ChequeChoice{static_cast<std::size_t>(n % ChequeStyleCount),
                      n / ChequeStyleCount % 2 == 0 ? host::TextWidth::Wide
                                                    : host::TextWidth::Narrow};
}

}  // namespace roriravedev::prove
