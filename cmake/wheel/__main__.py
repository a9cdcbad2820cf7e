"""python -m roriravedev [--double] AMOUNT... | --version: the module's
script, which prints each amount in words."""
import sys

from . import _main

sys.exit(_main(sys.argv[1:]))
