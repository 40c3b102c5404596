from . import generate

generate(verbose=True)
