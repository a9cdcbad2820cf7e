"""python -m roriravedev [--double | --style STYLE] [--version] [--help] [--]
AMOUNT...: the module's script, which prints each amount in words, or its
cheque lines in STYLE (--help gives its usage and exit statuses)."""
import sys

from . import _main

sys.exit(_main(sys.argv[1:]))
