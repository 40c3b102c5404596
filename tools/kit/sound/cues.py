"""The game's short sounds: tool sounds (some loop), interface cues and outcome cues."""

import math
import random

from .synth import RATE, TAU, bandpass, bell, envelope, fade_edges, highpass, loop_noise, loopable, lowpass, mix, \
    noise, note, tone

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


# --- engine and demo clips ---------------------------------------------------------------
def click():
    # a button click: a 2.4 kHz tick over a burst of noise, with a short woody body under it
    # so that so brief a sound still reaches the interface level without clipping
    tick_ = tone(2400, 0.05, attack=0.0008, decay=0.006, release=0.0)
    body = tone(1200, 0.05, ((1, 1.0), (2.4, 0.3)), attack=0.001, decay=0.014, release=0.01)
    burst = envelope(noise(0.05, 16), [(0, 0), (0.0008, 1), (0.006, 0.2), (0.03, 0)])
    return fade_edges(mix(0.05, [(0, tick_, 0.5), (0, body, 0.5), (0, burst, 0.3)]), 0.0005, 0.006)


def chime():
    # a success bell: a fundamental with inharmonic partials, each fading at its own pace
    partials = ((880, 1.0, 0.35), (1760, 0.5, 0.22), (2640, 0.25, 0.15), (3520 * 1.01, 0.12, 0.1))
    parts = [(0, tone(f, 0.9, attack=0.002, decay=d, release=0.05), a) for f, a, d in partials]
    return fade_edges(mix(0.9, parts))


def drill():
    """A small dental/bone drill, 0.5 s, looping: a motor whine with its harmonics whose speed
    wobbles as the burr bites, a low motor hum, and the grinding of the burr. Every periodic
    part makes whole cycles in the loop and the noise is folded onto its start, so it repeats
    without a seam."""
    dur = 0.5
    n = int(dur * RATE)
    f0 = 1240.0  # whole cycles in 0.5 s (a multiple of 2 Hz)
    harmonics = ((1, 1.0), (2, 0.55), (3, 0.32), (4, 0.2), (5, 0.12), (7, 0.06))
    rnd = random.Random(17)
    detune = [rnd.uniform(-0.4, 0.4) for _ in harmonics]
    grind = loop_noise(dur, 18, lambda x: bandpass(x, 1800, 6500))
    rumble = loop_noise(dur, 19, lambda x: lowpass(x, 300))
    out = []
    ph = 0.0
    for i in range(n):
        t = i / RATE
        # speed wobble: 6 Hz motor ripple plus a slower 2 Hz load change
        f = f0 * (1 + 0.012 * math.sin(TAU * 6 * t) + 0.008 * math.sin(TAU * 2 * t + 1.0))
        ph += TAU * f / RATE
        whine = sum(a * math.sin(h * ph + d) for (h, a), d in zip(harmonics, detune))
        hum = 0.6 * math.sin(TAU * 124 * t) + 0.25 * math.sin(TAU * 248 * t)
        # the burr chatters against bone: the grind swells and fades 24 times a second
        chatter = 0.55 + 0.45 * math.sin(TAU * 24 * t) ** 2
        bite = 0.8 + 0.2 * math.sin(TAU * 2 * t)
        out.append(0.5 * whine * bite + 0.12 * hum + 0.9 * grind[i] * chatter + 0.6 * rumble[i])
    # end the accumulated whine phase exactly where it began
    return fade_edges(out, 0.0005, 0.0005)
