/*
 * Turns the tallies of a run into text for people and for programs. ProgressLine builds the line
 * shown while checking goes on, PrintSummary writes the closing report, and WriteJsonSummary puts
 * the same figures into a file. They share the small formatters above them, so counts, rates and
 * the wording of an amount agree between the two reports. Bands are matched by index: entry b of
 * the tally's byBand belongs to entry b of the plan's bands, so both must come from the same plan.
 */
#include "run_summary.h"

#include <cinttypes>
#include <cstdarg>
#include <ctime>

#include "amount_text.h"
#include "band_amounts.h"
#include "cheque_styles.h"
#include "double_bits.h"

namespace roriravedev::prove {

using test::Bits;

namespace {

// The attribute has the compiler check the arguments from the second on against the format, as it
// does for printf.
std::string Format(const char *format, ...) __attribute__((format(printf, 1, 2)));

std::string Format(const char *format, ...) {
  // vsnprintf keeps at most 511 characters and a terminator here, so a longer result is cut rather
  // than written past the buffer.
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  return text;
}

// Rounds to whole seconds before choosing the units, so 59.6 becomes 60 and reads "1 min 0 s", not
// "60 s". From an hour on the seconds are dropped: 3725 gives "1 h 2 min". The argument must not
// be negative, as it is cast to an unsigned integer.
std::string Duration(double seconds) {
  const auto whole = static_cast<std::uint64_t>(seconds + 0.5);
  if (whole < 60) return Format("%" PRIu64 " s", whole);
  if (whole < 3600) return Format("%" PRIu64 " min %" PRIu64 " s", whole / 60, whole % 60);
  return Format("%" PRIu64 " h %" PRIu64 " min", whole / 3600, whole / 60 % 60);
}

// The unit is chosen before rounding: 21300000 gives "21.3 M" and 1500 gives "1.5 k", while a rate
// below 1000 has no decimals.
std::string Rate(double perSecond) {
  if (perSecond >= 1e6) return Format("%.1f M", perSecond / 1e6);
  if (perSecond >= 1e3) return Format("%.1f k", perSecond / 1e3);
  return Format("%.0f", perSecond);
}

// A time of zero gives a rate of 0 instead of a division by zero; ProgressLine takes that 0 to
// mean that no time left can be estimated.
double PerSecond(std::uint64_t count, double seconds) {
  return seconds > 0 ? static_cast<double>(count) / seconds : 0;
}

// "1 amount", "2 amounts"
std::string Counted(std::uint64_t count, const char *what) {
  return Format("%" PRIu64 " %s%s", count, what, count == 1 ? "" : "s");
}

// "1 amount differs", "0 calls differ"
std::string Differing(std::uint64_t count, const char *what) {
  return Counted(count, what) + (count == 1 ? " differs" : " differ");
}

// A style as the report quotes it: a byte past ASCII as \x{HH}.
std::string QuotedStyle(const char *style) {
  std::string quoted = "\"";
  for (; *style != 0; ++style) {
    // Without the cast, a byte from 0x80 on could be negative where char is signed, and would pass
    // the test below as plain ASCII. 0x7F is escaped as well.
    const auto byte = static_cast<unsigned char>(*style);
    quoted += byte < 0x7F ? std::string(1, *style) : Format("\\x{%X}", byte);
  }
  return quoted + "\"";
}

// "-0.070000000000000007 (-0x1.1eb851eb851ecp-4) with 2 places (k = 7, negated)",
// for a decimal export "\"-0.07\" with 2 places (k = 7, negated)", and for
// a cheque-line or explanation export "\"0.07\" with 2 places, style
// \"width=12,12\" (k = 7)"
std::string Amount(const Plan &plan, const Difference &d) {
  // The k and the style are not stored in the difference but worked out again from its band and
  // item, so the plan must be the one that was checked.
  const Band &band = plan.bands[d.band];
  const bool negated = IsNegated(d.check);
  std::string where;
  switch (band.kind) {
    case BandKind::Decimal: where = Format("k = %" PRIu64, DecimalK(band, d.item)); break;
    case BandKind::RandomDecimal:
      where = Format("draw %" PRIu64 ", k = %" PRIu64, d.item, DecimalK(band, d.item));
      break;
    case BandKind::Doubles: where = Format("double %" PRIu64 " of the band", d.item); break;
    default: where = Format("amount %" PRIu64 " of the band", d.item); break;
  }
  if (negated) where += ", negated";
  std::string places = Counted(d.places, "place");
  if (IsCheque(d.check))
    places += ", style " + QuotedStyle(ChequeStyles[ChequeChoiceOf(plan, band, d.item).style]);
  // BandText has no sign of its own here, so the minus is put before it when the check negates the
  // amount. Other amounts print d.value, with 17 significant digits, enough to tell any two
  // doubles apart, and in exact hexadecimal.
  if (IsDecimal(d.check))
    return Format("\"%s%s\" with %s (%s)", negated ? "-" : "", BandText(band, d.item).c_str(),
                  places.c_str(), where.c_str());
  return Format("%.17g (%a) with %s (%s)", d.value, d.value, places.c_str(), where.c_str());
}

// "4 calls differ, 4 repeat on all 3 re-calls"; the calls alone when none differ.
std::string CallsDiffering(const Tally &tally) {
  std::string text = Differing(tally.callsDiffering, "call");
  if (tally.callsDiffering != 0)
    text += Format(", %" PRIu64 " %s on all %u re-calls", tally.callsRepeating,
                   tally.callsRepeating == 1 ? "repeats" : "repeat", Recalls);
  return text;
}

// "3 of 3 re-calls", with "it did not repeat" when none gave it again.
std::string Repeated(const Difference &d) {
  const unsigned repeats = Repeats(d);
  return Format("%u of %u re-calls%s", repeats, static_cast<unsigned>(d.again.size()),
                repeats == 0 ? ": it did not repeat" : "");
}

std::string JsonText(const std::string &text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    if (static_cast<unsigned char>(c) < 0x20)
      quoted += Format("\\u%04x", static_cast<unsigned>(c));
    else
      quoted += c;
  }
  return quoted + "\"";
}

// The Z in the format marks UTC, which is why the time goes through gmtime and not localtime.
std::string Now() {
  const std::time_t now = std::time(nullptr);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&now));
  return text;
}

}  // namespace

// An empty run counts as 100 % instead of dividing by zero. The amounts must satisfy done <=
// total, since the unsigned difference would wrap otherwise. For 1000000 of 4000000 after 2 s the
// rate is 500.0 k/s, and the 3000000 left take 6 s.
std::string ProgressLine(std::uint64_t done, std::uint64_t total, double seconds) {
  const double rate = PerSecond(done, seconds);
  std::string line = Format("prove: %" PRIu64 " of %" PRIu64 " amounts (%.1f %%), %s/s", done,
                            total, total ? 100.0 * static_cast<double>(done) / total : 100.0,
                            Rate(rate).c_str());
  if (rate > 0) line += ", " + Duration(static_cast<double>(total - done) / rate) + " left";
  return line;
}

void PrintSummary(std::FILE *out, const Plan &plan, const Tally &tally, const RunFacts &facts) {
  std::fprintf(out, "prove: %s, %s; %s, %s; %.1f s (%s, %s, %u %s, %s amounts/s)\n",
               Counted(tally.amounts, "amount").c_str(), Counted(tally.calls, "call").c_str(),
               Differing(tally.amountsDiffering, "amount").c_str(), CallsDiffering(tally).c_str(),
               facts.seconds, facts.build.c_str(), facts.library.c_str(), facts.jobs, facts.workers,
               Rate(PerSecond(tally.amounts, facts.seconds)).c_str());
  // Bands without a differing amount are left out here, whereas the JSON summary lists them with
  // their zeros.
  for (std::size_t b = 0; b < tally.byBand.size(); ++b)
    if (tally.byBand[b].amountsDiffering != 0)
      std::fprintf(out, "prove: %s, %s in %s\n",
                   Differing(tally.byBand[b].amountsDiffering, "amount").c_str(),
                   Differing(tally.byBand[b].callsDiffering, "call").c_str(),
                   plan.bands[b].name.c_str());
  // Without a recorded difference the report ends here, so no heading stands over an empty list.
  if (tally.first.empty()) return;
  std::fprintf(out, "prove: the first %s:\n", Counted(tally.first.size(), "difference").c_str());
  for (const Difference &d : tally.first) {
    std::fprintf(out, "  %s: %s, %s\n    expected: %s\n    got:      %s\n",
                 plan.bands[d.band].name.c_str(), Amount(plan, d).c_str(), CheckName(d.check),
                 d.expected.c_str(), d.got.c_str());
    // Whole parts of 16 to 39 digits are given as text alone.
    if (ThroughDoubles(plan.bands[d.band].kind))
      std::fprintf(out, "    bits:     0x%016" PRIX64 "\n", Bits(d.value));
    // A difference of Check::Amount is reported without a handle and re-calls; the JSON summary
    // makes the same distinction.
    if (d.check == Check::Amount) continue;
    std::fprintf(out, "    handle:   0x%" PRIX64 "\n", d.handle);
    for (const std::string &again : d.again) std::fprintf(out, "    again:    %s\n", again.c_str());
    std::fprintf(out, "    repeated: %s\n", Repeated(d).c_str());
  }
}

bool WriteJsonSummary(const std::string &path, const Plan &plan, const Tally &tally,
                      const RunFacts &facts) {
  // Binary mode keeps the line ends as plain LF on Windows too. An existing file of that name is
  // emptied.
  std::FILE *file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  std::fprintf(file, "{\n  \"date\": \"%s\",\n  \"build\": %s,\n  \"library\": %s,\n",
               Now().c_str(), JsonText(facts.build).c_str(), JsonText(facts.library).c_str());
  // The worker kind goes between quotes without JsonText, so it must hold nothing that JSON would
  // need escaped.
  std::fprintf(file, "  \"mode\": %s,\n  \"jobs\": %u,\n  \"workers\": \"%s\",\n",
               JsonText(plan.mode).c_str(), facts.jobs, facts.workers);
  std::fprintf(file,
               "  \"amounts\": %" PRIu64 ",\n  \"calls\": %" PRIu64
               ",\n  \"amounts_differing\": %" PRIu64 ",\n  \"calls_differing\": %" PRIu64
               ",\n  \"calls_repeating\": %" PRIu64
               ",\n  \"seconds\": %.3f,\n  \"amounts_per_second\": %.0f,\n"
               "  \"calls_per_second\": %.0f,\n",
               tally.amounts, tally.calls, tally.amountsDiffering, tally.callsDiffering,
               tally.callsRepeating, facts.seconds, PerSecond(tally.amounts, facts.seconds),
               PerSecond(tally.calls, facts.seconds));
  std::fprintf(file, "  \"bands\": [");
  for (std::size_t b = 0; b < plan.bands.size(); ++b) {
    // The tally may hold fewer bands than the plan; those past its end are written with zero
    // counts, so the array has an entry for each band of the plan.
    const BandCounts counts = b < tally.byBand.size() ? tally.byBand[b] : BandCounts{};
    std::fprintf(file,
                 "%s\n    {\"name\": %s, \"places\": %u, \"count\": %" PRIu64
                 ", \"amounts\": %" PRIu64 ", \"calls\": %" PRIu64
                 ", \"amounts_differing\": %" PRIu64 ", \"calls_differing\": %" PRIu64 "}",
                 b ? "," : "", JsonText(plan.bands[b].name).c_str(),
                 static_cast<unsigned>(plan.bands[b].places), plan.bands[b].count, counts.amounts,
                 counts.calls, counts.amountsDiffering, counts.callsDiffering);
  }
  std::fprintf(file, "\n  ],\n  \"first_differences\": [");
  // The comma is written before an entry, and not before the first, so none trails the last one,
  // which JSON forbids.
  for (std::size_t i = 0; i < tally.first.size(); ++i) {
    const Difference &d = tally.first[i];
    std::fprintf(file, "%s\n    {\"band\": %s, \"check\": \"%s\", \"amount\": %s",
                 i ? "," : "", JsonText(plan.bands[d.band].name).c_str(), CheckName(d.check),
                 JsonText(Amount(plan, d)).c_str());
    if (ThroughDoubles(plan.bands[d.band].kind))
      std::fprintf(file, ", \"bits\": \"0x%016" PRIX64 "\"", Bits(d.value));
    std::fprintf(file, ", \"expected\": %s, \"got\": %s", JsonText(d.expected).c_str(),
                 JsonText(d.got).c_str());
    if (d.check != Check::Amount) {
      // The handle, like the bits above, is a hexadecimal string because many JSON readers hold
      // numbers as doubles, which are exact for integers only up to 2^53.
      std::fprintf(file, ", \"handle\": \"0x%" PRIX64 "\", \"again\": [", d.handle);
      for (std::size_t a = 0; a < d.again.size(); ++a)
        std::fprintf(file, "%s%s", a ? ", " : "", JsonText(d.again[a]).c_str());
      std::fprintf(file, "], \"repeats\": %u", Repeats(d));
    }
    std::fprintf(file, "}");
  }
  std::fprintf(file, "\n  ]\n}\n");
  // fclose writes out what is still buffered, so its result counts towards whether the file was
  // written.
  return std::fclose(file) == 0;
}

}  // namespace roriravedev::prove
