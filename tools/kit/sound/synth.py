"""Sources and filters the sounds are built from: additive tones, seeded noise, one-pole
filters, plucked strings, and mixers (a plain one and a ring for seamless loops)."""

import math
import random

RATE = 44100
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


def ring_mix(total, parts):
    """Like mix, but wraps past the end back to the start: the tails of the last notes
    sound over the first ones, so the loop has no seam. Starts are in samples."""
    out = [0.0] * total
    for start, x, gain in parts:
        s = start % total
        done = 0
        while done < len(x):
            n = min(len(x) - done, total - s)
            out[s:s + n] = [a + gain * b for a, b in zip(out[s:s + n], x[done:done + n])]
            done += n
            s = 0
    return out


def loop_noise(dur, seed, shape):
    """`shape(noise)` of a seeded noise, folded so its end runs straight into its start."""
    n = int(dur * RATE)
    c = int(0.05 * RATE)
    x = shape(noise(dur + 0.05, seed))
    body = x[:n]
    for i in range(c):
        g = i / c
        body[i] = body[i] * g + x[n + i] * (1 - g)
    return body
