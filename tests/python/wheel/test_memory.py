"""A library without memory, named in RORIRAVEDEV_LIBRARY: a stand-in whose
every call returns a null handle, the decimal and cheque-line exports'
with ENOMEM (or, when asked, EINVAL, EBADMSG or ERANGE, and then no
explanation), as the library does when its block cannot be allocated, or
with none."""
import errno
from decimal import Decimal

import pytest


@pytest.mark.parametrize("amount", [Decimal("1234.56"), "1234.56", 1234, 1234.56], ids=repr)
def test_no_memory_raises_memory_error(module_with, stand_in, amount):
    module = module_with(stand_in[0])
    assert module.library_version() == stand_in[1]
    with pytest.raises(MemoryError):
        module.words(amount)
    if not isinstance(amount, float):
        with pytest.raises(MemoryError, match=f"error {errno.ENOMEM}"):
            module.words(amount)


def test_a_refusal_without_its_explanation(module_with, stand_in, monkeypatch):
    module = module_with(stand_in[0])
    monkeypatch.setenv("RORIRAVEDEV_STAND_IN_ERROR", "EINVAL")
    with pytest.raises(ValueError) as refusal:
        module.words("1.00")
    assert str(refusal.value) == (
        "roriravedev refused the amount '1.00' with 2 places: the library could not allocate "
        f"its explanation (error {errno.EINVAL})")


@pytest.mark.parametrize("amount", [Decimal("1234.56"), "1234.56", 1234], ids=repr)
def test_no_memory_for_the_cheque_lines(module_with, stand_in, amount):
    with pytest.raises(MemoryError, match=f"cheque's lines \\(error {errno.ENOMEM}\\)"):
        module_with(stand_in[0]).cheque_lines(amount, style="width=30")


@pytest.mark.parametrize("error, kind", [("EINVAL", "amount"), ("EBADMSG", "style"),
                                         ("ERANGE", "fit")])
def test_a_cheque_refusal_without_its_explanation(module_with, stand_in, monkeypatch, error,
                                                  kind):
    module = module_with(stand_in[0])
    monkeypatch.setenv("RORIRAVEDEV_STAND_IN_ERROR", error)
    with pytest.raises(module.ChequeRefused) as refusal:
        module.cheque_lines("1.00")
    assert (refusal.value.kind, refusal.value.explanation, refusal.value.error) == (
        kind, f"{kind}: the library could not allocate its explanation", getattr(errno, error))


def test_the_modules_own_checks_come_first(module_with, stand_in):
    module = module_with(stand_in[0])
    with pytest.raises(ValueError, match="NUL"):
        module.words("5\x005")
    with pytest.raises(ValueError, match="places"):
        module.words("1", 11)
    with pytest.raises(TypeError):
        module.words(True)
    with pytest.raises(module.ChequeRefused, match="amount: 3 decimals for 2 places$"):
        module.cheque_lines(Decimal("1.505"))
    with pytest.raises(TypeError):
        module.cheque_lines(1.5)


@pytest.mark.parametrize("function", ["words", "cheque_lines"])
def test_an_error_value_of_an_earlier_call_is_not_taken(module_with, stand_in, monkeypatch,
                                                        function):
    call = getattr(module_with(stand_in[0]), function)
    monkeypatch.setenv("RORIRAVEDEV_STAND_IN_ERROR", "EINVAL")
    with pytest.raises(ValueError):
        call("1")
    monkeypatch.setenv("RORIRAVEDEV_STAND_IN_ERROR", "none")
    with pytest.raises(MemoryError, match=r"\(error 0\)"):
        call("1")
