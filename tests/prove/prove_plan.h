// What a run checks: bands of amounts, cut into chunks that the workers take
// one at a time. What each place of a band holds is in band_amounts.h.
//
// Expected to spell as the exact decimal reading of the amount, through
// both readers: the double exports given the double nearest the amount,
// and the decimal exports given its text (amount_text.h), each compared
// with the same bytes:
// - a decimal band: k from `first` on, the amount being k / 10^decimals,
//   spelled with `places` (at least decimals), read as k times
//   10^(places - decimals) with places;
// - a random decimal band: the same, k drawn below `limit` from a seed;
// - a fractions band: fractions of `places` digits on a stride (every one
//   when the stride is 1), each with a whole part drawn below `limit`;
// - a groups band: whole amounts below `limit` whose group at `group` (1 for
//   the thousands) takes each value it can in turn, the other groups drawn;
// - the single groups band: every whole amount below `limit` with one
//   non-zero group.
// Expected from the plain speller of digit strings, through the decimal
// exports alone (no double holds them), whole parts of 16 to 39 digits:
// - a long groups band: the group at `group` (0 for the units, 12 for the
//   zillions) takes each of its 1000 values in turn, the other groups
//   drawn, with a drawn fraction;
// - the long single groups band: every whole part with one non-zero group
//   from the group at `group` up;
// - the long drawn band: whole parts and fractions drawn;
// - a cheque groups band: whole parts of 1 to 39 digits whose position of
//   the cheque style's groups (`digitAt`, `width`: a group of three, or
//   an Indian level's hundreds group, thousands or lakhs) takes each of its
//   values in turn, the other digits and a fraction drawn, every amount
//   through the cheque-line exports too, in the styles of those groups
//   (groups of three with British "and", or Indian groups).
// Expected from the transcription of the double arithmetic, through the
// double exports alone:
// - a doubles band: consecutive doubles from the one whose bits are `first`
//   on.
//
// Every 7th amount of a band (by k, or by its place in the band) is checked
// negated too, and through the narrow exports with both signs.
//
// Every `chequeStride`-th amount that the decimal exports take, and every
// amount of a cheque groups band, goes through the cheque-line exports
// too, with one of a fixed set of styles (see cheque_styles.h), held to a
// plain maker of the lines (tests/support/plain_cheque_lines.h): the lines,
// or the refusal and its explanation.
#ifndef RORIRAVEDEV_PROVE_PROVE_PLAN_H
#define RORIRAVEDEV_PROVE_PROVE_PLAN_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace roriravedev::prove {

enum class BandKind {
  Decimal,
  RandomDecimal,
  Fractions,
  Groups,
  SingleGroups,
  Doubles,
  LongGroups,
  LongSingleGroups,
  LongDrawn,
  ChequeGroups,
};

// Whether the band's amounts go through the double exports, and through
// the decimal ones.
inline bool ThroughDoubles(BandKind kind) { return kind <= BandKind::Doubles; }
inline bool ThroughDecimals(BandKind kind) { return kind != BandKind::Doubles; }

struct Band {
  std::string name;
  BandKind kind;
  std::uint32_t places = 0;    // (single) groups bands: each count to this, by turns
  std::uint32_t decimals = 0;  // decimal bands
  std::uint32_t group = 0;     // (long) groups band; the lowest, long single groups
  std::uint64_t first = 0;     // decimal: the first k; doubles: the bits of the first double
  std::uint64_t count = 0;     // amounts before negation
  std::uint64_t limit = 0;     // what is drawn, or the amounts, stay below it
  std::uint64_t stride = 1;    // fractions band
  std::uint64_t seed = 0;      // for what is drawn
  bool indian = false;         // cheque groups band: Indian groups, else groups of three
  std::uint32_t digitAt = 0;   // cheque groups band: the position's lowest digit, 0 the units
  std::uint32_t width = 0;     // cheque groups band: its digits (1 to 3)
};

struct Chunk {
  std::size_t band;
  std::uint64_t from, to;  // places in the band
  std::uint64_t amounts;   // to check, the negated ones included
};

struct Plan {
  std::string mode;  // "full", "quick" or "range"
  std::vector<Band> bands;
  std::vector<Chunk> chunks;
  std::uint64_t amounts = 0;
  std::uint64_t chequeStride = 1;
};

constexpr std::uint64_t Stride = 7;

// Odd and no multiple of 5 or 7, so that the amounts that a decimal band
// sends through the cheque-line exports end in every digit and meet the
// negated ones on a stride of their own.
constexpr std::uint64_t QuickChequeStride = 101;
constexpr std::uint64_t FullChequeStride = 307;

// The number that picks the amounts checked negated: k for a decimal band,
// the place in the band otherwise.
inline std::uint64_t StrideNumber(const Band &band, std::uint64_t item) {
  return band.kind == BandKind::Decimal ? band.first + item : item;
}

// The whole proof:
// - every cent below `centsBelow` (10^10 for all of them), every k below
//   10^8 for the other places from 0 to 10;
// - for each p from 1 to 10, 10^10 fractions of p places, or every one when
//   there are fewer, on a stride that walks every digit of every place,
//   each with a whole part drawn that keeps the amount times 10^p below
//   2^51;
// - for each group from the thousands to the last below 2^53, each value
//   it takes there 10^5 times among the amounts below 2^53, the other
//   groups drawn, and the same to the quintillions among the whole doubles
//   below 2^62, the count of places going round 0 to 10; every whole amount
//   below 2^62 with one non-zero group, with every count of places;
// - whole parts of 16 to 39 digits: for each group from the units to the
//   zillions, each value 10^4 times, the other groups and a fraction
//   drawn, the count of places going round 0 to 10; every one with a
//   single non-zero group from the quadrillions up, with every count of
//   places; and 10^7 amounts drawn;
// - whole parts of 1 to 39 digits through the cheque-line exports: each
//   value of each group of three 100 times, in styles with British "and",
//   and each value of each position of Indian groups 100 times, in styles
//   of Indian groups;
// - for each p from 0 to 9 and each count of places above it, every k
//   below 10^7 and 10^7 k drawn, k / 10^p with those places, as far as k
//   times 10^(places - p) stays below 2^51;
// - 10^6 doubles on either side of 2^52 / 10^p and 2^53 / 10^p, and the
//   whole doubles within 10^6 of 2^53 and 2^62, for every p from 0 to 10.
// Every range but the cents and the single groups is divided by `cut`, and
// so is the number of times each value is taken, down to once.
// Every band but the edges goes through the decimal exports too, and one
// amount in FullChequeStride of each through the cheque-line exports.
Plan FullPlan(std::uint64_t centsBelow, std::uint64_t cut, std::uint64_t seed);

// The slice for every test run: every cent below 10^7, every k below 10^6
// for the other places, 10^6 random cents below 10^10, 10^5 fractions for
// each p, each group value 100 times, every amount with one non-zero
// group, every k below 10^4 and 10^4 k drawn of each count of decimals
// with more places, the edges with 10^4 doubles; of the whole parts of 16
// to 39 digits, each group value 100 times, every one with a single
// non-zero group and 10^4 drawn; through the cheque-line exports, each
// value of each group of three and of each Indian position 10 times; every
// range but the single groups divided by `cut` (each value's times down to
// once, and in the cheque-line groups, down to once in each of a band's
// styles); one amount in QuickChequeStride through the cheque-line exports.
Plan QuickPlan(std::uint64_t cut, std::uint64_t seed);

// Every k from `from` to `to` - 1 with `places`, one in QuickChequeStride
// through the cheque-line exports.
Plan RangePlan(std::uint32_t places, std::uint64_t from, std::uint64_t to);

}  // namespace roriravedev::prove

#endif
