// What a run checks: bands of amounts, cut into chunks that the workers take
// one at a time.
//
// - A decimal band: k from `first` on, the amount being the double nearest
//   k / 10^places, expected to spell as the exact decimal reading of k.
// - A random band: cents k drawn below `limit` from a seed, the same check.
// - A doubles band: consecutive doubles from the one whose bits are `first`
//   on, expected to spell as the transcription of the double arithmetic.
//
// Every 7th amount of a band (by k, or by its place in the band) is checked
// negated too, and through the narrow export with both signs.
#ifndef RORIRAVEDEV_PROVE_PROVE_PLAN_H
#define RORIRAVEDEV_PROVE_PROVE_PLAN_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace roriravedev::prove {

enum class BandKind { Decimal, RandomCents, Doubles };

struct Band {
  std::string name;
  BandKind kind;
  std::uint32_t places;
  std::uint64_t first;   // the first k, or the bits of the first double
  std::uint64_t count;   // amounts before negation
  std::uint64_t limit;   // random cents: drawn below this
  std::uint64_t seed;    // random cents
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
};

constexpr std::uint64_t Stride = 7;

// The number that picks the amounts checked negated: k for a decimal band,
// the place in the band otherwise.
inline std::uint64_t StrideNumber(const Band &band, std::uint64_t item) {
  return band.kind == BandKind::Decimal ? band.first + item : item;
}

// The whole proof: every cent below `centsBelow` (10^10 for all of them)
// and, with the other ranges divided by `cut`: every k below 10^8 / cut for
// the other places, 10^6 / cut doubles on either side of 2^52 / 10^p and
// 2^53 / 10^p, and the whole doubles within 10^6 / cut of 2^53 and 2^62, for
// every p from 0 to 10.
Plan FullPlan(std::uint64_t centsBelow, std::uint64_t cut);

// The slice for every test run: every cent below 10^7 / cut, every k below
// 10^6 / cut for the other places, 10^6 / cut random cents below 10^10, the
// edges of the full plan divided by 100 more.
Plan QuickPlan(std::uint64_t cut, std::uint64_t seed);

// Every k from `from` to `to` - 1 with `places`.
Plan RangePlan(std::uint32_t places, std::uint64_t from, std::uint64_t to);

}  // namespace roriravedev::prove

#endif
