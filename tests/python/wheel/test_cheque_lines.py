"""cheque_lines(): the header's examples, the amount's types, the keyword
arguments that build the style, text outside ASCII through the UTF-16
export, and each kind of refusal with the library's explanation and error
value. (The amounts that the module refuses itself: test_refusals.py.)"""
import pickle
from decimal import Decimal
from fractions import Fraction

import pytest

import roriravedev

# The error value of each kind of refusal.
ERRORS = {"amount": roriravedev.ERROR_INVALID, "style": roriravedev.ERROR_STYLE,
          "fit": roriravedev.ERROR_NO_FIT}


def refusal(amount, places=2, style="", **keywords):
    """(kind, explanation, error) of the ChequeRefused that the call raises."""
    with pytest.raises(roriravedev.ChequeRefused) as refused:
        roriravedev.cheque_lines(amount, places, style, **keywords)
    return refused.value.kind, refused.value.explanation, refused.value.error


def test_the_headers_examples(cheque_row):
    amount, places, style, outcome = cheque_row
    if isinstance(outcome, list):
        assert roriravedev.cheque_lines(amount, places, style) == outcome
    else:
        kind, explanation = outcome
        assert refusal(amount, places, style) == (kind, explanation, ERRORS[kind])


# (forms of one amount, places, style, lines): a str, a Decimal (also in E
# notation, with trailing zeros, with a huge exponent), an int.
FORMS = [
    (["1234.56", Decimal("1234.56"), Decimal("1.23456E+3"), Decimal("1234.560000")], 2,
     "fraction=slash", ["one thousand two hundred thirty-four and 56/100"]),
    (["1234", 1234, Decimal("1234"), Decimal("1.234E+3")], 0, "unit=dollar/dollars",
     ["one thousand two hundred thirty-four dollars"]),
    (["1.5", Decimal("15" + "0" * 10**6 + "E-1000001")], 2, "", ["one and 50 / 100"]),
    (["0", 0, Decimal("0E-1000000000"), Decimal("0E+999999999999999999")], 2, "zero=omit",
     ["zero"]),
]


@pytest.mark.usefixtures("bounded_memory")
@pytest.mark.parametrize("forms, places, style, lines", FORMS, ids=lambda value: repr(value)[:30])
def test_every_form_of_an_amount(forms, places, style, lines):
    for amount in forms:
        assert roriravedev.cheque_lines(amount, places, style) == lines, repr(amount)[:40]


def test_a_float_is_refused_with_the_reason():
    with pytest.raises(TypeError, match="spelled from its figures, not from a binary float"):
        roriravedev.cheque_lines(1234.56)


# (amount, places, style, keywords): arguments of another type.
WRONG_TYPES = [
    (True, 2, "", {}), (None, 2, "", {}), (b"12", 2, "", {}), (Fraction(1, 2), 2, "", {}),
    ("1", 2.0, "", {}), ("1", True, "", {}), ("1", 2, b"only", {}), ("1", 2, 5, {}),
    ("1", 2, "", {"unit": 5}), ("1", 2, "", {"unit": ("dollar", 5)}),
    ("1", 2, "", {"prefix": ("a", "b")}), ("1", 2, "", {"width": 2.5}),
    ("1", 2, "", {"width": True}), ("1", 2, "", {"width": (30, "40")}),
    ("1", 2, "", {"only": "yes"}), ("1", 2, "", {"only": 1}), ("1", 2, "", {"fill": 42}),
    ("1", 2, "", {"and_": True}), ("1", 2, "", {"groups": ("indian",)}),
]


@pytest.mark.parametrize("amount, places, style, keywords", WRONG_TYPES, ids=repr)
def test_arguments_of_another_type(amount, places, style, keywords):
    with pytest.raises(TypeError, match="^roriravedev: "):
        roriravedev.cheque_lines(amount, places, style, **keywords)


def test_the_argument_and__is_named_as_written():
    with pytest.raises(TypeError, match="^roriravedev: and_ takes a str, not 5$"):
        roriravedev.cheque_lines("1", and_=5)


@pytest.mark.parametrize("places", [-1, 11, 2**32])
def test_places_out_of_range(places):
    with pytest.raises(ValueError, match="places must be from 0 to 10") as refused:
        roriravedev.cheque_lines("1", places)
    assert not isinstance(refused.value, roriravedev.ChequeRefused)


# (keyword arguments, the style that they stand for): each goes as its
# item, after the style's own.
KEYWORDS = [
    ({"unit": ("dollar", "dollars"), "fraction": "slash", "case": "first", "width": (30, 40),
      "fill": "*"}, "case=first;unit=dollar/dollars;fraction=slash;width=30,40;fill=*"),
    ({"unit": ["Dollar", "Dollars"], "minor": ("Cent", "Cents"), "fraction": "words",
      "case": "title", "only": True}, "case=title;unit=Dollar/Dollars;minor=Cent/Cents;"
                                      "fraction=words;only"),
    ({"unit": "rand", "zero": "omit", "only": False, "prefix": None}, "unit=rand;zero=omit"),
    ({"prefix": "***", "width": 60, "fill": "*", "fraction": "slash"},
     "prefix=***;fraction=slash;width=60;fill=*"),
    ({"width": "30,40", "unit": "dollar/dollars"}, "unit=dollar/dollars;width=30,40"),
    ({"groups": "indian", "and_": "british", "unit": ("rupee", "rupees")},
     "unit=rupee/rupees;and=british;groups=indian"),
]


@pytest.mark.parametrize("keywords, style", KEYWORDS, ids=repr)
def test_keyword_arguments_are_the_styles_items(keywords, style):
    assert roriravedev.cheque_lines("1234.56", **keywords) == \
        roriravedev.cheque_lines("1234.56", 2, style)


# (amount, places, keywords, lines): the rows of the rule of "and" and
# "groups" that the header's table leaves out, their styles as keyword
# arguments.
ENGLISH_VARIANTS = [
    ("123456", 2, {"and_": "british", "fraction": "slash"},
     ["one hundred and twenty-three thousand four hundred and fifty-six and xx/100"]),
    ("12345678", 2, {"groups": "indian"},
     ["one crore twenty-three lakh forty-five thousand six hundred seventy-eight and xx / 100"]),
    (99999999999, 0, {"groups": "indian"},
     ["nine thousand nine hundred ninety-nine crore ninety-nine lakh ninety-nine thousand nine "
      "hundred ninety-nine"]),
    (Decimal("1005.05"), 2, {"and_": "us", "groups": "international", "unit": "pound/pounds"},
     ["one thousand five and 05 / 100 pounds"]),
]


@pytest.mark.parametrize("amount, places, keywords, lines", ENGLISH_VARIANTS, ids=repr)
def test_british_and_indian_numbers(amount, places, keywords, lines):
    assert roriravedev.cheque_lines(amount, places, **keywords) == lines


def test_keyword_arguments_follow_the_style():
    assert roriravedev.cheque_lines("5", style="unit=rand;fraction=slash", case="upper") == \
        ["FIVE AND XX/100 RAND"]
    assert refusal("5", 2, "unit=rand", unit="euro") == (
        "style", 'style: "unit" given twice', roriravedev.ERROR_STYLE)


# (amount, places, style, lines): text outside ASCII both ways through the
# UTF-16 export; the width counts a surrogate pair as one character.
OUTSIDE_ASCII = [
    ("5", 2, "unit=\u20ac", ["five and xx / 100 \u20ac"]),
    ("1", 0, "unit=\u00e9cu/\u00e9cus;case=upper", ["ONE \u00e9CU"]),
    ("5", 2, "width=20,3;fill=\u00b7;unit=\u20ac",
     ["five and xx / 100 \u20ac\u00b7", "\u00b7\u00b7\u00b7"]),
    ("1", 0, "unit=\U0001d11e;width=5;fill=*", ["one \U0001d11e"]),
]


@pytest.mark.parametrize("amount, places, style, lines", OUTSIDE_ASCII, ids=repr)
def test_text_outside_ascii(amount, places, style, lines):
    assert roriravedev.cheque_lines(amount, places, style) == lines


# (amount, places, style, kind, explanation): what the library tells
# first (the amount, then the style, then the fit), its explanations of
# text outside ASCII, and the NULs that the module tells itself after the
# library has told the amount's faults.
REFUSALS = [
    ("junk", 2, "colour=red", "amount", "amount: not an amount"),
    ("-0.00", 2, "", "amount", "amount: a cheque carries no negative amount"),
    (Decimal("-0"), 2, "", "amount", "amount: a cheque carries no negative amount"),
    (-5, 0, "", "amount", "amount: a cheque carries no negative amount"),
    ("1.505", 2, "fill=*", "amount", "amount: 3 decimals for 2 places"),
    ("5", 2, "colour=red;width=1", "style", 'style: unknown key "colour"'),
    ("5", 2, "c\u00f6lour=red", "style", 'style: unknown key "c\\u00F6lour"'),
    ("5", 2, "unit=\ud800", "style", 'style: "unit" takes one form or SINGULAR/PLURAL'),
    ("5", 2, "only;", "style", "style: an empty item"),
    ("5", 2, "prefix=\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac;width=5", "fit",
     'fit: "\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac" is longer than line 1 (5 characters)'),
    ("1", 0, "unit=\U0001d11e;width=4", "fit", "fit: the words need more than the field's 1 line"),
    ("5\x005", 2, "", "amount", "amount: not an amount (it holds a NUL)"),
    ("junk", 2, "only\x00", "amount", "amount: not an amount"),
    ("5", 2, "only\x00", "style", "style: it holds a NUL"),
]


@pytest.mark.parametrize("amount, places, style, kind, explanation", REFUSALS, ids=repr)
def test_refusals(amount, places, style, kind, explanation):
    got = refusal(amount, places, style)
    assert got[:2] == (kind, explanation)
    # The module's own refusals carry no error value: it made no call.
    assert got[2] == (None if "NUL" in explanation else ERRORS[kind])


def test_a_refusal_is_one_value_error_that_says_it_all():
    with pytest.raises(ValueError) as refused:
        roriravedev.cheque_lines("77777.77", style="width=12,12")
    assert type(refused.value) is roriravedev.ChequeRefused
    assert str(refused.value) == (
        "roriravedev refused the cheque lines of '77777.77' with 2 places: fit: "
        f'"seventy-seven" is longer than line 1 (12 characters) (error {roriravedev.ERROR_NO_FIT})')
    copy = pickle.loads(pickle.dumps(refused.value))
    assert (str(copy), copy.kind, copy.explanation, copy.error) == (
        str(refused.value), "fit", refused.value.explanation, roriravedev.ERROR_NO_FIT)


# (kind, what the library explains, what the refusal carries): the
# library's explanation when it tells the kind of the error value.
EXPLAINED = [
    ("fit", "fit: the words need more than the field's 2 lines",
     "fit: the words need more than the field's 2 lines"),
    ("style", "", "style: refused, and the library gives no explanation"),
    ("amount", 'style: "fill" needs "width"',
     "amount: refused, though the library explains 'style: \"fill\" needs \"width\"'"),
    ("fit", "fit:", "fit: refused, though the library explains 'fit:'"),
]


@pytest.mark.parametrize("kind, explanation, carried", EXPLAINED, ids=repr)
def test_the_explanation_is_held_to_the_error_value(kind, explanation, carried):
    assert roriravedev._explained(kind, explanation) == carried  # pylint: disable=protected-access
