#!/usr/bin/env python3
"""Regenerates every generated asset: levels, scenes, prefabs, game data, pictures and sounds,
and assets/GENERATED.md, the list of them with the script that writes each.

    python3 tools/generate.py            # write into assets/
    python3 tools/generate.py --check    # write into a scratch folder; fail on any difference
    python3 tools/generate.py --only levels,scenes   # a part of it (no manifest, no check)
"""

import argparse
import filecmp
import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from kit import media  # noqa: E402
from kit.data import game_data  # noqa: E402
from kit.levels import bonus, brain, cancer, dermatology, emergency, foot, knee  # noqa: E402
from kit.output import Output  # noqa: E402
from kit.scenes import gameplay, menu, panels, prefabs, startup  # noqa: E402
from kit.scenes import reward_screens, select_screens, wardrobe_screens  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "assets"))
MANIFEST = "GENERATED.md"

PARTS = {
    "levels": [foot.generate, dermatology.generate, brain.generate, knee.generate,
               cancer.generate, emergency.generate, bonus.generate],
    "scenes": [gameplay.generate, prefabs.generate, menu.generate,
               startup.generate, select_screens.generate, wardrobe_screens.generate,
               panels.generate, reward_screens.generate],
    "data": [game_data.generate],
    "media": [media.generate],
}


def run(root, parts):
    out = Output(root)
    for name in parts:
        for gen in PARTS[name]:
            gen(out)
    return out


def listed(root):
    """The files the manifest under `root` lists."""
    path = os.path.join(root, MANIFEST)
    if not os.path.exists(path):
        return set()
    with open(path) as f:
        return {line.split("`")[1] for line in f if line.startswith("- `")}


def check():
    scratch = tempfile.mkdtemp(prefix="generate-check-")
    try:
        out = run(scratch, list(PARTS))
        out.manifest(MANIFEST)
        wanted = sorted(list(out.files) + [MANIFEST])
        bad = []
        for rel in wanted:
            have = os.path.join(ASSETS, rel)
            if not os.path.exists(have):
                bad.append("missing: assets/" + rel)
            elif not filecmp.cmp(have, os.path.join(scratch, rel), shallow=False):
                bad.append("differs: assets/" + rel)
        for rel in sorted(listed(ASSETS) - set(out.files)):
            bad.append("no longer generated: assets/" + rel)
        for line in bad:
            print(line)
        if bad:
            print("%d of %d generated files are not what the scripts write; run "
                  "python3 tools/generate.py and commit the result" % (len(bad), len(wanted)))
            return 1
        print("all %d generated files match their scripts" % len(wanted))
        return 0
    finally:
        shutil.rmtree(scratch)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--only", help="comma-separated: " + ",".join(PARTS))
    a = ap.parse_args()
    if a.check:
        return check()
    parts = a.only.split(",") if a.only else list(PARTS)
    for p in parts:
        if p not in PARTS:
            ap.error("unknown part " + p)
    before = listed(ASSETS)
    out = run(ASSETS, parts)
    if not a.only:
        # A file the scripts no longer write goes with its script.
        for rel in sorted(before - set(out.files)):
            os.remove(os.path.join(ASSETS, rel))
            print("removed assets/" + rel)
        out.manifest(MANIFEST)
    print("wrote %d files" % len(out.files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
