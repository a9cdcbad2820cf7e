#include "prove_plan.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "double_bits.h"

namespace roriravedev::prove {

using test::Bits;

namespace {

constexpr std::uint32_t LibraryMaxPlaces = 10;
constexpr std::uint32_t CentPlaces = 2;

// Chunk sizes: a few tens of milliseconds of work each.
std::uint64_t ChunkSize(BandKind kind) {
  switch (kind) {
    case BandKind::Decimal: return 1u << 18;
    case BandKind::RandomCents: return 1u << 16;
    case BandKind::Doubles: return 1u << 15;
  }
  return 1u << 15;
}

double PowerOfTen(std::uint32_t n) {
  double power = 1;
  for (std::uint32_t i = 0; i < n; ++i) power *= 10;  // exact up to 10^22
  return power;
}

std::string Text(std::uint64_t n) { return std::to_string(n); }

// How many numbers from `first` to `first + count - 1` are multiples of the stride.
std::uint64_t StrideCount(std::uint64_t first, std::uint64_t count) {
  return (first + count + Stride - 1) / Stride - (first + Stride - 1) / Stride;
}

void AddBand(Plan &plan, Band band) {
  if (band.count == 0) return;
  const std::size_t index = plan.bands.size();
  const std::uint64_t size = ChunkSize(band.kind);
  for (std::uint64_t from = 0; from < band.count; from += size) {
    const std::uint64_t to = band.count - from < size ? band.count : from + size;
    const std::uint64_t first = StrideNumber(band, from);
    const std::uint64_t amounts = (to - from) + StrideCount(first, to - from);
    plan.chunks.push_back(Chunk{index, from, to, amounts});
    plan.amounts += amounts;
  }
  plan.bands.push_back(std::move(band));
}

void AddDecimal(Plan &plan, std::uint32_t places, std::uint64_t from, std::uint64_t to) {
  if (to <= from) return;
  const std::string name = places == CentPlaces ? "cents" : "places " + Text(places);
  AddBand(plan, Band{name + ", k from " + Text(from) + " to " + Text(to - 1), BandKind::Decimal,
                     places, from, to - from, 0, 0});
}

void AddDecimalRanges(Plan &plan, std::uint64_t centsBelow, std::uint64_t othersBelow) {
  AddDecimal(plan, CentPlaces, 0, centsBelow);
  for (std::uint32_t places = 0; places <= LibraryMaxPlaces; ++places)
    if (places != CentPlaces) AddDecimal(plan, places, 0, othersBelow);
}

// The `side` doubles below and above `center`, with it.
void AddDoublesAround(Plan &plan, const std::string &name, double center, std::uint64_t side,
                      std::uint32_t places) {
  if (side == 0) return;
  AddBand(plan, Band{name + " and " + Text(side) + " doubles on either side, places " +
                         Text(places),
                     BandKind::Doubles, places, Bits(center) - side, 2 * side + 1, 0, 0});
}

// The whole doubles from center - radius to center + radius, each with
// every count of places. They are found by walking out from the center:
// between c / 2 and 2c the distance to c is exact in double arithmetic.
// (Conversions between 64-bit integers and doubles go through x87
// registers on 32-bit x86, whose precision can outlast the conversion.)
void AddWholeDoublesAround(Plan &plan, const std::string &name, double center,
                           std::uint64_t radius) {
  if (radius == 0) return;
  const double infinity = std::numeric_limits<double>::infinity();
  const double distance = static_cast<double>(radius);
  double low = center, high = center;
  while (center - std::nextafter(low, 0.0) <= distance) low = std::nextafter(low, 0.0);
  while (std::nextafter(high, infinity) - center <= distance) high = std::nextafter(high, infinity);
  for (std::uint32_t places = 0; places <= LibraryMaxPlaces; ++places)
    AddBand(plan, Band{"whole doubles within " + Text(radius) + " of " + name + ", places " +
                           Text(places),
                       BandKind::Doubles, places, Bits(low), Bits(high) - Bits(low) + 1, 0, 0});
}

// The edges of the engine's exact shortcuts.
void AddEdges(Plan &plan, std::uint64_t side) {
  for (std::uint32_t places = 0; places <= LibraryMaxPlaces; ++places) {
    const double scale = PowerOfTen(places);
    const std::string over = " / 10^" + Text(places);
    AddDoublesAround(plan, "2^52" + over, 0x1p52 / scale, side, places);
    AddDoublesAround(plan, "2^53" + over, 0x1p53 / scale, side, places);
  }
  AddWholeDoublesAround(plan, "2^53", 0x1p53, side);
  AddWholeDoublesAround(plan, "2^62", 0x1p62, side);
}

}  // namespace

Plan FullPlan(std::uint64_t centsBelow, std::uint64_t cut) {
  Plan plan;
  plan.mode = "full";
  AddDecimalRanges(plan, centsBelow, 100'000'000 / cut);
  AddEdges(plan, 1'000'000 / cut);
  return plan;
}

Plan QuickPlan(std::uint64_t cut, std::uint64_t seed) {
  Plan plan;
  plan.mode = "quick";
  AddDecimalRanges(plan, 10'000'000 / cut, 1'000'000 / cut);
  const std::uint64_t draws = 1'000'000 / cut;
  if (draws > 0)
    AddBand(plan, Band{Text(draws) + " random cents below 10^10, seed " + Text(seed),
                       BandKind::RandomCents, CentPlaces, 0, draws, 10'000'000'000, seed});
  AddEdges(plan, 10'000 / cut);
  return plan;
}

Plan RangePlan(std::uint32_t places, std::uint64_t from, std::uint64_t to) {
  Plan plan;
  plan.mode = "range";
  AddDecimal(plan, places, from, to);
  return plan;
}

}  // namespace roriravedev::prove
