"""words() given each type of amount and of places: the examples' amounts
in every form that a Python host holds them, the places that each export
takes, and the values that are no amount."""
import enum
import re
from decimal import Decimal
from fractions import Fraction

import pytest

import roriravedev

# What host_amounts.txt writes in place of a sentence for an amount that
# the exact path refuses (more decimals than places), and for no number.
REFUSED = "refused"
NOT_A_NUMBER = "not a number"


def exact_forms(amount):
    """The amount as a Python host holds it for the decimal export: its
    text, a Decimal (also in the E notation that str() gives it, which
    format(d, "f") writes out), and an int where it is whole."""
    forms = [amount]
    try:
        forms += [Decimal(amount), Decimal(amount).normalize()]
    except ArithmeticError:
        return forms
    if re.fullmatch(r"[-+]?[0-9]+", amount):
        forms.append(int(amount))
    return forms


def test_the_examples_amounts_in_every_form(amount_row):
    amount, double_path, exact_path = amount_row
    for form in exact_forms(amount):
        if exact_path == REFUSED:
            with pytest.raises(ValueError) as refusal:
                roriravedev.words(form)
            message = str(refusal.value)
            assert "decimals for 2 places" in message, message
            # The library refuses a text, with its error value; the module
            # refuses a Decimal itself, with none.
            by_the_library = message.endswith(f"(error {roriravedev.ERROR_INVALID})")
            assert by_the_library == isinstance(form, str), message
        elif exact_path == NOT_A_NUMBER:
            # Refused by the library, or before it by the module's own check
            # (a Decimal NaN or infinity, a whole part past 39 digits).
            with pytest.raises(ValueError):
                roriravedev.words(form)
        else:
            assert roriravedev.words(form) == exact_path, repr(form)
    if double_path != NOT_A_NUMBER:
        assert roriravedev.words(float(amount)) == double_path


class Cents(enum.IntEnum):
    HUNDRED = 100


# (amount, places, sentence): the places of each export, and the forms of
# each type that a host may hold.
SPELLED = [
    ("12", 0, "twelve"),
    (Decimal("0.1234567890"), 10, "zero and 1234567890 / 10000000000"),
    (Decimal("1.5"), 1, "one and 5 / 10"),
    (Decimal("1.500"), 2, "one and 50 / 100"),
    (Decimal("-0"), 2, "zero and xx / 100"),
    (Decimal("1E+3"), 0, "one thousand"),
    # Told from the digits and the exponent, never written out: trailing
    # zeros past the places, a zero of any exponent.
    (Decimal("-12.3400000"), 2, "negative twelve and 34 / 100"),
    (Decimal("15" + "0" * 10**6 + "E-1000001"), 2, "one and 50 / 100"),
    (Decimal("1.00000E+5"), 0, "one hundred thousand"),
    (Decimal("0E-1000000000"), 2, "zero and xx / 100"),
    (Decimal("-0E-999999999999999999"), 2, "zero and xx / 100"),
    (Decimal("0E+999999999999999999"), 0, "zero"),
    ("+7.", 2, "seven and xx / 100"),
    (".5", 1, "zero and 5 / 10"),
    (-1234, 2, "negative one thousand two hundred thirty-four and xx / 100"),
    (Cents.HUNDRED, 0, "one hundred"),
    (10**39 - 1, 0, " ".join(["nine hundred ninety-nine" + scale for scale in
                             (" zillion", " decillion", " nonillion", " octillion", " septillion",
                              " sextillion", " quintillion", " quadrillion", " trillion",
                              " billion", " million", " thousand", "")])),
    (2.5, 0, "three"),
    (-0.0, 2, "zero and xx / 100"),
    (0.05, 2, "zero and 05 / 100"),
]


@pytest.mark.usefixtures("bounded_memory")
@pytest.mark.parametrize("amount, places, sentence", SPELLED, ids=lambda value: repr(value)[:40])
def test_spelled(amount, places, sentence):
    assert roriravedev.words(amount, places) == sentence


def test_a_float_with_places_above_10_acts_as_10():
    tenth = roriravedev.words(0.1, 10)
    assert tenth == "zero and 1000000000 / 10000000000"
    for places in (11, 1000, 2**32 - 1):
        assert roriravedev.words(0.1, places) == tenth


# (amount, places): places out of the export's range, 2**32 among them,
# which ctypes would pass as 0.
PLACES_OUT_OF_RANGE = [
    (Decimal("1"), 11), ("1", -1), (1, 11), (1, 2**32), (1.0, -1), (1.0, 2**32), (1.0, 2**64),
]


@pytest.mark.parametrize("amount, places", PLACES_OUT_OF_RANGE, ids=repr)
def test_places_out_of_range(amount, places):
    with pytest.raises(ValueError, match="places must be from 0 to"):
        roriravedev.words(amount, places)


@pytest.mark.parametrize("places", [True, False, 2.0, "2", None, Decimal(2), Fraction(2)],
                         ids=repr)
@pytest.mark.parametrize("amount", ["1", 1.0])
def test_places_of_another_type(amount, places):
    with pytest.raises(TypeError, match="places must be an int"):
        roriravedev.words(amount, places)


@pytest.mark.parametrize("amount", [True, False, None, 1j, b"12", bytearray(b"12"), [1],
                                    Fraction(1, 2)], ids=repr)
def test_amounts_of_another_type(amount):
    with pytest.raises(TypeError, match="is not an amount"):
        roriravedev.words(amount)


# A float NaN or infinity, which the double export would spell (a Decimal
# one is refused in the library's words: test_refusals.py).
@pytest.mark.parametrize("amount", [float("nan"), float("inf"), float("-inf")], ids=repr)
def test_nan_and_infinity(amount):
    with pytest.raises(ValueError, match=f"no cheque carries the amount {amount}$"):
        roriravedev.words(amount)
