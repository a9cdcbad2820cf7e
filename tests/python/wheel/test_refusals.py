"""The texts that the decimal export refuses: ValueError with the
library's explanation of the refusal and its error value. The amounts that
the module refuses itself, for words() and for cheque_lines(), with the
library's words: the same as the library gives for their texts."""
from decimal import Decimal

import pytest

import roriravedev

# (text, places, the library's reason).
REFUSALS = [
    ("1.505", 2, "3 decimals for 2 places"),
    ("1.5050007", 2, "3 decimals for 2 places"),
    ("1.0000007", 2, "7 decimals for 2 places"),
    ("0.00000000001", 10, "11 decimals for 10 places"),
    ("1.5", 0, "1 decimal for 0 places"),
    ("-0.15", 1, "2 decimals for 1 place"),
    ("1e3", 2, "not an amount"),
    (" 12", 2, "not an amount"),
    ("12 ", 2, "not an amount"),
    ("1,234.56", 2, "not an amount"),
    ("0x10", 2, "not an amount"),
    ("inf", 2, "not an amount"),
    ("nan", 2, "not an amount"),
    ("\u0661\u0662", 2, "not an amount"),
    ("\uff11", 2, "not an amount"),
    ("1\ud800", 2, "not an amount"),
    ("", 2, "not an amount"),
    (".", 2, "not an amount"),
    ("-", 2, "not an amount"),
    ("+.", 2, "not an amount"),
    ("1.2.3", 2, "not an amount"),
    ("+-1", 2, "not an amount"),
    ("1-", 2, "not an amount"),
    ("9" * 40, 0, "more than 39 digits"),
    ("-00" + "1" * 41 + ".5", 2, "more than 39 digits"),
]


@pytest.mark.parametrize("text, places, reason", REFUSALS, ids=repr)
def test_refused_with_the_librarys_reason(text, places, reason):
    with pytest.raises(ValueError) as refusal:
        roriravedev.words(text, places)
    assert str(refusal.value) == (f"roriravedev refused the amount {text!r} with {places} places: "
                                  f"{reason} (error {roriravedev.ERROR_INVALID})")


# (amount, places, the library's reason): ints and Decimals that the
# module refuses itself, told from their digits and exponent.
OWN_REFUSALS = [
    (Decimal("1.505"), 2, "3 decimals for 2 places"),
    (Decimal("-1234.567"), 2, "3 decimals for 2 places"),
    (Decimal("1.0500001"), 2, "7 decimals for 2 places"),
    (Decimal("0.15"), 1, "2 decimals for 1 place"),
    (Decimal("1.00000000001E+10"), 0, "1 decimal for 0 places"),
    (Decimal("1E-11"), 10, "11 decimals for 10 places"),
    (Decimal("NaN"), 2, "not an amount"),
    (Decimal("-sNaN"), 2, "not an amount"),
    (Decimal("Infinity"), 2, "not an amount"),
    (Decimal("-Infinity"), 0, "not an amount"),
    (Decimal("1E+39"), 0, "more than 39 digits"),
    (Decimal("-9.99E+40"), 2, "more than 39 digits"),
    (10**39, 0, "more than 39 digits"),
    (-10**39, 2, "more than 39 digits"),
]
# The same of amounts whose text would be huge, or that str() refuses:
# told at once, before any text is written out.
HUGE_REFUSALS = [
    (Decimal("1E-1000000000"), 2, "1000000000 decimals for 2 places"),
    (Decimal("1E-999999999999999999"), 10, "999999999999999999 decimals for 10 places"),
    (Decimal("1" + "0" * 10**6 + "1E-1000001"), 2, "1000001 decimals for 2 places"),
    (Decimal("-9.9E+999999999"), 2, "more than 39 digits"),
    (-10**5000, 2, "more than 39 digits"),
]


def case_id(value):
    """A case's name: its value's repr, or its start; an int too long for
    repr by its size."""
    if isinstance(value, int) and value.bit_length() > 10000:
        return f"an int of {value.bit_length()} bits"
    return repr(value)[:40]


def text_of(amount):
    """The amount's text, as a host would write out its figures."""
    return format(amount, "f") if isinstance(amount, Decimal) else str(amount)


@pytest.mark.usefixtures("bounded_memory")
@pytest.mark.parametrize("amount, places, reason", OWN_REFUSALS + HUGE_REFUSALS, ids=case_id)
def test_refused_by_the_module_in_the_librarys_words(amount, places, reason):
    with pytest.raises(ValueError) as refusal:
        roriravedev.words(amount, places)
    # Without an error value: the library was not called.
    assert str(refusal.value).startswith("roriravedev refused the amount ")
    assert str(refusal.value).endswith(f" with {places} places: {reason}")
    with pytest.raises(roriravedev.ChequeRefused) as refusal:
        roriravedev.cheque_lines(amount, places)
    assert (refusal.value.kind, refusal.value.explanation, refusal.value.error) == (
        "amount", f"amount: {reason}", None)


@pytest.mark.parametrize("amount, places, reason", OWN_REFUSALS, ids=repr)
def test_the_library_gives_the_same_reason_for_the_text(amount, places, reason):
    with pytest.raises(ValueError) as refusal:
        roriravedev.words(text_of(amount), places)
    assert str(refusal.value).endswith(
        f" with {places} places: {reason} (error {roriravedev.ERROR_INVALID})")
    with pytest.raises(roriravedev.ChequeRefused) as refusal:
        roriravedev.cheque_lines(text_of(amount), places)
    assert (refusal.value.kind, refusal.value.explanation, refusal.value.error) == (
        "amount", f"amount: {reason}", roriravedev.ERROR_INVALID)


def test_a_nul_is_refused_before_the_library_reads_up_to_it():
    with pytest.raises(ValueError) as refusal:
        roriravedev.words("5\x005")
    assert str(refusal.value) == ("roriravedev refused the amount '5\\x005' with 2 places: "
                                  "not an amount (it holds a NUL)")


# (text, places, sentence): texts at the edges of the rules that the
# library takes; the longest whole part spelled as its int is.
NINES = roriravedev.words(10**39 - 1, 0)
TAKEN = [("0012.50", 2, "twelve and 50 / 100"), ("12.", 2, "twelve and xx / 100"),
         (".5", 1, "zero and 5 / 10"), ("+5", 0, "five"), ("-0.00", 2, "zero and xx / 100"),
         ("1.500", 2, "one and 50 / 100"), ("0" * 50 + "1", 0, "one"),
         ("1." + "0" * 100, 2, "one and xx / 100"), ("9" * 39, 0, NINES),
         ("-" + "9" * 39 + ".99", 2, f"negative {NINES} and 99 / 100")]


@pytest.mark.parametrize("text, places, sentence", TAKEN, ids=lambda value: repr(value)[:20])
def test_taken(text, places, sentence):
    assert roriravedev.words(text, places) == sentence
