/*
 * Writes an amount's sentence into a buffer and steps it to the next amount, spelling the words
 * again only when the whole part changes. A start function has to come first, as it sets the scale
 * and the text that the advance edits. Changes to the 8-bit text are copied to the wide units.
 */
#include "decimal_sentence.h"

#include <cstring>
#include <string>

#include "plain_speller.h"

namespace roriravedev::test {
namespace {

constexpr char SignWord[] = "negative ";
static_assert(sizeof SignWord - 1 == DecimalSentence::SignLength, "the sign fits its slot");

char *Append(char *end, const std::string &piece) {
  std::memcpy(end, piece.data(), piece.size());
  return end + piece.size();
}

char *Append(char *end, const char *piece) {
  const std::size_t size = std::strlen(piece);
  std::memcpy(end, piece, size);
  return end + size;
}

void Widen(DecimalSentence &s, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) s.units[i] = static_cast<unsigned char>(s.text[i]);
}

// Fills a fixed width from the right: at 2 places, 5 gives "05", while 0 gives "xx".
void WriteDigits(DecimalSentence &s) {
  char *digits = s.text + s.digitsAt;
  if (s.fraction == 0) {
    std::memset(digits, 'x', s.places);
    return;
  }
  std::uint64_t rest = s.fraction;
  for (unsigned i = s.places; i-- > 0; rest /= 10) digits[i] = static_cast<char>('0' + rest % 10);
}

// Everything after the sign, from `whole` and `fraction`.
void Write(DecimalSentence &s) {
  char *const start = s.text + s.SignLength;
  char *end = start;
  if (s.whole == 0) {
    end = Append(end, "zero");
  } else {
    unsigned groups[PlainScaleCount];
    unsigned count = 0;
    for (std::uint64_t rest = s.whole; rest != 0; rest /= 1000)
      groups[count++] = static_cast<unsigned>(rest % 1000);
    bool first = true;
    for (unsigned g = count; g-- > 0;) {
      if (groups[g] == 0) continue;
      if (!first) *end++ = ' ';
      first = false;
      end = Append(Append(end, PlainGroupWords(groups[g])), PlainScaleWord(g));
    }
  }
  if (s.places > 0) {
    end = Append(end, " and ");
    s.digitsAt = static_cast<std::size_t>(end - s.text);
    end += s.places;
    WriteDigits(s);
    end = Append(end, " / 1");
    std::memset(end, '0', s.places);
    end += s.places;
  }
  *end = 0;
  // Leaves out the sign, so the text can be read from its slot or from behind it.
  s.length = static_cast<std::size_t>(end - start);
  // One unit more than the length takes the terminator along.
  Widen(s, s.SignLength, s.SignLength + s.length + 1);
}

// The sentence of whole and fraction at the places already set.
void Start(DecimalSentence &s, std::uint64_t whole, std::uint64_t fraction) {
  s.whole = whole;
  s.fraction = fraction;
  std::memcpy(s.text, SignWord, s.SignLength);
  Widen(s, 0, s.SignLength);
  Write(s);
}

void SetPlaces(DecimalSentence &s, unsigned places) {
  s.places = places;
  s.scale = 1;
  for (unsigned i = 0; i < places; ++i) s.scale *= 10;
}

}  // namespace

void StartDecimalSentence(DecimalSentence &s, std::uint64_t k, unsigned places) {
  SetPlaces(s, places);
  Start(s, k / s.scale, k % s.scale);
}

// fraction must be below 10 to the power `places`, since the advance tests for equality with the
// scale.
void StartSplitSentence(DecimalSentence &s, std::uint64_t whole, std::uint64_t fraction,
                        unsigned places) {
  SetPlaces(s, places);
  Start(s, whole, fraction);
}

void AdvanceDecimalSentence(DecimalSentence &s) {
  // At 0 places the scale is 1, so every step ends in this branch and the code below has at least
  // one digit.
  if (++s.fraction == s.scale) {
    s.fraction = 0;
    ++s.whole;
    Write(s);
    return;
  }
  char *digits = s.text + s.digitsAt;
  // The text still holds the x's of fraction 0, so there is no digit to count up.
  if (s.fraction == 1) {
    WriteDigits(s);
  } else {
    // 199 becomes 200: both nines turn to 0 and the 1 goes up. The digits cannot all be nines, as
    // the next fraction would have equalled the scale.
    unsigned i = s.places - 1;
    while (digits[i] == '9') digits[i--] = '0';
    ++digits[i];
  }
  Widen(s, s.digitsAt, s.digitsAt + s.places);
}

}  // namespace roriravedev::test
