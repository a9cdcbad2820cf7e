#include "check_chunk.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

#include "amount_text.h"
#include "band_amounts.h"
#include "cheque_styles.h"
#include "decimal_sentence.h"
#include "double_bits.h"
#include "double_arithmetic.h"
#include "host_error_value.h"
#include "library_under_test.h"
#include "plain_cheque_lines.h"
#include "plain_speller.h"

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
// terminator (and, with `exact`, nothing more); on a difference, the
// block's text goes to `got`. The block is freed.
template <typename Unit>
bool TakeBlock(HGLOBAL block, const Unit *expected, std::size_t length, std::string &got,
               bool exact = false) {
  bool same = false;
  const std::size_t size = (length + 1) * sizeof(Unit);
  if (block != nullptr && (exact ? GlobalSize(block) == size : GlobalSize(block) >= size)) {
    const void *text = GlobalLock(block);
    if (text != nullptr) {
      same = std::memcmp(text, expected, size) == 0;
      GlobalUnlock(block);
    }
  }
  if (!same) {
    got = BlockText<Unit>(block);
    if (exact && block != nullptr && GlobalSize(block) != size)
      got += " <in a block of " + std::to_string(GlobalSize(block)) + " bytes>";
  }
  if (block != nullptr) GlobalFree(block);
  return same;
}

// Every cheque-line and explanation call is made with the host's error
// value (host_error_value.h).
using test::ErrorValue;
using test::HostError;
using test::SetHostError;

// " <error value N>" for an error value other than the host's.
std::string ErrorNote(unsigned long error) {
  return error == HostError ? "" : " <error value " + std::to_string(error) + ">";
}

template <typename Unit>
std::string Escaped(const Unit *units, std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length; ++i) AppendEscaped(text, units[i]);
  return text;
}

// What a cheque-line or explanation call must give: exactly `length`
// units and a terminator, with the host's error value kept; or, when
// `refused`, a null handle with the error value `refusal`.
template <typename Unit>
struct Answer {
  const Unit *units;
  std::size_t length;
  bool refused;
  unsigned long refusal;

  std::string Shown() const {
    return refused ? "<null handle>" + ErrorNote(refusal) : Escaped(units, length);
  }
};

// Whether the block and the error value that the call left are the
// answer; on a difference, what they are goes to `got`. The block is
// freed.
template <typename Unit>
bool TakeAnswer(HGLOBAL block, unsigned long error, const Answer<Unit> &answer, std::string &got) {
  if (answer.refused) {
    if (block == nullptr && error == answer.refusal) return true;
    got = BlockText<Unit>(block);
    if (block != nullptr) GlobalFree(block);
  } else {
    if (TakeBlock(block, answer.units, answer.length, got, true) && error == HostError) return true;
    if (got.empty()) got = answer.Shown();  // the block was right, the error value not
  }
  got += ErrorNote(error);
  return false;
}

// A sentence to expect, as 8-bit and as UTF-16 text.
struct Sentence {
  const char *text;
  const char16_t *units;
  std::size_t length;
};

// The transcription's sentence, or the plain speller's of digit strings,
// and as UTF-16.
struct Expected {
  Expected(double value, std::uint32_t places) : Expected(test::ReferenceSentence(value, places)) {}
  explicit Expected(std::string sentence)
      : text(std::move(sentence)), units(text.begin(), text.end()) {}
  Sentence Of() const { return Sentence{text.c_str(), units.c_str(), text.size()}; }
  std::string text;
  std::u16string units;
};

// What an amount is passed as: the double to the double exports, unless
// `throughDoubles` is false, and the text to the decimal exports, unless
// it is null.
struct Passed {
  double value;
  const AmountText *text;
  bool throughDoubles = true;
};

// A handle as a number, for the report.
std::uint64_t HandleValue(HGLOBAL block) {
  return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(block));
}

// A library under test without 8-bit exports (the npm package, whose texts
// are JavaScript strings) has them null: each amount is checked through the
// wide ones alone, and every cheque-line call is of the wide width.
struct Checker {
  const Plan &plan;
  const Chunk &chunk;
  Tally &tally;
  roriravedev_translate_function wide = host::Library().wide;
  roriravedev_translate_function narrow = host::Library().narrow;
  roriravedev_decimal_unicode_function decimalWide = host::Library().decimalWide;
  roriravedev_decimal_function decimalNarrow = host::Library().decimalNarrow;
  roriravedev_cheque_unicode_function chequeWide = host::Library().chequeWide;
  roriravedev_cheque_function chequeNarrow = host::Library().chequeNarrow;
  roriravedev_cheque_unicode_function explainWide = host::Library().explainWide;
  roriravedev_cheque_function explainNarrow = host::Library().explainNarrow;

  void Differs(Difference difference) {
    if (difference.check != Check::Amount) {
      ++tally.callsDiffering;
      if (Repeats(difference) == Recalls) ++tally.callsRepeating;
    }
    if (tally.first.size() < ReportedDifferences) tally.first.push_back(std::move(difference));
  }

  // Whether `call()` gives the sentence, whose text in its width is
  // `units`, in a block of its size or more (of exactly its size with
  // `exact`); when it does not, it is called again Recalls times at once,
  // each re-call's text read as the first call's is.
  template <typename Unit, typename Make>
  bool Call(const Make &call, std::uint64_t item, Check check, double value,
            std::uint32_t places, const Sentence &s, const Unit *units, bool exact = false) {
    std::string got;
    ++tally.calls;
    const HGLOBAL block = call();
    if (TakeBlock(block, units, s.length, got, exact)) return true;
    const std::string sentence(s.text, s.length);
    Difference difference{chunk.band, item, check, value, places, sentence,
                          std::move(got), HandleValue(block), {}};
    for (unsigned i = 0; i < Recalls; ++i) {
      std::string again;
      difference.again.push_back(TakeBlock(call(), units, s.length, again, exact) ? sentence
                                                                                   : again);
    }
    Differs(std::move(difference));
    return false;
  }

  bool Wide(std::uint64_t item, Check check, double value, std::uint32_t places,
            const Sentence &s) {
    return Call([&] { return wide(value, places, 0); }, item, check, value, places, s, s.units);
  }

  bool Narrow(std::uint64_t item, Check check, double value, std::uint32_t places,
              const Sentence &s) {
    return Call([&] { return narrow(value, places, 0); }, item, check, value, places, s, s.text);
  }

  // A decimal export's block for the text: the wide one's for UTF-16 text,
  // the narrow one's for 8-bit text; and the sentence in that width.
  roriravedev_block CallDecimal(const char16_t *text, std::uint32_t places) {
    return decimalWide(reinterpret_cast<const roriravedev_utf16 *>(text), places, 0);
  }
  roriravedev_block CallDecimal(const char *text, std::uint32_t places) {
    return decimalNarrow(text, places, 0);
  }
  static const char16_t *InWidth(const Sentence &s, const char16_t *) { return s.units; }
  static const char *InWidth(const Sentence &s, const char *) { return s.text; }

  // Whether the decimal export of the text's width gives the sentence for
  // it, in a block of exactly its size; re-called with the same text.
  template <typename Unit>
  bool Decimal(std::uint64_t item, Check check, double value, const Unit *text,
               std::uint32_t places, const Sentence &s) {
    return Call([&] { return CallDecimal(text, places); }, item, check, value, places, s,
                InWidth(s, text), true);
  }

  // Whether `call()`, made with the host's error value, gives the answer;
  // when it does not, it is called again Recalls times at once.
  template <typename Unit, typename Make>
  bool Answered(const Make &call, std::uint64_t item, Check check, double value,
                std::uint32_t places, const Answer<Unit> &answer) {
    std::string got;
    ++tally.calls;
    SetHostError();
    const HGLOBAL block = call();
    if (TakeAnswer(block, ErrorValue(), answer, got)) return true;
    Difference difference{chunk.band, item, check, value, places, answer.Shown(),
                          std::move(got), HandleValue(block), {}};
    for (unsigned i = 0; i < Recalls; ++i) {
      std::string again;
      SetHostError();
      const HGLOBAL block = call();
      difference.again.push_back(TakeAnswer(block, ErrorValue(), answer, again)
                                     ? difference.expected
                                     : again);
    }
    Differs(std::move(difference));
    return false;
  }

  // The amount's text (negated or not) through the cheque-line export and
  // the explanation export of the width chosen for it, with its style:
  // both held to the plain maker, and the empty style's lines to the
  // decimal sentence `s` itself.
  template <typename Unit>
  bool Cheque(std::uint64_t item, double value, const Unit *amount, std::size_t styleIndex,
              const Unit *style, std::uint32_t places, const Sentence &s, bool negated) {
    const Unit *const empty = InWidth(Sentence{"", u"", 0}, amount);
    Answer<Unit> linesAnswer{InWidth(s, amount), s.length, false, 0};
    Answer<Unit> explanationAnswer{empty, 0, false, 0};
    std::u16string made;
    std::string madeBytes;
    if (styleIndex != 0 || negated) {
      test::PlainCheque cheque;
      if constexpr (std::is_same_v<Unit, char16_t>) {
        cheque = test::PlainChequeLines(host::TextWidth::Wide, amount, places, style);
        made = std::move(cheque.text);
      } else {
        cheque = test::PlainChequeLines(amount, places, style);
        madeBytes = test::BytesOf(cheque.text);
      }
      const Unit *units;
      if constexpr (std::is_same_v<Unit, char16_t>) units = made.c_str();
      else units = madeBytes.c_str();
      const std::size_t length = std::char_traits<Unit>::length(units);
      const bool refused = cheque.outcome != test::ChequeOutcome::Lines;
      linesAnswer = Answer<Unit>{units, length, refused, test::ChequeErrorValue(cheque.outcome)};
      if (refused) explanationAnswer = Answer<Unit>{units, length, false, 0};
    }
    const bool same =
        Answered([&] { return CallCheque(amount, places, style, false); }, item,
                 ChequeCheck<Unit>(false, negated), value, places, linesAnswer);
    return Answered([&] { return CallCheque(amount, places, style, true); }, item,
                    ChequeCheck<Unit>(true, negated), value, places, explanationAnswer) &&
           same;
  }

  // The check of a cheque-line export (or, with `explanation`, of an
  // explanation export) of the width whose unit is Unit.
  template <typename Unit>
  static Check ChequeCheck(bool explanation, bool negated) {
    const Check first = explanation ? Check::ExplainWide : Check::ChequeWide;
    return static_cast<Check>(static_cast<unsigned>(first) +
                              (std::is_same_v<Unit, char> ? 2 : 0) + (negated ? 1 : 0));
  }

  roriravedev_block CallCheque(const char16_t *amount, std::uint32_t places,
                               const char16_t *style, bool explain) {
    const auto *a = reinterpret_cast<const roriravedev_utf16 *>(amount);
    const auto *s = reinterpret_cast<const roriravedev_utf16 *>(style);
    return explain ? explainWide(a, places, s) : chequeWide(a, places, s);
  }
  roriravedev_block CallCheque(const char *amount, std::uint32_t places, const char *style,
                               bool explain) {
    return explain ? explainNarrow(amount, places, style) : chequeNarrow(amount, places, style);
  }

  // The amount, and with `negated` its negation, through the cheque-line
  // exports of the width and with the style chosen for it.
  bool Cheques(std::uint64_t item, double value, const AmountText &text, std::uint32_t places,
               const Sentence &s, bool negated, bool &negatedSame) {
    const ChequeChoice choice = ChequeChoiceOf(plan, plan.bands[chunk.band], item);
    if (choice.width == host::TextWidth::Wide || chequeNarrow == nullptr)
      return ChequesIn(item, value, UnitsOf(text), NegatedUnitsOf(text), choice.style,
                       ChequeStyleUnits(choice.style).c_str(), places, s, negated, negatedSame);
    return ChequesIn(item, value, TextOf(text), NegatedTextOf(text), choice.style,
                     ChequeStyles[choice.style], places, s, negated, negatedSame);
  }

  template <typename Unit>
  bool ChequesIn(std::uint64_t item, double value, const Unit *amount, const Unit *negatedAmount,
                 std::size_t styleIndex, const Unit *style, std::uint32_t places,
                 const Sentence &s, bool negated, bool &negatedSame) {
    if (negated)
      negatedSame =
          Cheque(item, -value, negatedAmount, styleIndex, style, places, s, true) && negatedSame;
    return Cheque(item, value, amount, styleIndex, style, places, s, false);
  }

  // One amount through each wide export that takes it and, on the stride,
  // its negation and both through the narrow exports too; `parsed` is
  // false when the amount was found to differ before any call. Both
  // readers are held to the same bytes.
  void Amount(std::uint64_t item, bool onStride, const Passed &passed, std::uint32_t places,
              const Sentence &positive, const Sentence &negated, bool parsed = true) {
    const double value = passed.value;
    const AmountText *text = passed.text;
    const bool doubles = passed.throughDoubles;
    ++tally.amounts;
    bool same = parsed;
    bool negatedSame = true;
    if (doubles) same = Wide(item, Check::Wide, value, places, positive) && same;
    if (text != nullptr) {
      same = Decimal(item, Check::DecimalWide, value, UnitsOf(*text), places, positive) && same;
      if (ThroughCheques(plan, plan.bands[chunk.band], item))
        same = Cheques(item, value, *text, places, positive, onStride, negatedSame) && same;
    }
    if (onStride) {
      ++tally.amounts;
      if (doubles) {
        negatedSame = Wide(item, Check::WideNegated, -value, places, negated);
        if (narrow != nullptr) {
          same = Narrow(item, Check::Narrow, value, places, positive) && same;
          negatedSame =
              Narrow(item, Check::NarrowNegated, -value, places, negated) && negatedSame;
        }
      }
      if (text != nullptr) {
        negatedSame = Decimal(item, Check::DecimalWideNegated, -value, NegatedUnitsOf(*text),
                              places, negated) &&
                      negatedSame;
        if (decimalNarrow != nullptr) {
          same = Decimal(item, Check::DecimalNarrow, value, TextOf(*text), places, positive) &&
                 same;
          negatedSame = Decimal(item, Check::DecimalNarrowNegated, -value, NegatedTextOf(*text),
                                places, negated) &&
                        negatedSame;
        }
      }
      if (!negatedSame) ++tally.amountsDiffering;
    }
    if (!same) ++tally.amountsDiffering;
  }

  // The same, expected as the exact decimal reading in `s`.
  void Exact(std::uint64_t item, bool onStride, const Passed &passed, std::uint32_t places,
             const DecimalSentence &s, bool parsed = true) {
    const std::size_t at = NegatedOffset(s);
    Amount(item, onStride, passed, places, {PositiveText(s), PositiveUnits(s), s.length},
           {s.text + at, s.units + at, NegatedLength(s)}, parsed);
  }

  // The same, expected from the transcription of the double arithmetic.
  void Transcribed(std::uint64_t item, bool onStride, double value, std::uint32_t places) {
    const Expected positive(value, places);
    if (!onStride) {
      Amount(item, false, {value, nullptr}, places, positive.Of(), positive.Of());
      return;
    }
    const Expected negated(-value, places);
    Amount(item, true, {value, nullptr}, places, positive.Of(), negated.Of());
  }

  // A whole part given by its digits (16 to 39 of them, or 1 to 39 in a
  // cheque groups band), through the decimal exports alone,
  // expected from the plain speller of digit strings.
  void Long(std::uint64_t item, bool onStride, const DigitAmount &amount, AmountText &text) {
    StartDigitText(text, amount.whole, amount.fraction);
    const Expected positive(
        test::PlainDigitSentence(amount.whole, amount.fraction, amount.places, false));
    const Passed passed{0, &text, false};
    if (!onStride) {
      Amount(item, false, passed, amount.places, positive.Of(), positive.Of());
      return;
    }
    const Expected negated(
        test::PlainDigitSentence(amount.whole, amount.fraction, amount.places, true));
    Amount(item, true, passed, amount.places, positive.Of(), negated.Of());
  }
};

// Whether `value` is the double that a host's parser makes of the text.
bool ParsesTo(double value, const char *text) {
  const double parsed = std::strtod(text, nullptr);
  return std::memcmp(&parsed, &value, sizeof value) == 0;
}

}  // namespace

void CheckChunk(const Plan &plan, const Chunk &chunk, Tally &tally) {
  const Band &band = plan.bands[chunk.band];
  const BandCounts before{tally.amounts, tally.calls, tally.amountsDiffering, tally.callsDiffering};
  Checker checker{plan, chunk, tally};
  DecimalSentence sentence;
  AmountText text;
  // k and 10^decimals are exact doubles, so the quotient is rounded once:
  // the double nearest k / 10^decimals.
  const double scale = PowersOfTen[band.decimals];
  const std::uint64_t morePlaces = PowerOfTen(band.places - band.decimals);
  switch (band.kind) {
    case BandKind::Decimal: {
      std::uint64_t k = band.first + chunk.from;
      StartKText(text, k, band.decimals);
      const bool counted = band.decimals == band.places;
      if (counted) test::StartDecimalSentence(sentence, k, band.places);
      for (std::uint64_t item = chunk.from; item < chunk.to; ++item, ++k) {
        if (!counted) test::StartDecimalSentence(sentence, k * morePlaces, band.places);
        checker.Exact(item, k % Stride == 0, {static_cast<double>(k) / scale, &text},
                      band.places, sentence);
        if (counted) test::AdvanceDecimalSentence(sentence);
        AdvanceAmountText(text);
      }
      break;
    }
    case BandKind::RandomDecimal:
      for (std::uint64_t item = chunk.from; item < chunk.to; ++item) {
        const std::uint64_t k = DecimalK(band, item);
        test::StartDecimalSentence(sentence, k * morePlaces, band.places);
        StartKText(text, k, band.decimals);
        const double value = static_cast<double>(k) / scale;
        const bool parsed = ParsesTo(value, TextOf(text));
        if (!parsed) {
          char got[48];
          std::snprintf(got, sizeof got, "strtod gives %a", std::strtod(TextOf(text), nullptr));
          checker.Differs(Difference{chunk.band, item, Check::Amount, value, band.places,
                                     TextOf(text), got, 0, {}});
        }
        checker.Exact(item, item % Stride == 0, {value, &text}, band.places, sentence, parsed);
      }
      break;
    case BandKind::Fractions:
    case BandKind::Groups:
    case BandKind::SingleGroups:
      for (std::uint64_t item = chunk.from; item < chunk.to; ++item) {
        const ExactAmount amount = BandAmount(band, item);
        test::StartSplitSentence(sentence, amount.whole, amount.fraction, amount.places);
        StartAmountText(text, amount.whole, amount.fraction, amount.decimals);
        checker.Exact(item, item % Stride == 0, {amount.value, &text}, amount.places, sentence);
      }
      break;
    case BandKind::Doubles:
      for (std::uint64_t item = chunk.from; item < chunk.to; ++item)
        checker.Transcribed(item, item % Stride == 0, FromBits(band.first + item), band.places);
      break;
    case BandKind::LongGroups:
    case BandKind::LongSingleGroups:
    case BandKind::LongDrawn:
    case BandKind::ChequeGroups:
      for (std::uint64_t item = chunk.from; item < chunk.to; ++item)
        checker.Long(item, item % Stride == 0, LongAmount(band, item), text);
      break;
  }
  AddBandCounts(tally, chunk.band,
                BandCounts{tally.amounts - before.amounts, tally.calls - before.calls,
                           tally.amountsDiffering - before.amountsDiffering,
                           tally.callsDiffering - before.callsDiffering});
}

}  // namespace roriravedev::prove
