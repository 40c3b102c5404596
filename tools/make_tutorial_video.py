#!/usr/bin/env python3
"""Makes the tutorial's closing video from the game's own frames: plays the first FOOT level
headless with captures, then keeps every few frames, small and with few colours, as the
engine's frame-list video (assets/StreamingAssets/TutorialVideo.json and its PNG frames;
see src/platform/draw/video.h).

    python3 tools/make_tutorial_video.py [--game build/debug/surgery-ward]

Needs a built game and ImageMagick's `convert`. The frames are committed; rerun only when
the level's look changes."""

import argparse
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
OUT = os.path.join(ROOT, "assets", "StreamingAssets")
NAME = "TutorialVideo"
FRAMES = 24
RATE = 4
SIZE = "180x320"
COLOURS = 64


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "debug", "surgery-ward"))
    a = ap.parse_args()
    work = tempfile.mkdtemp(prefix="tutorial-video-")
    try:
        cap = os.path.join(work, "cap")
        subprocess.run([a.game, "--headless", "--autoplay", "--mode", "0", "--level", "0",
                        "--capture", cap, "--capture-every", "20",
                        "--data-dir", os.path.join(work, "data")],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shots = sorted(glob.glob(os.path.join(cap, "*.png")))
        if len(shots) < FRAMES:
            sys.exit("only %d captures; need %d" % (len(shots), FRAMES))
        step = len(shots) / FRAMES
        picked = [shots[int(i * step)] for i in range(FRAMES)]
        folder = os.path.join(OUT, NAME)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        names = []
        for i, src in enumerate(picked):
            rel = "%s/%03d.png" % (NAME, i)
            subprocess.run(["convert", src, "-resize", SIZE, "-colors", str(COLOURS), "-strip",
                            "PNG8:" + os.path.join(OUT, rel)], check=True)
            names.append(rel)
        with open(os.path.join(OUT, NAME + ".json"), "w") as f:
            json.dump({"frameRate": RATE, "frames": names}, f, indent=1)
            f.write("\n")
        total = sum(os.path.getsize(os.path.join(OUT, n)) for n in names)
        print("wrote %d frames, %d KB" % (len(names), total // 1024))
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
