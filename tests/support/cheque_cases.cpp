/*
 * Gives the expected result of writing cheque amounts in words, as a constant table for tests to
 * walk. A row is one call, its amount, places and style, followed by the outcome and the exact
 * text, so a row stands on its own and none depends on the one before. Where the outcome is a
 * refusal, the text is the explanation and opens with what is refused: "amount: ", "style: " or
 * "fit: ". Nothing here makes the calls; the code that does so walks the table by its count, since
 * no closing row marks the end.
 */
#include "cheque_cases.h"

#include <iterator>

namespace roriravedev::test {
namespace {

// The four aliases keep the rows short, and the unnamed namespace keeps names this general local
// to the file. With Lines the text is the whole result, breaks and fill included. For 1234.56 with
// widths 30 and 40, "One thousand two hundred" is 24 characters; a space and "thirty-four" would
// make 36, so that word moves on and 6 stars fill the line. The next line has 30 characters and
// takes 10 stars. Lines left without words still count: 8 widths for "five" give 7 CR LF pairs.
constexpr ChequeOutcome Lines = ChequeOutcome::Lines;
// The number of decimals told is the position of the first nonzero digit beyond the places, not
// the length written: for 2 places 1.5050007 tells 3, since its third decimal is a 5, while
// 1.0000007 tells 7. Rows with two faults fix which one is told: 1.5x with 11 places is not an
// amount, -5 with 11 places has places above 10, and -1.505 with 2 places has too many decimals,
// so the sign is told last. Even -0.00 is refused for its sign.
constexpr ChequeOutcome Amount = ChequeOutcome::Amount;
// A quoted unknown key is cut after 16 characters, so the 21 of "abcdefghijklmnopqrstu" end at p
// and three dots; a quote, a backslash or a control character in it shows as \x and two hex
// digits. Limits have rows on both sides: a prefix of 40 characters passes and one of 41 is
// refused, as are a width of 1001 and a ninth line. The row for minor writes its control character
// in octal, \177, which ends after three digits; \x7F would take the b that follows as a further
// hex digit.
constexpr ChequeOutcome Style = ChequeOutcome::Style;
constexpr ChequeOutcome Fit = ChequeOutcome::Fit;

}  // namespace

// A new row needs all five fields in order, since one left off the end becomes null without an
// error. Null and empty differ for the reader: a null amount is refused, a null style gives lines.
// A fraction in words counts units of the last place, so 2.5 with 3 places gives "five hundred
// fils" and 0.1005 with 4 places gives 1005. Indian groups split 12345678 into 1 crore (10000000),
// 23 lakh (100000 each), 45 thousand and 678. case=title leaves the unit and the prefix as given,
// while case=upper changes them too.
extern const ChequeCase ChequeCases[] = {
    // The lines of the documented table.
    {"1234.56", 2, "", Lines, "one thousand two hundred thirty-four and 56 / 100"},
    {"1234.56", 2, "unit=dollar/dollars;fraction=slash;case=first", Lines,
     "One thousand two hundred thirty-four and 56/100 dollars"},
    {"1234.56", 2, "unit=Dollar/Dollars;minor=Cent/Cents;fraction=words;case=title;only", Lines,
     "One Thousand Two Hundred Thirty-Four Dollars and Fifty-Six Cents Only"},
    {"0.5", 2, "unit=dollar/dollars;minor=cent/cents;fraction=words", Lines,
     "zero dollars and fifty cents"},
    {"1", 0, "unit=dollar/dollars", Lines, "one dollar"},
    {"1.00", 2, "unit=dollar/dollars", Lines, "one and xx / 100 dollars"},
    {"1.00", 2, "unit=dollar/dollars;zero=omit", Lines, "one dollar"},
    {"5", 2, "zero=00;fraction=slash", Lines, "five and 00/100"},
    {"5", 2, "zero=no;fraction=slash;case=upper;unit=US dollars", Lines,
     "FIVE AND NO/100 US DOLLARS"},
    {"2.5", 3, "unit=dinar/dinars;minor=fils;fraction=words", Lines,
     "two dinars and five hundred fils"},
    {"1234.56", 2, "width=30,40;fill=*;fraction=slash;unit=dollar/dollars;case=first", Lines,
     "One thousand two hundred******\r\nthirty-four and 56/100 dollars**********"},
    {"5", 2, "prefix=***;width=25;fill=*;fraction=slash", Lines, "*** five and xx/100******"},
    {"77777.77", 2, "width=12,12", Fit,
     "fit: \"seventy-seven\" is longer than line 1 (12 characters)"},
    {"1234.56", 2, "width=10,10", Fit, "fit: the words need more than the field's 2 lines"},
    {"1234.56", 2, "fill=*", Style, "style: \"fill\" needs \"width\""},
    {"5", 2, "fraction=words", Style, "style: \"fraction=words\" needs \"minor\""},
    {"-5", 2, "", Amount, "amount: a cheque carries no negative amount"},

    // The null style is the empty one; the default values said aloud.
    {"12", 0, nullptr, Lines, "twelve"},
    {"0", 2, "case=lower;fraction=spaced;zero=xx", Lines, "zero and xx / 100"},
    // Singular and plural: the unit after figures is singular only for one
    // with no fraction shown; in words each unit follows its own number.
    {"1.01", 2, "unit=dollar/dollars;minor=cent/cents;fraction=words", Lines,
     "one dollar and one cent"},
    {"2.01", 2, "unit=dollar/dollars;minor=cent/cents;fraction=words", Lines,
     "two dollars and one cent"},
    {"1", 2, "unit=dollar/dollars;minor=cent/cents;fraction=words", Lines,
     "one dollar and zero cents"},
    {"1", 2, "unit=dollar/dollars;minor=cent/cents;fraction=words;zero=omit", Lines, "one dollar"},
    // With no places there is no fraction, in words as in figures.
    {"5", 0, "unit=dollar/dollars;minor=cent/cents;fraction=words", Lines, "five dollars"},
    {"1000001", 0, "unit=dollar/dollars", Lines, "one million one dollars"},
    {"0", 0, "unit=rand", Lines, "zero rand"},
    {"1.5", 2, "unit=euro/euros", Lines, "one and 50 / 100 euros"},
    {"0.001", 3, "minor=fils;fraction=words", Lines, "zero and one fils"},
    {"0.0000000001", 10, "minor=unit/units;fraction=words", Lines, "zero and one unit"},
    {"7.0123456789", 10, "minor=unit/units;fraction=words;case=title", Lines,
     "Seven and One Hundred Twenty-Three Million Four Hundred Fifty-Six Thousand Seven "
     "Hundred Eighty-Nine units"},
    {"5", 2, "zero=no", Lines, "five and no / 100"},
    {"5", 2, "zero=omit;only", Lines, "five only"},
    {"5", 2, "case=title;zero=no;only", Lines, "Five and no / 100 Only"},
    {"15", 2, "case=upper;prefix=Rupees;only", Lines, "RUPEES FIFTEEN AND XX / 100 ONLY"},
    {"15", 2, "case=first;prefix=Rupees", Lines, "Rupees Fifteen and xx / 100"},
    {"15", 2, "case=title;prefix=rupees", Lines, "rupees Fifteen and xx / 100"},
    // The lines: a line without words is all fill, or empty without one.
    {"5", 0, "width=10,5;fill=-", Lines, "five------\r\n-----"},
    {"5", 0, "width=10,5", Lines, "five\r\n"},
    {"5", 0, "width=4", Lines, "five"},
    {"5", 0, "width=3", Fit, "fit: \"five\" is longer than line 1 (3 characters)"},
    {"5", 2, "width=4,1", Fit, "fit: \"and\" is longer than line 2 (1 character)"},
    // The fraction in figures and a form with spaces stay whole.
    {"5", 2, "width=8,7", Fit, "fit: \"xx / 100\" is longer than line 2 (7 characters)"},
    {"5", 2, "width=8,8,8", Lines, "five and\r\nxx / 100\r\n"},
    {"5", 2, "width=13,13;unit=US dollars", Fit,
     "fit: the words need more than the field's 2 lines"},
    {"5", 2, "width=13,13,13;unit=US dollars", Lines, "five and\r\nxx / 100\r\nUS dollars"},
    {"5", 0, "width=13,13;unit=US dollars", Lines, "five\r\nUS dollars"},
    {"5", 0, "width=4,9;unit=US dollars", Fit,
     "fit: \"US dollars\" is longer than line 2 (9 characters)"},
    {"5", 0, "width=9;unit=US dollars", Fit, "fit: the words need more than the field's 1 line"},
    {"5", 0, "width=1000,1,1,1,1,1,1,1", Lines, "five\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},

    // English as cheques are written in Britain and in India: "and" and
    // "groups", each row of their table.
    {"105", 0, "and=british", Lines, "one hundred and five"},
    {"1005", 0, "and=british", Lines, "one thousand and five"},
    {"1000005", 0, "and=british", Lines, "one million and five"},
    {"1500", 0, "and=british", Lines, "one thousand five hundred"},
    {"123456", 2, "and=british;fraction=slash", Lines,
     "one hundred and twenty-three thousand four hundred and fifty-six and xx/100"},
    {"1005.05", 2, "and=british;unit=pound/pounds;minor=penny/pence;fraction=words", Lines,
     "one thousand and five pounds and five pence"},
    {"12345678", 2, "groups=indian", Lines,
     "one crore twenty-three lakh forty-five thousand six hundred seventy-eight and xx / 100"},
    {"100000", 0, "groups=indian", Lines, "one lakh"},
    {"1000000000000", 0, "groups=indian", Lines, "one lakh crore"},
    {"100000000000000", 0, "groups=indian", Lines, "one crore crore"},
    {"99999999999", 0, "groups=indian", Lines,
     "nine thousand nine hundred ninety-nine crore ninety-nine lakh ninety-nine thousand nine "
     "hundred ninety-nine"},
    {"10000005", 0, "groups=indian;and=british", Lines, "one crore and five"},
    {"10500000.25", 2,
     "groups=indian;and=british;unit=rupee/rupees;minor=paisa/paise;fraction=words;only;case=first",
     Lines, "One crore five lakh rupees and twenty-five paise only"},
    {"10500000.25", 2, "groups=indian;prefix=Rupees;minor=paisa/paise;fraction=words;only;case=title",
     Lines, "Rupees One Crore Five Lakh and Twenty-Five paise Only"},
    // The defaults said aloud; the inner "and" in each case, and as a word
    // of the lines; the fraction in words and a count of crores by the same
    // rules.
    {"5", 2, "and=us;groups=international", Lines, "five and xx / 100"},
    {"105", 0, "and=british;case=title", Lines, "One Hundred and Five"},
    {"105", 0, "and=british;case=upper", Lines, "ONE HUNDRED AND FIVE"},
    {"105", 0, "and=british;width=11,9", Lines, "one hundred\r\nand five"},
    {"0.1005", 4, "and=british;minor=fils;fraction=words", Lines,
     "zero and one thousand and five fils"},
    {"0.1234567890", 10, "groups=indian;and=british;minor=unit/units;fraction=words", Lines,
     "zero and one hundred and twenty-three crore forty-five lakh sixty-seven thousand eight "
     "hundred and ninety units"},
    {"10050000000", 0, "groups=indian;and=british", Lines, "one thousand and five crore"},
    {"1000005", 2, "groups=indian;and=british;unit=rupee/rupees", Lines,
     "ten lakh and five and xx / 100 rupees"},

    // The amount's faults, in the order that they are told.
    {nullptr, 2, "", Amount, "amount: none given"},
    {"1.505", 2, "", Amount, "amount: 3 decimals for 2 places"},
    {"-1.505", 2, "", Amount, "amount: 3 decimals for 2 places"},
    {"1.5", 0, "", Amount, "amount: 1 decimal for 0 places"},
    {"1.05", 1, "", Amount, "amount: 2 decimals for 1 place"},
    {"1.5050007", 2, "", Amount, "amount: 3 decimals for 2 places"},
    {"1.0000007", 2, "", Amount, "amount: 7 decimals for 2 places"},
    {"12,5", 2, "", Amount, "amount: not an amount"},
    {"-", 2, "", Amount, "amount: not an amount"},
    {"1000000000000000000000000000000000000000", 0, "", Amount, "amount: more than 39 digits"},
    {"5", 11, "", Amount, "amount: places above 10"},
    {"1.00000000000000000001", 11, "", Amount, "amount: places above 10"},
    {"1.5x", 11, "", Amount, "amount: not an amount"},
    {"-5", 11, "", Amount, "amount: places above 10"},
    {"-0.00", 2, "", Amount, "amount: a cheque carries no negative amount"},
    {"-5", 2, "colour=red", Amount, "amount: a cheque carries no negative amount"},

    // The style's faults.
    {"5", 2, "colour=red", Style, "style: unknown key \"colour\""},
    {"5", 2, "Case=upper", Style, "style: unknown key \"Case\""},
    {"5", 2, "case =upper", Style, "style: unknown key \"case \""},
    {"5", 2, "=upper", Style, "style: unknown key \"\""},
    {"5", 2, "abcdefghijklmnopqrstu", Style, "style: unknown key \"abcdefghijklmnop...\""},
    {"5", 2, "a\"b\\c\x01", Style, "style: unknown key \"a\\x22b\\x5Cc\\x01\""},
    {"5", 2, ";case=upper", Style, "style: an empty item"},
    {"5", 2, "case=upper;", Style, "style: an empty item"},
    {"5", 2, "case=upper;;only", Style, "style: an empty item"},
    {"5", 2, "only;only", Style, "style: \"only\" given twice"},
    {"5", 2, "case=upper;case=upper", Style, "style: \"case\" given twice"},
    {"5", 2, "case=Upper", Style, "style: \"case\" takes lower, upper, first or title"},
    {"5", 2, "case=upp", Style, "style: \"case\" takes lower, upper, first or title"},
    {"5", 2, "case=uppers", Style, "style: \"case\" takes lower, upper, first or title"},
    {"5", 2, "case", Style, "style: \"case\" takes lower, upper, first or title"},
    {"5", 2, "case=", Style, "style: \"case\" takes lower, upper, first or title"},
    {"5", 2, "only=yes", Style, "style: \"only\" takes no value"},
    {"5", 2, "fraction=word", Style, "style: \"fraction\" takes spaced, slash or words"},
    {"5", 2, "zero=0", Style, "style: \"zero\" takes xx, 00, no or omit"},
    {"5", 2, "unit=", Style, "style: \"unit\" takes one form or SINGULAR/PLURAL"},
    {"5", 2, "unit=/dollars", Style, "style: \"unit\" takes one form or SINGULAR/PLURAL"},
    {"5", 2, "unit=dollar/", Style, "style: \"unit\" takes one form or SINGULAR/PLURAL"},
    {"5", 2, "unit=a/b/c", Style, "style: \"unit\" takes one form or SINGULAR/PLURAL"},
    {"5", 2, "unit= dollar", Style, "style: \"unit\" takes one form or SINGULAR/PLURAL"},
    {"5", 2, "unit=dollar /dollars", Style, "style: \"unit\" takes one form or SINGULAR/PLURAL"},
    {"5", 2, "unit=a=b", Style, "style: \"unit\" takes one form or SINGULAR/PLURAL"},
    {"5", 2, "minor=a\tb", Style, "style: \"minor\" takes one form or SINGULAR/PLURAL"},
    {"5", 2, "minor=a\177b", Style, "style: \"minor\" takes one form or SINGULAR/PLURAL"},
    {"5", 2, "prefix=a/b", Style, "style: \"prefix\" takes one form"},
    {"5", 2, "prefix=1234567890123456789012345678901234567890", Lines,
     "1234567890123456789012345678901234567890 five and xx / 100"},
    {"5", 2, "prefix=12345678901234567890123456789012345678901", Style,
     "style: \"prefix\" takes one form"},
    {"5", 2, "width=0", Style,
     "style: \"width\" takes 1 to 8 line widths of 1 to 1000, separated by \",\""},
    {"5", 2, "width=1001", Style,
     "style: \"width\" takes 1 to 8 line widths of 1 to 1000, separated by \",\""},
    {"5", 2, "width=030", Style,
     "style: \"width\" takes 1 to 8 line widths of 1 to 1000, separated by \",\""},
    {"5", 2, "width=30,", Style,
     "style: \"width\" takes 1 to 8 line widths of 1 to 1000, separated by \",\""},
    {"5", 2, "width=1,1,1,1,1,1,1,1,1", Style,
     "style: \"width\" takes 1 to 8 line widths of 1 to 1000, separated by \",\""},
    {"5", 2, "width=30 ", Style,
     "style: \"width\" takes 1 to 8 line widths of 1 to 1000, separated by \",\""},
    {"5", 2, "width=10;fill=**", Style,
     "style: \"fill\" takes one character other than a control character, a space, \";\" or "
     "\"=\""},
    {"5", 2, "width=10;fill= ", Style,
     "style: \"fill\" takes one character other than a control character, a space, \";\" or "
     "\"=\""},
    {"5", 2, "width=10;fill==", Style,
     "style: \"fill\" takes one character other than a control character, a space, \";\" or "
     "\"=\""},
    {"5", 2, "width=10;fill=", Style,
     "style: \"fill\" takes one character other than a control character, a space, \";\" or "
     "\"=\""},
    {"5", 2, "and=brit", Style, "style: \"and\" takes us or british"},
    {"5", 2, "and", Style, "style: \"and\" takes us or british"},
    {"5", 2, "and=British", Style, "style: \"and\" takes us or british"},
    {"5", 2, "groups=Indian", Style, "style: \"groups\" takes international or indian"},
    {"5", 2, "groups=", Style, "style: \"groups\" takes international or indian"},
    {"5", 2, "groups=indian;groups=indian", Style, "style: \"groups\" given twice"},
    {"5", 2, "and=us;and=british", Style, "style: \"and\" given twice"},
    {"5", 2, "fraction=words;minor=cent/cents;zero=xx", Style,
     "style: with \"fraction=words\", \"zero\" takes omit only"},
    // The amount is told before the style, the style before the fit.
    {"1.505", 2, "colour=red", Amount, "amount: 3 decimals for 2 places"},
    {"77777.77", 2, "width=12,12;colour=red", Style, "style: unknown key \"colour\""},
};

// The count is taken here because the header declares the array without a bound, so a file that
// sees only the header cannot measure it. It must stay below the table, whose definition gives
// std::size the length, and it follows by itself when rows are added or removed. The header's
// extern declaration gives it external linkage; a const at namespace scope would otherwise be
// local to this file. Its value is a constant expression, so it is set before any start-up code
// that might read it.
const std::size_t ChequeCaseCount = std::size(ChequeCases);

}  // namespace roriravedev::test
