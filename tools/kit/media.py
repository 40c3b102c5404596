"""Pictures and sounds: the art and sound packages each expose generate(root) writing their
files under the given folder. Until those packages exist, the older standalone scripts are
run with their output folder pointed at the same place (the fallback below goes with them)."""

import contextlib
import importlib.util
import io
import os

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def _written(folder, run):
    """Runs `run()` and returns the files under `folder` it made or rewrote, relative to it."""
    def stamp():
        seen = {}
        for base, _, names in os.walk(folder):
            for n in names:
                p = os.path.join(base, n)
                seen[os.path.relpath(p, folder)] = os.stat(p).st_mtime_ns
        return seen

    before = stamp()
    with contextlib.redirect_stdout(io.StringIO()):
        run()
    after = stamp()
    return sorted(p for p, t in after.items() if before.get(p) != t)


def _script(rel):
    spec = importlib.util.spec_from_file_location(
        "legacy_" + rel.replace("/", "_")[:-3], os.path.join(TOOLS, rel))
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


def _art(folder):
    try:
        from .art import generate
    except ImportError:
        def generate(root):
            sprites = _script("art/make_sprites.py")
            sprites.ROOT = root
            sprites.main()
        writer = "tools/art/make_sprites.py"
    else:
        writer = "tools/kit/art"
    return writer, lambda: generate(folder)


def _sound(folder):
    try:
        from .sound import generate
    except ImportError:
        def generate(out):
            for rel in ("art/make_sounds.py", "sound/make_sounds.py"):
                mod = _script(rel)
                mod.OUT = out
                os.makedirs(out, exist_ok=True)
                if rel.startswith("art/"):
                    mod.main()
                else:
                    for name, make in (("click.wav", mod.click), ("chime.wav", mod.chime),
                                       ("pop.wav", mod.pop), ("drill.wav", mod.drill)):
                        mod.write(name, make())
        writer = "tools/art/make_sounds.py, tools/sound/make_sounds.py"
    else:
        writer = "tools/kit/sound"
    return writer, lambda: generate(folder)


def generate(out):
    for sub, pick in (("Sprites", _art), ("Sounds", _sound)):
        folder = out.path(os.path.join(sub, "x"))[:-2]
        writer, run = pick(folder)
        for rel in _written(folder, run):
            out.record(sub + "/" + rel.replace(os.sep, "/"), writer)
