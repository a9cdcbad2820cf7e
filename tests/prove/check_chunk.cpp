#include "check_chunk.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "decimal_sentence.h"
#include "double_bits.h"
#include "double_arithmetic.h"
#include "library_under_test.h"

namespace roriravedev::prove {

using test::FromBits;

namespace {

using test::DecimalSentence;

const double PowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};

// A 64-bit mix of the seed and the draw's number, so that any chunk of the
// draws can be made on its own.
std::uint64_t Draw(std::uint64_t seed, std::uint64_t item) {
  std::uint64_t z = seed + (item + 1) * 0x9E3779B97F4A7C15u;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

template <typename Unit>
void AppendEscaped(std::string &text, Unit unit) {
  if (unit >= 0x20 && unit < 0x7F && unit != '\\') {
    text += static_cast<char>(unit);
  } else {
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\u{%X}", static_cast<unsigned>(unit));
    text += escape;
  }
}

// The text of a block that differs, read no further than the block reaches.
template <typename Unit>
std::string BlockText(HGLOBAL block) {
  if (block == nullptr) return "<null handle>";
  const std::size_t size = GlobalSize(block) / sizeof(Unit);
  const auto *units = static_cast<const Unit *>(GlobalLock(block));
  if (units == nullptr) return "<cannot lock>";
  std::string text;
  std::size_t i = 0;
  for (; i < size && units[i] != 0; ++i) AppendEscaped(text, units[i]);
  GlobalUnlock(block);
  if (i == size) text += "<no terminator in the block>";
  return text;
}

// Whether the block holds exactly `length` units of `expected` and a
// terminator; on a difference, the block's text goes to `got`. The block
// is freed.
template <typename Unit>
bool TakeBlock(HGLOBAL block, const Unit *expected, std::size_t length, std::string &got) {
  bool same = false;
  if (block != nullptr && GlobalSize(block) >= (length + 1) * sizeof(Unit)) {
    const void *text = GlobalLock(block);
    if (text != nullptr) {
      same = std::memcmp(text, expected, (length + 1) * sizeof(Unit)) == 0;
      GlobalUnlock(block);
    }
  }
  if (!same) got = BlockText<Unit>(block);
  if (block != nullptr) GlobalFree(block);
  return same;
}

// The transcription's sentence, and as UTF-16.
struct Expected {
  Expected(double value, std::uint32_t places)
      : text(test::ReferenceSentence(value, places)), units(text.begin(), text.end()) {}
  std::string text;
  std::u16string units;
};

struct Checker {
  const Chunk &chunk;
  Tally &tally;
  roriravedev_translate_function wide = test::WideExport();
  roriravedev_translate_function narrow = test::NarrowExport();

  void Differs(std::uint64_t item, Check check, double value, std::uint32_t places,
               std::string expected, std::string got) {
    ++tally.differences;
    if (tally.first.size() < ReportedDifferences)
      tally.first.push_back(Difference{chunk.band, item, check, value, places,
                                       std::move(expected), std::move(got)});
  }

  void Wide(std::uint64_t item, Check check, double value, std::uint32_t places,
            const char16_t *units, const char *text, std::size_t length) {
    std::string got;
    ++tally.calls;
    if (!TakeBlock(wide(value, places, 0), units, length, got))
      Differs(item, check, value, places, std::string(text, length), std::move(got));
  }

  void Narrow(std::uint64_t item, Check check, double value, std::uint32_t places,
              const char *text, std::size_t length) {
    std::string got;
    ++tally.calls;
    if (!TakeBlock(narrow(value, places, 0), text, length, got))
      Differs(item, check, value, places, std::string(text, length), std::move(got));
  }

  // One amount and, on the stride, its negation and both through the
  // narrow export.
  void Amount(std::uint64_t item, bool onStride, double value, std::uint32_t places,
              const DecimalSentence &s) {
    ++tally.amounts;
    Wide(item, Check::Wide, value, places, PositiveUnits(s), PositiveText(s), s.length);
    if (!onStride) return;
    ++tally.amounts;
    const std::size_t at = NegatedOffset(s), length = NegatedLength(s);
    Wide(item, Check::WideNegated, -value, places, s.units + at, s.text + at, length);
    Narrow(item, Check::Narrow, value, places, PositiveText(s), s.length);
    Narrow(item, Check::NarrowNegated, -value, places, s.text + at, length);
  }

  // The same, expected from the transcription of the double arithmetic.
  void Transcribed(std::uint64_t item, bool onStride, double value, std::uint32_t places) {
    Expected positive(value, places);
    ++tally.amounts;
    Wide(item, Check::Wide, value, places, positive.units.c_str(), positive.text.c_str(),
         positive.text.size());
    if (!onStride) return;
    Expected negated(-value, places);
    ++tally.amounts;
    Wide(item, Check::WideNegated, -value, places, negated.units.c_str(), negated.text.c_str(),
         negated.text.size());
    Narrow(item, Check::Narrow, value, places, positive.text.c_str(), positive.text.size());
    Narrow(item, Check::NarrowNegated, -value, places, negated.text.c_str(), negated.text.size());
  }
};

}  // namespace

const char *CheckName(Check check) {
  switch (check) {
    case Check::Wide:
    case Check::WideNegated: return "wide export";
    case Check::Narrow:
    case Check::NarrowNegated: return "narrow export";
    case Check::Amount: return "amount as parsed";
  }
  return "?";
}

bool Before(const Difference &a, const Difference &b) {
  if (a.band != b.band) return a.band < b.band;
  if (a.item != b.item) return a.item < b.item;
  return a.check < b.check;
}

void CheckChunk(const Plan &plan, const Chunk &chunk, Tally &tally) {
  const Band &band = plan.bands[chunk.band];
  Checker checker{chunk, tally};
  DecimalSentence sentence;
  switch (band.kind) {
    case BandKind::Decimal: {
      const double scale = PowersOfTen[band.places];
      std::uint64_t k = band.first + chunk.from;
      test::StartDecimalSentence(sentence, k, band.places);
      for (std::uint64_t item = chunk.from; item < chunk.to; ++item, ++k) {
        // k and 10^places are exact doubles, so the quotient is rounded
        // once: the double nearest k / 10^places.
        const double value = static_cast<double>(k) / scale;
        checker.Amount(item, k % Stride == 0, value, band.places, sentence);
        test::AdvanceDecimalSentence(sentence);
      }
      break;
    }
    case BandKind::RandomCents: {
      const double scale = PowersOfTen[band.places];
      for (std::uint64_t item = chunk.from; item < chunk.to; ++item) {
        const std::uint64_t k = Draw(band.seed, item) % band.limit;
        test::StartDecimalSentence(sentence, k, band.places);
        const double value = static_cast<double>(k) / scale;
        // The same double as a host's parser makes of the decimal text.
        char text[48];
        std::snprintf(text, sizeof text, "%llu.%0*llu",
                      static_cast<unsigned long long>(k / sentence.scale),
                      static_cast<int>(band.places),
                      static_cast<unsigned long long>(k % sentence.scale));
        const double parsed = std::strtod(text, nullptr);
        if (std::memcmp(&parsed, &value, sizeof value) != 0) {
          char got[48];
          std::snprintf(got, sizeof got, "strtod gives %a", parsed);
          checker.Differs(item, Check::Amount, value, band.places, text, got);
        }
        checker.Amount(item, item % Stride == 0, value, band.places, sentence);
      }
      break;
    }
    case BandKind::Doubles:
      for (std::uint64_t item = chunk.from; item < chunk.to; ++item)
        checker.Transcribed(item, item % Stride == 0, FromBits(band.first + item), band.places);
      break;
  }
}

void Merge(Tally &total, const Tally &part) {
  total.amounts += part.amounts;
  total.calls += part.calls;
  total.differences += part.differences;
  total.first.insert(total.first.end(), part.first.begin(), part.first.end());
  std::sort(total.first.begin(), total.first.end(), Before);
  if (total.first.size() > ReportedDifferences) total.first.resize(ReportedDifferences);
}

}  // namespace roriravedev::prove
