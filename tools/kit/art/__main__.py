import sys

from . import generate

sys.dont_write_bytecode = True
generate(verbose=True)
