#!/usr/bin/env python3
"""Synthesises the game's short sound effects as 16-bit mono WAV files under assets/Sounds/.

Run from anywhere: python3 tools/sound/make_sounds.py. The output is deterministic, so
re-running it leaves the committed files unchanged.
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sounds")


def write(name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.85 / peak
    path = os.path.join(OUT, name)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(s * scale * 32767)) for s in samples))
    print("wrote", os.path.relpath(path))


def envelope(t, attack, decay):
    """Quick linear attack, then exponential decay."""
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay)


def click():
    # A button click: a 2.4 kHz tick over a burst of noise, gone in 30 ms.
    rng = random.Random(1)
    n = int(RATE * 0.03)
    out = []
    for i in range(n):
        t = i / RATE
        e = envelope(t, 0.0008, 0.004)
        out.append(e * (0.6 * math.sin(2 * math.pi * 2400 * t) + 0.4 * rng.uniform(-1, 1)))
    return out


def chime():
    # A success bell: a fundamental with inharmonic partials, each fading at its own pace.
    partials = [(880, 1.0, 0.35), (1760, 0.5, 0.22), (2640, 0.25, 0.15), (3520 * 1.01, 0.12, 0.1)]
    n = int(RATE * 0.9)
    return [sum(a * envelope(i / RATE, 0.002, d) * math.sin(2 * math.pi * f * i / RATE)
                for f, a, d in partials) for i in range(n)]


def pop():
    # A bubble pop: a sine gliding up from 300 to 1100 Hz in 70 ms.
    n = int(RATE * 0.09)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = 300 + 800 * min(1.0, t / 0.07)
        phase += 2 * math.pi * f / RATE
        out.append(envelope(t, 0.002, 0.025) * math.sin(phase))
    return out


def drill():
    # A dental-drill whine: a 620 Hz buzz (odd harmonics) with a slight wobble, made to loop
    # seamlessly (whole cycles, no fade).
    n = int(RATE * 0.5)
    out = []
    for i in range(n):
        t = i / RATE
        f = 620
        wob = 1 + 0.08 * math.sin(2 * math.pi * 8 * t)
        x = 2 * math.pi * f * t
        out.append(wob * (math.sin(x) + math.sin(3 * x) / 3 + math.sin(5 * x) / 5))
    return out


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write("click.wav", click())
    write("chime.wav", chime())
    write("pop.wav", pop())
    write("drill.wav", drill())
