"""The texts that the decimal export refuses: ValueError with the reason
that the module's own check of the same rules finds, and the library's
error value; that check agrees with the library on every text. The
Decimals that the module refuses itself, with the reason."""
import random
import re
from decimal import Decimal

import pytest

import roriravedev

# (text, places, what the reason says).
REFUSALS = [
    ("1.505", 2, "digits other than 0 past 2 decimal places"),
    ("0.00000000001", 10, "past 10 decimal places"),
    ("1.5", 0, "past 0 decimal places"),
    ("1e3", 2, "'e' is no part of an amount"),
    (" 12", 2, "' ' is no part of an amount"),
    ("12 ", 2, "' ' is no part of an amount"),
    ("1,234.56", 2, "',' is no part of an amount"),
    ("0x10", 2, "'x' is no part of an amount"),
    ("inf", 2, "'i' is no part of an amount"),
    ("nan", 2, "'n' is no part of an amount"),
    ("\u0661\u0662", 2, "'\u0661' is no part of an amount"),
    ("\uff11", 2, "'\uff11' is no part of an amount"),
    ("1\ud800", 2, r"'\ud800' is no part of an amount"),
    ("", 2, "it holds no digit"),
    (".", 2, "it holds no digit"),
    ("-", 2, "it holds no digit"),
    ("+.", 2, "it holds no digit"),
    ("1.2.3", 2, "more than one point"),
    ("+-1", 2, "a sign may stand only in front, once"),
    ("1-", 2, "a sign may stand only in front, once"),
    ("9" * 40, 0, "it has 40 digits before the point"),
    ("-00" + "1" * 41 + ".5", 2, "it has 41 digits before the point"),
]


@pytest.mark.parametrize("text, places, reason", REFUSALS, ids=repr)
def test_refused_with_the_reason(text, places, reason):
    with pytest.raises(ValueError) as refusal:
        roriravedev.words(text, places)
    message = str(refusal.value)
    assert reason in message
    assert repr(text) in message and f"with {places} places" in message
    assert f"(error {roriravedev.ERROR_INVALID})" in message


# (Decimal, places): digits other than 0 past the places, which the module
# tells from the digits and the exponent, however large, and refuses
# itself, before any text is written out.
DECIMALS_PAST_PLACES = [
    (Decimal("-1234.567"), 2),
    (Decimal("1.00000000001E+10"), 0),
    (Decimal("1E-11"), 10),
    (Decimal("1E-1000000000"), 2),
    (Decimal("1E-999999999999999999"), 10),
]


@pytest.mark.usefixtures("bounded_memory")
@pytest.mark.parametrize("amount, places", DECIMALS_PAST_PLACES, ids=repr)
def test_a_decimal_past_the_places_is_refused_with_the_reason(amount, places):
    with pytest.raises(ValueError) as refusal:
        roriravedev.words(amount, places)
    assert str(refusal.value) == (
        f"roriravedev refused the amount {amount!r} with {places} places: it has digits other "
        f"than 0 past {places} decimal places: round it first, by your own rule (Decimal.quantize)")


def test_a_nul_is_refused_before_the_library_reads_up_to_it():
    with pytest.raises(ValueError, match="it holds a NUL"):
        roriravedev.words("5\x005")


# Texts at the edges of the rules that the library takes.
TAKEN = [("0012.50", 2), ("12.", 2), (".5", 1), ("+5", 0), ("-0.00", 2), ("1.500", 2),
         ("0" * 50 + "1", 0), ("1." + "0" * 100, 2), ("9" * 39, 0), ("-" + "9" * 39 + ".99", 2)]


@pytest.mark.parametrize("text, places", TAKEN, ids=lambda value: repr(value)[:20])
def test_taken(text, places):
    assert roriravedev.words(text, places)
    assert roriravedev._refusal(text, places) is None  # pylint: disable=protected-access


def drawn_texts(draws):
    """Texts of the characters of amounts and some others, short ones and
    whole parts around 39 digits, with places from 0 to 10."""
    generator = random.Random(20261224)
    units = "0123456789" * 3 + "....++--e x"
    for _ in range(draws):
        length = generator.choice([generator.randrange(9), generator.randrange(36, 44)])
        text = "".join(generator.choice(units) for _ in range(length))
        if generator.randrange(4) == 0:
            text = text.replace(".", "") + "." + "".join(
                generator.choice("0000000001") for _ in range(generator.randrange(14)))
        yield text, generator.randrange(11)


def test_the_modules_check_agrees_with_the_library():
    disagreements = []
    for text, places in drawn_texts(20000):
        reason = roriravedev._refusal(text, places)  # pylint: disable=protected-access
        try:
            roriravedev.words(text, places)
            taken = True
        except ValueError as refusal:
            taken = False
            assert re.search(r"\(error \d+\)$", str(refusal))
        if taken != (reason is None):
            disagreements.append((text, places, reason))
    assert not disagreements[:20]
