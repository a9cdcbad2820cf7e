"""words() and cheque_lines() from many threads at once: each call's
outcome, sentence, lines or refusal, is the one it has alone; a refusal on
one thread is never taken for another's (each thread has its own error
value)."""
import threading
from decimal import Decimal

import roriravedev

# (amount, places) for words(), (amount, places, style) for cheque_lines().
CALLS = [(Decimal("1234.56"), 2), ("1.505", 2), (1234, 0), (1234.56, 2), ("junk", 2),
         (Decimal("0.1234567890"), 10), ("9" * 40, 0), (-0.4, 4), ("-1", 2), (2.675, 2),
         ("1234.56", 2, "unit=dollar/dollars;width=30,40;fill=*"), ("-5", 2, ""),
         ("5", 2, "fill=*"), ("77777.77", 2, "width=12,12"), ("1.505", 2, "")]
THREADS = 16
ROUNDS = 300


def outcome(amount, places, style=None):
    try:
        if style is None:
            return roriravedev.words(amount, places)
        return roriravedev.cheque_lines(amount, places, style)
    except ValueError as refusal:
        return (type(refusal).__name__, str(refusal))


def test_threads():
    alone = [outcome(*call) for call in CALLS]
    differences = []
    start = threading.Barrier(THREADS)

    def calls(first):
        start.wait()
        for round_ in range(ROUNDS):
            k = (first + round_) % len(CALLS)
            got = outcome(*CALLS[k])
            if got != alone[k]:
                differences.append((CALLS[k], got))

    threads = [threading.Thread(target=calls, args=(first,)) for first in range(THREADS)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert not differences[:10]
