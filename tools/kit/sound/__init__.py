"""Writes every sound of the game under assets/Sounds/ (WAV, 44.1 kHz, mono, 16-bit).

From tools/: `python3 -m kit.sound`; from code: `kit.sound.generate()`. Everything is
synthesised (sine partials, filtered noise, plucked strings) with the standard library
only, and seeded, so a rerun writes the same bytes.

Levels are set per category, not per file: each sound is scaled so its loudest 100 ms
reach the category's level, so a fail cue sits with the success cues and a tool loop with
the other tool sounds. tests/assets measures the same way.
"""

import math
import os
import struct
import wave

from . import cues, music
from .synth import RATE

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "Sounds"))

# loudest-100-ms RMS per category, dB below full scale; music is quieter, under the cues
LEVEL_DB = {"ui": -16.0, "tool": -18.0, "outcome": -14.0, "music": -19.0}
PEAK = 0.95  # a very short click reaches this before its level; it stays unclipped

STEP_PAIRS = [("C6", "E6"), ("D6", "G6"), ("E6", "A6"), ("G5", "C6"), ("C6", "G6"), ("F5", "A5"), ("A5", "D6"),
              ("G5", "D6")]


def sounds():
    """(file name, category, render) for every sound, in the order they are written."""
    out = [(name, "tool", fn) for name, fn in cues.TOOL_SOUNDS]
    out.append(("drill", "tool", cues.drill))
    for i, (lo, hi) in enumerate(STEP_PAIRS):
        out.append((f"step_complete_{i + 1}", "outcome", lambda lo=lo, hi=hi: cues.step_complete(lo, hi)))
    for v in range(2):
        out.append((f"level_complete_{v + 1}", "outcome", lambda v=v: cues.level_complete(v)))
    out += [("complete", "outcome", cues.complete), ("fail", "outcome", cues.fail),
            ("unlock", "outcome", cues.unlock), ("reward", "outcome", cues.reward),
            ("chime", "outcome", cues.chime),
            ("tick", "ui", cues.tick), ("button", "ui", cues.button), ("alert", "ui", cues.alert),
            ("click", "ui", cues.click),
            ("music_menu", "music", music.music_menu), ("music_gameplay", "music", music.music_gameplay)]
    return out


def loudness(x):
    """RMS of the loudest 100 ms (10 ms hops), as a fraction of full scale."""
    win, hop = RATE // 10, RATE // 100
    sq = [v * v for v in x]
    acc = [0.0]
    for v in sq:
        acc.append(acc[-1] + v)
    best = 0.0
    for s in range(0, max(1, len(x) - win + 1), hop):
        e = min(len(x), s + win)
        best = max(best, acc[e] - acc[s])
    return math.sqrt(best / win)


def level(x, category):
    target = 10 ** (LEVEL_DB[category] / 20)
    gain = target / max(1e-9, loudness(x))
    gain = min(gain, PEAK / max(1e-9, max(abs(v) for v in x)))
    return [v * gain for v in x]


def save(out, name, x):
    path = os.path.join(out, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767))) for v in x))
    return path


def generate(out=OUT, verbose=False):
    """Writes all WAVs under `out`; returns their paths."""
    os.makedirs(out, exist_ok=True)
    paths = []
    for name, category, render in sounds():
        x = level(render(), category)
        paths.append(save(out, name, x))
        if verbose:
            db = 20 * math.log10(max(1e-9, loudness(x)))
            print(f"{name}.wav {len(x) / RATE:.2f} s  {category} {db:.1f} dB")
    return paths
