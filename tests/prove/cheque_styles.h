// What the proof gives the cheque-line exports: a fixed set of styles that
// together use every key and each of its values, and the amounts of a band
// that go through them. Every `chequeStride`-th amount of a band (by its
// stride number, prove_plan.h) that the decimal exports take goes through
// the cheque-line export and the explanation export of one width, with one
// style: the styles in turn, then the widths, so that every style meets
// both widths; every amount of a cheque groups band goes through them in
// the styles of its groups (British "and" in groups of three, or Indian
// groups), each value of its position meeting each of those styles in
// turn as it comes round. When the amount is checked negated too, so is
// its negation, which every cheque refuses.
#ifndef RORIRAVEDEV_PROVE_CHEQUE_STYLES_H
#define RORIRAVEDEV_PROVE_CHEQUE_STYLES_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "library.h"
#include "prove_plan.h"

namespace roriravedev::prove {

// The styles, as 8-bit text (Latin-1 for the characters past ASCII, which
// the 8-bit exports copy as they stand) and as UTF-16 with the same
// characters. The first is the empty style, whose lines are the decimal
// export's sentence.
extern const char *const ChequeStyles[];
extern const std::size_t ChequeStyleCount;
const std::u16string &ChequeStyleUnits(std::size_t style);

// The styles of a cheque groups band of Indian groups or of groups of
// three: how many, and the index in ChequeStyles of the n-th of them.
std::size_t GroupsStyleCount(bool indian);
std::size_t GroupsStyle(bool indian, std::size_t n);

struct ChequeChoice {
  std::size_t style;
  host::TextWidth width;
};

// Whether the amount at `item` of the band goes through the cheque-line
// exports, and with what.
bool ThroughCheques(const Plan &plan, const Band &band, std::uint64_t item);
ChequeChoice ChequeChoiceOf(const Plan &plan, const Band &band, std::uint64_t item);

}  // namespace roriravedev::prove

#endif
