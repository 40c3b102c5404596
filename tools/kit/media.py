"""Pictures and sounds: the art and sound packages each write their files under the folder
they are given; this records which files they wrote for the manifest."""

import contextlib
import io
import os

from . import art, sound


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


def generate(out):
    for sub, package, writer in (("Sprites", art, "tools/kit/art"),
                                 ("Sounds", sound, "tools/kit/sound")):
        folder = os.path.join(out.root, sub)
        os.makedirs(folder, exist_ok=True)
        for rel in _written(folder, lambda: package.generate(folder)):
            out.record(sub + "/" + rel.replace(os.sep, "/"), writer)
