#include "check_chunk.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "band_amounts.h"
#include "decimal_sentence.h"
#include "double_bits.h"
#include "double_arithmetic.h"
#include "library_under_test.h"

namespace roriravedev::prove {

using test::FromBits;

namespace {

using test::DecimalSentence;

const double PowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};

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

// A sentence to expect, as 8-bit and as UTF-16 text.
struct Sentence {
  const char *text;
  const char16_t *units;
  std::size_t length;
};

// The transcription's sentence, and as UTF-16.
struct Expected {
  Expected(double value, std::uint32_t places)
      : text(test::ReferenceSentence(value, places)), units(text.begin(), text.end()) {}
  Sentence Of() const { return Sentence{text.c_str(), units.c_str(), text.size()}; }
  std::string text;
  std::u16string units;
};

// A handle as a number, for the report.
std::uint64_t HandleValue(HGLOBAL block) {
  return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(block));
}

// What one more call gives: the block's text, then the block is freed.
template <typename Unit>
std::string CallAgain(roriravedev_translate_function function, double value,
                      std::uint32_t places) {
  const HGLOBAL block = function(value, places, 0);
  std::string text = BlockText<Unit>(block);
  if (block != nullptr) GlobalFree(block);
  return text;
}

struct Checker {
  const Chunk &chunk;
  Tally &tally;
  roriravedev_translate_function wide = test::WideExport();
  roriravedev_translate_function narrow = test::NarrowExport();

  void Differs(Difference difference) {
    if (difference.check != Check::Amount) {
      ++tally.callsDiffering;
      if (Repeats(difference) == Recalls) ++tally.callsRepeating;
    }
    if (tally.first.size() < ReportedDifferences) tally.first.push_back(std::move(difference));
  }

  // Whether the export gives the sentence, whose text in its width is
  // `units`; when it does not, it is called again Recalls times at once.
  template <typename Unit>
  bool Call(roriravedev_translate_function function, std::uint64_t item, Check check,
            double value, std::uint32_t places, const Sentence &s, const Unit *units) {
    std::string got;
    ++tally.calls;
    const HGLOBAL block = function(value, places, 0);
    if (TakeBlock(block, units, s.length, got)) return true;
    Difference difference{chunk.band, item, check, value, places, std::string(s.text, s.length),
                          std::move(got), HandleValue(block), {}};
    for (unsigned i = 0; i < Recalls; ++i)
      difference.again.push_back(CallAgain<Unit>(function, value, places));
    Differs(std::move(difference));
    return false;
  }

  bool Wide(std::uint64_t item, Check check, double value, std::uint32_t places,
            const Sentence &s) {
    return Call(wide, item, check, value, places, s, s.units);
  }

  bool Narrow(std::uint64_t item, Check check, double value, std::uint32_t places,
              const Sentence &s) {
    return Call(narrow, item, check, value, places, s, s.text);
  }

  // One amount through the wide export and, on the stride, its negation
  // and both through the narrow export too; `parsed` is false when the
  // amount was found to differ before any call.
  void Amount(std::uint64_t item, bool onStride, double value, std::uint32_t places,
              const Sentence &positive, const Sentence &negated, bool parsed = true) {
    ++tally.amounts;
    bool same = Wide(item, Check::Wide, value, places, positive) && parsed;
    if (onStride) {
      ++tally.amounts;
      const bool negatedSame = Wide(item, Check::WideNegated, -value, places, negated);
      same = Narrow(item, Check::Narrow, value, places, positive) && same;
      if (!(Narrow(item, Check::NarrowNegated, -value, places, negated) && negatedSame))
        AddDiffering(tally, chunk.band, 1);
    }
    if (!same) AddDiffering(tally, chunk.band, 1);
  }

  // The same, expected as the exact decimal reading in `s`.
  void Exact(std::uint64_t item, bool onStride, double value, std::uint32_t places,
             const DecimalSentence &s, bool parsed = true) {
    const std::size_t at = NegatedOffset(s);
    Amount(item, onStride, value, places, {PositiveText(s), PositiveUnits(s), s.length},
           {s.text + at, s.units + at, NegatedLength(s)}, parsed);
  }

  // The same, expected from the transcription of the double arithmetic.
  void Transcribed(std::uint64_t item, bool onStride, double value, std::uint32_t places) {
    const Expected positive(value, places);
    if (!onStride) {
      Amount(item, false, value, places, positive.Of(), positive.Of());
      return;
    }
    const Expected negated(-value, places);
    Amount(item, true, value, places, positive.Of(), negated.Of());
  }
};

// Whether the double nearest k / 10^decimals is the one that a host's
// parser makes of the decimal text; the text goes to `text`.
bool ParsesTo(double value, std::uint64_t k, std::uint32_t decimals, char (&text)[48]) {
  const std::uint64_t scale = PowerOfTen(decimals);
  if (decimals == 0)
    std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(k));
  else
    std::snprintf(text, sizeof text, "%llu.%0*llu", static_cast<unsigned long long>(k / scale),
                  static_cast<int>(decimals), static_cast<unsigned long long>(k % scale));
  const double parsed = std::strtod(text, nullptr);
  return std::memcmp(&parsed, &value, sizeof value) == 0;
}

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

unsigned Repeats(const Difference &difference) {
  unsigned repeats = 0;
  for (const std::string &text : difference.again) repeats += text == difference.got;
  return repeats;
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
  // k and 10^decimals are exact doubles, so the quotient is rounded once:
  // the double nearest k / 10^decimals.
  const double scale = PowersOfTen[band.decimals];
  const std::uint64_t morePlaces = PowerOfTen(band.places - band.decimals);
  switch (band.kind) {
    case BandKind::Decimal:
      if (band.decimals == band.places) {
        std::uint64_t k = band.first + chunk.from;
        test::StartDecimalSentence(sentence, k, band.places);
        for (std::uint64_t item = chunk.from; item < chunk.to; ++item, ++k) {
          checker.Exact(item, k % Stride == 0, static_cast<double>(k) / scale, band.places,
                        sentence);
          test::AdvanceDecimalSentence(sentence);
        }
        break;
      }
      for (std::uint64_t item = chunk.from; item < chunk.to; ++item) {
        const std::uint64_t k = DecimalK(band, item);
        test::StartDecimalSentence(sentence, k * morePlaces, band.places);
        checker.Exact(item, k % Stride == 0, static_cast<double>(k) / scale, band.places,
                      sentence);
      }
      break;
    case BandKind::RandomDecimal:
      for (std::uint64_t item = chunk.from; item < chunk.to; ++item) {
        const std::uint64_t k = DecimalK(band, item);
        test::StartDecimalSentence(sentence, k * morePlaces, band.places);
        const double value = static_cast<double>(k) / scale;
        char text[48];
        const bool parsed = ParsesTo(value, k, band.decimals, text);
        if (!parsed) {
          char got[48];
          std::snprintf(got, sizeof got, "strtod gives %a", std::strtod(text, nullptr));
          checker.Differs(
              Difference{chunk.band, item, Check::Amount, value, band.places, text, got, 0, {}});
        }
        checker.Exact(item, item % Stride == 0, value, band.places, sentence, parsed);
      }
      break;
    case BandKind::Fractions:
    case BandKind::Groups:
    case BandKind::SingleGroups:
      for (std::uint64_t item = chunk.from; item < chunk.to; ++item) {
        const ExactAmount amount = BandAmount(band, item);
        test::StartSplitSentence(sentence, amount.whole, amount.fraction, amount.places);
        checker.Exact(item, item % Stride == 0, amount.value, amount.places, sentence);
      }
      break;
    case BandKind::Doubles:
      for (std::uint64_t item = chunk.from; item < chunk.to; ++item)
        checker.Transcribed(item, item % Stride == 0, FromBits(band.first + item), band.places);
      break;
  }
}

void AddDiffering(Tally &tally, std::size_t band, std::uint64_t amounts) {
  tally.amountsDiffering += amounts;
  if (tally.differingByBand.size() <= band) tally.differingByBand.resize(band + 1, 0);
  tally.differingByBand[band] += amounts;
}

void Merge(Tally &total, const Tally &part) {
  total.amounts += part.amounts;
  total.calls += part.calls;
  total.callsDiffering += part.callsDiffering;
  total.callsRepeating += part.callsRepeating;
  for (std::size_t band = 0; band < part.differingByBand.size(); ++band)
    if (part.differingByBand[band] != 0) AddDiffering(total, band, part.differingByBand[band]);
  total.first.insert(total.first.end(), part.first.begin(), part.first.end());
  std::sort(total.first.begin(), total.first.end(), Before);
  if (total.first.size() > ReportedDifferences) total.first.resize(ReportedDifferences);
}

}  // namespace roriravedev::prove
