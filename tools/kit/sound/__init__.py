#!/usr/bin/env python3
"""Writes every sound of the game under assets/Sounds/ (WAV, 44.1 kHz, mono, 16-bit).

Everything is synthesised here from sine partials, filtered noise and plucked strings,
with the standard library only, and seeded so a rerun writes the same files.
The two music tracks are rendered into a ring buffer of exactly their loop length: the
tails of the last notes wrap round onto the start, so the loop has no seam.
"""

import math
import os
import random
import struct
import wave

RATE = 44100
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Sounds"))
TAU = 2 * math.pi


def note(name):
    """'A4' -> 440 Hz; sharps as 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semi = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semi += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semi -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semi + 12 * (int(rest) - 4)) / 12)


# --- sources -----------------------------------------------------------------------------
def tone(freq, dur, partials=((1, 1.0),), attack=0.005, decay=0.4, release=0.02, vibrato=0.0, sweep=None):
    """Additive tone with an exponential decay; `sweep` = end frequency for a glide."""
    n = int(dur * RATE)
    out = [0.0] * n
    sin = math.sin
    for mult, amp in partials:
        ph = 0.0
        dec = decay / (1 + 0.6 * (mult - 1))
        for i in range(n):
            t = i / RATE
            f = freq if sweep is None else freq * (sweep / freq) ** (t / dur)
            if vibrato:
                f *= 1 + vibrato * sin(TAU * 5.5 * t)
            ph += TAU * f * mult / RATE
            env = min(1.0, t / attack) if attack > 0 else 1.0
            if dec > 0:
                env *= math.exp(-t / dec)
            if release > 0 and t > dur - release:
                env *= max(0.0, (dur - t) / release)
            out[i] += amp * env * sin(ph)
    return out


def noise(dur, seed):
    rnd = random.Random(seed)
    return [rnd.uniform(-1, 1) for _ in range(int(dur * RATE))]


def lowpass(x, cutoff):
    a = 1 - math.exp(-TAU * cutoff / RATE)
    y, out = 0.0, []
    for v in x:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    lp = lowpass(x, cutoff)
    return [v - w for v, w in zip(x, lp)]


def bandpass(x, lo, hi):
    return lowpass(highpass(x, lo), hi)


def envelope(x, points):
    """Piecewise-linear gain over time: points = [(t, gain), ...]."""
    out = []
    j = 0
    for i, v in enumerate(x):
        t = i / RATE
        while j + 1 < len(points) and points[j + 1][0] <= t:
            j += 1
        if j + 1 < len(points):
            (t0, g0), (t1, g1) = points[j], points[j + 1]
            g = g0 + (g1 - g0) * (t - t0) / (t1 - t0) if t1 > t0 else g1
        else:
            g = points[-1][1]
        out.append(v * g)
    return out


def pluck(freq, dur, seed, bright=0.5, damp=0.996):
    """Plucked string (Karplus-Strong)."""
    rnd = random.Random(seed)
    period = max(2, int(RATE / freq))
    buf = lowpass([rnd.uniform(-1, 1) for _ in range(period)], 2000 + 8000 * bright)
    n = int(dur * RATE)
    out = [0.0] * n
    idx = 0
    for i in range(n):
        cur = buf[idx]
        nxt = buf[(idx + 1) % period]
        buf[idx] = damp * 0.5 * (cur + nxt)
        out[i] = cur
        idx = (idx + 1) % period
    fade = int(0.01 * RATE)
    for i in range(max(0, n - fade), n):
        out[i] *= (n - i) / fade
    return out


def bell(freq, dur, decay=0.5, amp=1.0):
    return [amp * v for v in tone(freq, dur, ((1, 1.0), (2, 0.45), (3, 0.18), (4.16, 0.12), (5.43, 0.05)),
                                  attack=0.002, decay=decay, release=0.03)]


def mix(length, parts):
    """parts = [(start seconds, samples, gain)]; result is `length` seconds long."""
    n = int(length * RATE)
    out = [0.0] * n
    for start, x, gain in parts:
        s = int(start * RATE)
        for i, v in enumerate(x):
            if 0 <= s + i < n:
                out[s + i] += gain * v
    return out


def normalise(x, peak):
    m = max(1e-9, max(abs(v) for v in x))
    return [v * peak / m for v in x]


def fade_edges(x, fin=0.002, fout=0.01):
    n = len(x)
    a, b = int(fin * RATE), int(fout * RATE)
    for i in range(min(a, n)):
        x[i] *= i / a
    for i in range(min(b, n)):
        x[n - 1 - i] *= i / b
    return x


def loopable(x, cross=0.08):
    """Folds the tail over the head so a looping clip keeps its texture across the seam;
    the few milliseconds of fade at both ends keep a single pass from clicking."""
    c = int(cross * RATE)
    body = x[: len(x) - c]
    for i in range(c):
        g = i / c
        body[i] = body[i] * g + x[len(x) - c + i] * (1 - g)
    return fade_edges(body, 0.004, 0.004)


def save(name, x, peak=0.8):
    x = normalise(x, peak)
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in x))
    print(f"{name}.wav {len(x) / RATE:.2f} s")


# --- tool sounds -------------------------------------------------------------------------
def tool_click():
    thump = tone(190, 0.09, ((1, 1.0), (2, 0.3)), attack=0.001, decay=0.025, sweep=120)
    tick = envelope(bandpass(noise(0.03, 1), 1500, 6000), [(0, 1), (0.012, 0.3), (0.03, 0)])
    return fade_edges(mix(0.12, [(0, thump, 0.9), (0, tick, 0.6)]))


def tool_whoosh():
    n = noise(0.42, 2)
    out, y1, y2 = [], 0.0, 0.0
    for i, v in enumerate(n):
        t = i / RATE
        cut = 400 + 3200 * math.sin(math.pi * t / 0.42) ** 2
        a = 1 - math.exp(-TAU * cut / RATE)
        y1 += a * (v - y1)
        y2 += a * (y1 - y2)
        out.append(y2)
    out = envelope(highpass(out, 200), [(0, 0), (0.18, 1), (0.42, 0)])
    return fade_edges(out)


def tool_scrub():
    base = bandpass(noise(1.08, 3), 900, 4000)
    out = []
    for i, v in enumerate(base):
        t = i / RATE
        stroke = math.sin(math.pi * ((t * 4) % 1)) ** 1.5
        out.append(v * (0.25 + 0.75 * stroke))
    return loopable(out)


def tool_pop():
    body = tone(700, 0.12, ((1, 1.0), (2, 0.2)), attack=0.002, decay=0.05, sweep=180)
    splat = envelope(lowpass(noise(0.08, 4), 1800), [(0, 1), (0.08, 0)])
    return fade_edges(mix(0.14, [(0, body, 1.0), (0.005, splat, 0.35)]))


def tool_spray():
    hiss = highpass(noise(0.88, 5), 3000)
    out = [v * (0.85 + 0.15 * math.sin(TAU * 9 * i / RATE)) for i, v in enumerate(hiss)]
    return loopable(out)


def tool_snip():
    parts = []
    for k, start in enumerate((0.0, 0.16)):
        ring = tone(3300 + 500 * k, 0.08, ((1, 1.0), (1.43, 0.6)), attack=0.0005, decay=0.018)
        crunch = envelope(highpass(noise(0.03, 6 + k), 2500), [(0, 1), (0.03, 0)])
        thud = tone(240, 0.05, attack=0.001, decay=0.015)
        parts += [(start, ring, 0.5), (start, crunch, 0.6), (start, thud, 0.5)]
    return fade_edges(mix(0.3, parts))


def tool_drop():
    body = tone(150, 0.22, ((1, 1.0), (2.1, 0.25)), attack=0.002, decay=0.06, sweep=85)
    tap = envelope(lowpass(noise(0.02, 7), 2500), [(0, 1), (0.02, 0)])
    return fade_edges(mix(0.24, [(0, body, 1.0), (0, tap, 0.4)]))


def tool_water():
    rnd = random.Random(8)
    length = 1.28
    parts = [(0, [v * 0.5 for v in lowpass(noise(length, 9), 700)], 1.0)]
    t = 0.0
    while t < length - 0.06:
        f = rnd.uniform(500, 1300)
        b = tone(f, 0.05, attack=0.002, decay=0.018, sweep=f * rnd.uniform(1.4, 1.9))
        parts.append((t, b, rnd.uniform(0.25, 0.6)))
        t += rnd.uniform(0.025, 0.09)
    return loopable(mix(length, parts))


def tool_squeeze():
    n = lowpass(noise(0.4, 10), 900)
    wob = tone(160, 0.4, ((1, 1.0),), attack=0.03, decay=0.0, sweep=240)
    out = [a * 0.9 + b * 0.35 for a, b in zip(n, wob)]
    return fade_edges(envelope(out, [(0, 0), (0.05, 1), (0.3, 0.8), (0.4, 0)]))


def tool_inject():
    hiss = bandpass(noise(0.32, 11), 1200, 5000)
    return fade_edges(envelope(hiss, [(0, 0), (0.03, 0.8), (0.26, 0.4), (0.32, 0)]))


# index order suggested to levels: tool_clips[i]
TOOL_SOUNDS = [
    ("tool_click", tool_click),  # 0 a tool touches the skin
    ("tool_whoosh", tool_whoosh),  # 1 a quick swipe
    ("tool_scrub", tool_scrub),  # 2 rubbing with swab or sponge (loops)
    ("tool_pop", tool_pop),  # 3 a germ popped
    ("tool_spray", tool_spray),  # 4 antiseptic spray (loops)
    ("tool_snip", tool_snip),  # 5 scissors, clipper
    ("tool_drop", tool_drop),  # 6 an object dropped in the tray
    ("tool_water", tool_water),  # 7 rinsing water (loops)
    ("tool_squeeze", tool_squeeze),  # 8 ointment squeezed
    ("tool_inject", tool_inject),  # 9 syringe pressed
]


# --- cues --------------------------------------------------------------------------------
STEP_PAIRS = [("C6", "E6"), ("D6", "G6"), ("E6", "A6"), ("G5", "C6"), ("C6", "G6"), ("F5", "A5"), ("A5", "D6"),
              ("G5", "D6")]


def step_complete(lo, hi):
    return fade_edges(mix(0.75, [(0, bell(note(lo), 0.5, 0.22), 0.8), (0.1, bell(note(hi), 0.65, 0.3), 1.0)]))


def brass(freq, dur, seed=0):
    x = tone(freq, dur, ((1, 1.0), (2, 0.55), (3, 0.4), (4, 0.25), (5, 0.15), (6, 0.08)), attack=0.02, decay=0.0,
             release=0.06, vibrato=0.004)
    return lowpass(x, 3500)


def level_complete(variant):
    if variant == 0:
        seq = [(0.0, "C5", 0.14), (0.15, "E5", 0.14), (0.3, "G5", 0.14), (0.45, "C6", 0.9)]
        chord = ["C5", "E5", "G5"]
    else:
        seq = [(0.0, "G4", 0.12), (0.13, "G4", 0.12), (0.26, "C5", 0.2), (0.48, "E5", 0.12), (0.61, "G5", 0.9)]
        chord = ["C5", "E5", "C6"]
    parts = [(s, brass(note(n), d), 0.5) for s, n, d in seq]
    t_chord = seq[-1][0]
    parts += [(t_chord, brass(note(n), 0.9), 0.28) for n in chord]
    parts += [(t_chord + 0.05 * k, bell(note(n), 0.6, 0.25), 0.25) for k, n in enumerate(("C7", "E7", "G7", "C8"))]
    kick = tone(110, 0.25, attack=0.001, decay=0.08, sweep=45)
    parts.append((t_chord, kick, 0.6))
    return fade_edges(mix(t_chord + 1.05, parts))


def complete():
    parts = [(0, bell(note("E6"), 0.8, 0.35), 0.8), (0.0, bell(note("B6"), 0.8, 0.3), 0.4)]
    shimmer = envelope(highpass(noise(0.6, 12), 6000), [(0, 0), (0.05, 0.3), (0.6, 0)])
    parts.append((0.02, shimmer, 0.5))
    return fade_edges(mix(0.85, parts))


def tick():
    wood = tone(1750, 0.07, ((1, 1.0), (2.7, 0.3)), attack=0.0008, decay=0.014)
    click = envelope(highpass(noise(0.01, 13), 3000), [(0, 1), (0.01, 0)])
    return fade_edges(mix(0.08, [(0, wood, 1.0), (0, click, 0.3)]))


def button():
    pop = tone(820, 0.07, ((1, 1.0), (2, 0.15)), attack=0.003, decay=0.025, sweep=1250)
    return fade_edges(mix(0.08, [(0, pop, 1.0)]))


def fail():
    parts = []
    for k, (n, d) in enumerate((("G4", 0.28), ("F#4", 0.28), ("F4", 0.28), ("E4", 0.85))):
        x = tone(note(n), d, ((1, 1.0), (2, 0.35), (3, 0.2)), attack=0.02, decay=0.0, release=0.08,
                 vibrato=0.012 if k == 3 else 0.004)
        parts.append((k * 0.3, lowpass(x, 2200), 0.7))
    return fade_edges(mix(1.8, parts))


def unlock():
    parts = []
    scale = ["C5", "E5", "G5", "C6", "E6", "G6", "C7"]
    for k, n in enumerate(scale):
        parts.append((k * 0.07, bell(note(n), 0.6, 0.25), 0.5 + 0.05 * k))
    shimmer = envelope(highpass(noise(0.9, 14), 5000), [(0, 0), (0.45, 0.35), (0.9, 0)])
    parts.append((0, shimmer, 0.6))
    parts.append((0.49, bell(note("C6"), 0.7, 0.4), 0.5))
    return fade_edges(mix(1.2, parts))


def coin(start, rnd):
    f1 = note("B5") * rnd.uniform(0.99, 1.01)
    return [(start, bell(f1, 0.08, 0.05), 0.6), (start + 0.07, bell(note("E6"), 0.4, 0.16), 0.8)]


def reward():
    rnd = random.Random(15)
    parts = []
    for k in range(5):
        parts += coin(k * 0.12 + rnd.uniform(0, 0.02), rnd)
    return fade_edges(mix(1.0, parts))


def alert():
    parts = []
    for k in range(2):
        b = tone(880, 0.12, ((1, 1.0), (2, 0.1)), attack=0.01, decay=0.0, release=0.04)
        parts.append((k * 0.2, b, 0.8))
    return fade_edges(mix(0.36, parts))


# --- music -------------------------------------------------------------------------------
def ring_mix(total, parts):
    """Like mix, but wraps past the end back to the start (for seamless loops)."""
    out = [0.0] * total
    for start, x, gain in parts:
        s = start % total
        for i, v in enumerate(x):
            out[(s + i) % total] += gain * v
    return out


def epiano(freq, dur):
    return tone(freq, dur, ((1, 1.0), (2, 0.25), (3, 0.06)), attack=0.006, decay=0.9, release=0.2)


def pad(freq, dur):
    x = tone(freq, dur, ((1, 1.0), (1.004, 0.7), (2, 0.2), (3, 0.06)), attack=0.0, decay=0.0, release=0.0)
    return envelope(x, [(0, 0), (0.4, 1), (dur - 0.5, 0.85), (dur, 0)])


def chord_notes(root, kind):
    steps = {"maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10), "add9": (0, 4, 7, 14), "sus": (0, 5, 7, 10),
             "maj": (0, 4, 7, 12), "m": (0, 3, 7, 12)}[kind]
    return [note(root) * 2 ** (s / 12) for s in steps]


def music_menu():
    bpm, bars = 96, 8
    beat = 60 / bpm
    total = int(round(bars * 4 * beat * RATE))
    prog = [("C4", "maj7"), ("A3", "m7"), ("F3", "maj7"), ("G3", "sus"), ("C4", "maj7"), ("E3", "m7"),
            ("F3", "maj7"), ("G3", "add9")]
    parts = []
    s = lambda b: int(round(b * beat * RATE))  # noqa: E731
    for bar, (root, kind) in enumerate(prog):
        notes = chord_notes(root, kind)
        b0 = bar * 4
        for f in notes[:3]:
            parts.append((s(b0), pad(f, 4 * beat + 0.3), 0.07))
        parts.append((s(b0), tone(notes[0] / 2, 3.6 * beat, ((1, 1.0), (2, 0.2)), attack=0.02, decay=1.6,
                                  release=0.2), 0.22))
        order = [0, 1, 2, 3, 2, 1, 2, 3]
        for k, idx in enumerate(order):
            parts.append((s(b0 + k * 0.5), epiano(notes[idx] * 2, 1.2), 0.09 if k % 2 else 0.12))
    melody = [(2, "E5", 1.5), (3.5, "G5", 0.5), (4, "A5", 2), (8, "A5", 1), (9, "G5", 1), (10, "E5", 2),
              (14, "D5", 2), (18, "E5", 1.5), (19.5, "G5", 0.5), (20, "B5", 2), (24, "A5", 1.5), (25.5, "G5", 0.5),
              (26, "C6", 1.5), (28, "B5", 1), (29, "G5", 1), (30, "D5", 2)]
    for b, n, d in melody:
        parts.append((s(b), bell(note(n), d * beat + 0.6, 0.45), 0.16))
    return ring_mix(total, parts)


def kick():
    return tone(120, 0.3, ((1, 1.0),), attack=0.001, decay=0.09, sweep=42)


def hat(seed, open_=False):
    d = 0.12 if open_ else 0.035
    return envelope(highpass(noise(d, seed), 7000), [(0, 1), (d, 0)])


def clap(seed):
    n = bandpass(noise(0.16, seed), 900, 5000)
    return envelope(n, [(0, 0), (0.002, 1), (0.012, 0.5), (0.016, 0.9), (0.16, 0)])


def music_gameplay():
    bpm, bars = 144, 12
    beat = 60 / bpm
    total = int(round(bars * 4 * beat * RATE))
    s = lambda b: int(round(b * beat * RATE))  # noqa: E731
    prog = [("C3", "maj"), ("G2", "maj"), ("A2", "m"), ("F2", "maj")] * 2 + [("F2", "maj"), ("G2", "maj"),
                                                                           ("E2", "m"), ("G2", "sus")]
    parts = []
    k_s, h_s = kick(), [hat(100 + i) for i in range(4)]
    c_s = clap(200)
    for bar, (root, kind) in enumerate(prog):
        notes = chord_notes(root, kind)
        b0 = bar * 4
        for q in range(4):
            parts.append((s(b0 + q), k_s, 0.5 if q % 2 == 0 else 0.35))
            if q % 2 == 1:
                parts.append((s(b0 + q), c_s, 0.3))
            for e in range(2):
                parts.append((s(b0 + q + e * 0.5 + 0.0), h_s[(q + e) % 4], 0.09 if e else 0.05))
        for k, off in enumerate((0, 1.5, 2, 3, 3.5)):
            f = notes[0] if k != 3 else notes[2] / 2 * 2 ** 0
            parts.append((s(b0 + off), pluck(f, 0.45, bar * 10 + k, bright=0.3, damp=0.994), 0.45))
        for k in range(8):
            f = notes[[0, 1, 2, 1, 3, 2, 1, 2][k]] * 4
            parts.append((s(b0 + k * 0.5), pluck(f, 0.35, 500 + bar * 10 + k, bright=0.7, damp=0.99), 0.12))
    melody = [(0, "E5", 1), (1, "G5", 0.5), (1.5, "A5", 0.5), (2, "G5", 1), (3, "E5", 1), (4, "D5", 1.5),
              (5.5, "G5", 0.5), (6, "B5", 1.5), (8, "C6", 1), (9, "B5", 0.5), (9.5, "A5", 0.5), (10, "G5", 1),
              (11, "E5", 1), (12, "F5", 1), (13, "A5", 1), (14, "G5", 2),
              (16, "E5", 1), (17, "G5", 0.5), (17.5, "A5", 0.5), (18, "G5", 1), (19, "C6", 1), (20, "B5", 1.5),
              (21.5, "G5", 0.5), (22, "D5", 1.5), (24, "E5", 1), (25, "G5", 1), (26, "A5", 1), (27, "B5", 1),
              (28, "C6", 2), (30, "G5", 1), (31, "E5", 1),
              (32, "A5", 1), (33, "C6", 1), (34, "B5", 1), (35, "A5", 1), (36, "G5", 1.5), (37.5, "E5", 0.5),
              (38, "D5", 2), (40, "G5", 1), (41, "B5", 1), (42, "D6", 2), (44, "D6", 1), (45, "C6", 1),
              (46, "B5", 1), (47, "D5", 1)]
    for b, n, d in melody:
        x = tone(note(n), d * beat + 0.15, ((1, 1.0), (2, 0.3), (3, 0.12)), attack=0.005, decay=0.35,
                 release=0.05)
        parts.append((s(b), x, 0.16))
    return ring_mix(total, parts)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, fn in TOOL_SOUNDS:
        save(name, fn(), 0.7)
    for i, (lo, hi) in enumerate(STEP_PAIRS):
        save(f"step_complete_{i + 1}", step_complete(lo, hi))
    for v in range(2):
        save(f"level_complete_{v + 1}", level_complete(v))
    save("complete", complete())
    save("tick", tick(), 0.7)
    save("button", button(), 0.7)
    save("fail", fail())
    save("unlock", unlock())
    save("reward", reward())
    save("alert", alert(), 0.7)
    save("music_menu", music_menu(), 0.6)
    save("music_gameplay", music_gameplay(), 0.6)


if __name__ == "__main__":
    main()
