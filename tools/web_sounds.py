#!/usr/bin/env python3
"""The browser build's copies of the game's sounds: 16-bit PCM WAV files re-encoded as
8-bit mu-law WAV (what SDL's WAV loader reads), half the download for the same rate and
length; anything else is copied as it is.
    tools/web_sounds.py SOUNDS_DIR OUT_DIR"""
import os
import shutil
import struct
import sys
import warnings
import wave

with warnings.catch_warnings():
    # Python 3.11's own mu-law encoder; Debian 12's Python is 3.11.
    warnings.simplefilter("ignore", DeprecationWarning)
    import audioop

MU_LAW = 7


def mu_law(src, dst):
    with wave.open(src, "rb") as w:
        if w.getsampwidth() != 2 or w.getcomptype() != "NONE":
            return False
        channels, rate, frames = w.getnchannels(), w.getframerate(), w.getnframes()
        data = audioop.lin2ulaw(w.readframes(frames), 2)
    fmt = struct.pack("<HHIIHHH", MU_LAW, channels, rate, rate * channels, channels, 8, 0)
    fact = struct.pack("<I", frames)
    body = (b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"fact" + struct.pack("<I", 4) + fact
            + b"data" + struct.pack("<I", len(data)) + data + (b"\0" if len(data) & 1 else b""))
    with open(dst + ".tmp", "wb") as out:
        out.write(b"RIFF" + struct.pack("<I", len(body)) + body)
    os.replace(dst + ".tmp", dst)
    return True


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    src_dir, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    for name in sorted(os.listdir(src_dir)):
        src, dst = os.path.join(src_dir, name), os.path.join(out_dir, name)
        if not os.path.isfile(src):
            continue
        try:
            done = name.lower().endswith(".wav") and mu_law(src, dst)
        except (wave.Error, EOFError) as e:
            # A broken sound reaches the game as it is, which reports it as on the desktop.
            print(f"web_sounds: {name}: {e}; copied as it is", file=sys.stderr)
            done = False
        if not done:
            shutil.copyfile(src, dst)


if __name__ == "__main__":
    main()
