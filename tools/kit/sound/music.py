"""The two music loops. Each is about 65 s, long enough not to grate, and varies its
arrangement across sections (a main part, a second part on other chords, the main part
varied, a turnaround) so it does not repeat every few bars. Both are rendered into a ring
of exactly their loop length, so the tails of the last notes sound over the start."""

import functools

from .synth import RATE, envelope, highpass, bandpass, noise, note, pluck, ring_mix, tone

# notes repeat a lot across a track: render each distinct one once
tone_ = functools.lru_cache(maxsize=None)(tone)
pluck_ = functools.lru_cache(maxsize=None)(pluck)


def epiano(freq, dur):
    return tone_(freq, dur, ((1, 1.0), (2, 0.25), (3, 0.06)), attack=0.006, decay=0.9, release=0.2)


@functools.lru_cache(maxsize=None)
def pad(freq, dur):
    x = tone(freq, dur, ((1, 1.0), (1.004, 0.7), (2, 0.2), (3, 0.06)), attack=0.0, decay=0.0, release=0.0)
    return envelope(x, [(0, 0), (0.4, 1), (dur - 0.5, 0.85), (dur, 0)])


def bell_(freq, dur, decay):
    return tone_(freq, dur, ((1, 1.0), (2, 0.45), (3, 0.18), (4.16, 0.12), (5.43, 0.05)), attack=0.002,
                 decay=decay, release=0.03)


def chord_notes(root, kind):
    steps = {"maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10), "add9": (0, 4, 7, 14), "sus": (0, 5, 7, 10),
             "maj": (0, 4, 7, 12), "m": (0, 3, 7, 12)}[kind]
    return [note(root) * 2 ** (s / 12) for s in steps]


def melody_parts(at, line, voice, gain):
    """line = [(beat, note, beats)], placed from beat `at`; `voice(freq, beats)` renders."""
    return [(at + b, voice(note(n), d), gain) for b, n, d in line]


# --- menu: calm electric piano, pads and a bell melody, 96 BPM ---------------------------
MENU_A = [("C4", "maj7"), ("A3", "m7"), ("F3", "maj7"), ("G3", "sus"), ("C4", "maj7"), ("E3", "m7"),
          ("F3", "maj7"), ("G3", "add9")]
MENU_B = [("F3", "maj7"), ("E3", "m7"), ("D3", "m7"), ("C4", "maj7"), ("F3", "maj7"), ("E3", "m7"),
          ("A3", "m7"), ("G3", "sus")]
MENU_TURN = [("D3", "m7"), ("G3", "sus")]
MENU_MELODY_A = [(2, "E5", 1.5), (3.5, "G5", 0.5), (4, "A5", 2), (8, "A5", 1), (9, "G5", 1), (10, "E5", 2),
                 (14, "D5", 2), (18, "E5", 1.5), (19.5, "G5", 0.5), (20, "B5", 2), (24, "A5", 1.5),
                 (25.5, "G5", 0.5), (26, "C6", 1.5), (28, "B5", 1), (29, "G5", 1), (30, "D5", 2)]
MENU_MELODY_B = [(0, "A4", 3), (4, "G4", 2), (6, "B4", 2), (8, "A4", 1), (9, "F4", 1), (10, "D5", 4),
                 (16, "C5", 2), (18, "A4", 1), (19, "C5", 1), (20, "B4", 2), (22, "G4", 2), (24, "C5", 1.5),
                 (25.5, "E5", 0.5), (26, "D5", 4)]
# the main tune again, its answer phrases lifted
MENU_MELODY_A2 = [(2, "E5", 1.5), (3.5, "G5", 0.5), (4, "A5", 2), (8, "C6", 1), (9, "B5", 1), (10, "G5", 2),
                  (13, "A5", 1), (14, "B5", 2), (18, "E5", 1.5), (19.5, "G5", 0.5), (20, "B5", 2), (24, "A5", 1),
                  (25, "C6", 1), (26, "E6", 1.5), (28, "D6", 1), (29, "B5", 1), (30, "G5", 2)]
MENU_TURN_RUN = [(0, "D6", 0.5), (0.5, "C6", 0.5), (1, "A5", 0.5), (1.5, "F5", 0.5), (2, "E5", 1), (4, "D5", 1),
                 (5, "F5", 1), (6, "G5", 2)]
ARP_A = [0, 1, 2, 3, 2, 1, 2, 3]
ARP_B = [0, 2, 1, 3, 0, 2, 3, 2]


def menu_bar(parts, b0, root, kind, arp, s, beat, walk=False, arp_gain=1.0):
    notes = chord_notes(root, kind)
    for f in notes[:3]:
        parts.append((s(b0), pad(f, 4 * beat + 0.3), 0.07))
    bass = tone_(notes[0] / 2, (2 if walk else 3.6) * beat, ((1, 1.0), (2, 0.2)), attack=0.02, decay=1.6,
                 release=0.2)
    parts.append((s(b0), bass, 0.22))
    if walk:  # the second part walks the bass to the fifth
        parts.append((s(b0 + 2), tone_(notes[2] / 2, 1.8 * beat, ((1, 1.0), (2, 0.2)), attack=0.02, decay=1.6,
                                       release=0.2), 0.2))
    for k, idx in enumerate(arp):
        parts.append((s(b0 + k * 0.5), epiano(notes[idx] * 2, 1.2), arp_gain * (0.09 if k % 2 else 0.12)))


def music_menu():
    bpm = 96
    beat = 60 / bpm
    bars = 2 * len(MENU_A) + len(MENU_B) + len(MENU_TURN)
    total = int(round(bars * 4 * beat * RATE))
    parts = []

    def s(b):
        return int(round(b * beat * RATE))

    def bell_voice(f, d):
        return bell_(f, d * beat + 0.6, 0.45)

    def soft_voice(f, d):
        return epiano(f, d * beat + 0.4)

    bar = 0
    sections = [(MENU_A, ARP_A, False, MENU_MELODY_A, bell_voice, 0.16),
                (MENU_B, ARP_B, True, MENU_MELODY_B, soft_voice, 0.2),
                (MENU_A, ARP_A, False, MENU_MELODY_A2, bell_voice, 0.16),
                (MENU_TURN, ARP_B, True, MENU_TURN_RUN, bell_voice, 0.13)]
    for prog, arp, walk, line, voice, gain in sections:
        at = bar * 4
        for k, (root, kind) in enumerate(prog):
            menu_bar(parts, (bar + k) * 4, root, kind, arp, s, beat, walk, 0.8 if walk else 1.0)
        parts += [(s(b), x, g) for b, x, g in melody_parts(at, line, voice, gain)]
        bar += len(prog)
    # a soft counter line over the varied main part
    counter = [(0, "C5", 4), (4, "C5", 4), (8, "A4", 4), (12, "B4", 4), (16, "G4", 4), (20, "B4", 4),
               (24, "A4", 4), (28, "B4", 4)]
    parts += [(s(b), x, g) for b, x, g in melody_parts(16 * 4, counter, lambda f, d: pad(f, d * beat), 0.05)]
    return ring_mix(total, parts)


# --- gameplay: light upbeat plucks, bass, claps and hats, 144 BPM ------------------------
PLAY_A = [("C3", "maj"), ("G2", "maj"), ("A2", "m"), ("F2", "maj")] * 2
PLAY_B = [("F2", "maj"), ("G2", "maj"), ("E2", "m"), ("A2", "m"), ("F2", "maj"), ("G2", "maj"), ("E2", "m"),
          ("G2", "sus")]
PLAY_BREAK = [("A2", "m"), ("F2", "maj"), ("C3", "maj"), ("G2", "maj")]
PLAY_BUILD = [("F2", "maj"), ("G2", "maj"), ("E2", "m"), ("G2", "sus")]
PLAY_HOOK = [(0, "E5", 1), (1, "G5", 0.5), (1.5, "A5", 0.5), (2, "G5", 1), (3, "E5", 1), (4, "D5", 1.5),
             (5.5, "G5", 0.5), (6, "B5", 1.5), (8, "C6", 1), (9, "B5", 0.5), (9.5, "A5", 0.5), (10, "G5", 1),
             (11, "E5", 1), (12, "F5", 1), (13, "A5", 1), (14, "G5", 2)]
PLAY_HOOK_ANSWER = [(16, "E5", 1), (17, "G5", 0.5), (17.5, "A5", 0.5), (18, "G5", 1), (19, "C6", 1),
                    (20, "B5", 1.5), (21.5, "G5", 0.5), (22, "D5", 1.5), (24, "E5", 1), (25, "G5", 1),
                    (26, "A5", 1), (27, "B5", 1), (28, "C6", 2), (30, "G5", 1), (31, "E5", 1)]
PLAY_MELODY_B = [(0, "A5", 1), (1, "C6", 1), (2, "B5", 1), (3, "A5", 1), (4, "G5", 1.5), (5.5, "E5", 0.5),
                 (6, "D5", 2), (8, "G5", 1), (9, "B5", 1), (10, "D6", 2), (12, "D6", 1), (13, "C6", 1),
                 (14, "B5", 1), (15, "D5", 1), (16, "A5", 1), (17, "C6", 1), (18, "E6", 2), (20, "D6", 1),
                 (21, "B5", 1), (22, "G5", 2), (24, "B5", 1.5), (25.5, "A5", 0.5), (26, "G5", 1), (27, "E5", 1),
                 (28, "D5", 2), (30, "G5", 2)]
PLAY_HOOK_VARIED = [(0, "E5", 1), (1, "G5", 0.5), (1.5, "A5", 0.5), (2, "C6", 1), (3, "A5", 1), (4, "B5", 1.5),
                    (5.5, "G5", 0.5), (6, "D6", 1.5), (8, "E6", 1), (9, "D6", 0.5), (9.5, "C6", 0.5),
                    (10, "A5", 1), (11, "G5", 1), (12, "F5", 1), (13, "A5", 1), (14, "C6", 2),
                    (16, "E5", 1), (17, "G5", 0.5), (17.5, "A5", 0.5), (18, "G5", 1), (19, "C6", 1),
                    (20, "D6", 1.5), (21.5, "B5", 0.5), (22, "G5", 1.5), (24, "A5", 1), (25, "C6", 1),
                    (26, "F5", 1), (27, "A5", 1), (28, "G5", 2), (30, "E5", 1), (31, "D5", 1)]
PLAY_BREAK_LINE = [(2, "E5", 2), (6, "C5", 2), (10, "G5", 2), (14, "B4", 2)]
PLAY_BUILD_LINE = [(0, "A5", 1), (1, "A5", 1), (2, "C6", 2), (4, "B5", 1), (5, "B5", 1), (6, "D6", 2),
                   (8, "G5", 1), (9, "B5", 1), (10, "E6", 2), (12, "D6", 1), (13, "C6", 1), (14, "B5", 1),
                   (15, "G5", 1)]


def kick():
    return tone_(120, 0.3, ((1, 1.0),), attack=0.001, decay=0.09, sweep=42)


def hat(seed, open_=False):
    d = 0.12 if open_ else 0.035
    return envelope(highpass(noise(d, seed), 7000), [(0, 1), (d, 0)])


def clap(seed):
    n = bandpass(noise(0.16, seed), 900, 5000)
    return envelope(n, [(0, 0), (0.002, 1), (0.012, 0.5), (0.016, 0.9), (0.16, 0)])


def lead(freq, beats, beat):
    return tone_(freq, beats * beat + 0.15, ((1, 1.0), (2, 0.3), (3, 0.12)), attack=0.005, decay=0.35,
                 release=0.05)


def music_gameplay():
    bpm = 144
    beat = 60 / bpm
    # (chords, drums, pluck pattern, melody, melody gain)
    sections = [
        (PLAY_A, "full", (0, 1.5, 2, 3, 3.5), PLAY_HOOK, 0.13),  # the hook alone first
        (PLAY_A, "full_open", (0, 1.5, 2, 3, 3.5), PLAY_HOOK + PLAY_HOOK_ANSWER, 0.16),
        (PLAY_B, "half", (0, 0.5, 2, 2.5, 3.5), PLAY_MELODY_B, 0.16),
        (PLAY_A, "full_open", (0, 1.5, 2, 3, 3.5), PLAY_HOOK_VARIED, 0.16),
        (PLAY_BREAK, "break", (0, 2), PLAY_BREAK_LINE, 0.12),
        (PLAY_BUILD, "build", (0, 1, 1.5, 2, 3, 3.5), PLAY_BUILD_LINE, 0.16),
    ]
    bars = sum(len(sec[0]) for sec in sections)
    total = int(round(bars * 4 * beat * RATE))
    parts = []

    def s(b):
        return int(round(b * beat * RATE))

    k_s, h_s, o_s = kick(), [hat(100 + i) for i in range(4)], hat(150, True)
    c_s = [clap(200), clap(201)]
    bar = 0
    for chords, drums, bass_hits, line, gain in sections:
        first = bar
        for root, kind in chords:
            notes = chord_notes(root, kind)
            b0 = bar * 4
            last_bar = bar == first + len(chords) - 1
            for q in range(4):
                if drums in ("full", "full_open", "build") or (drums == "half" and q % 2 == 0):
                    parts.append((s(b0 + q), k_s, 0.5 if q % 2 == 0 else 0.35))
                if (drums != "half" and q % 2 == 1) or (drums == "half" and q == 2) or (drums == "break" and q == 3):
                    parts.append((s(b0 + q), c_s[q // 2 % 2], 0.3 if drums != "break" else 0.18))
                steps = 4 if drums == "half" else 2
                if drums != "break":
                    for e in range(steps):
                        g = (0.09 if e % 2 else 0.05) * (0.7 if steps == 4 else 1.0)
                        parts.append((s(b0 + q + e / steps), h_s[(q + e) % 4], g))
            if drums == "full_open" and last_bar:
                parts.append((s(b0 + 3.5), o_s, 0.12))
            if drums == "build" and last_bar:  # clap roll into the top of the loop
                for e in range(8):
                    parts.append((s(b0 + 2 + e * 0.25), c_s[e % 2], 0.12 + 0.03 * e))
            for k, off in enumerate(bass_hits):
                f = notes[0] if k != 3 else notes[2] / 2
                parts.append((s(b0 + off), pluck_(f, 0.45, k, 0.3, 0.994), 0.45))
            pattern = [0, 1, 2, 1, 3, 2, 1, 2] if drums != "half" else [0, 2, 3, 2, 1, 2, 3, 1]
            for k in range(8):
                if drums == "break" and k % 2:
                    continue
                f = notes[pattern[k]] * 4
                parts.append((s(b0 + k * 0.5), pluck_(f, 0.35, 500 + k, 0.7, 0.99), 0.12))
            bar += 1
        parts += [(s(first * 4 + b), lead(note(n), d, beat), gain) for b, n, d in line]
    return ring_mix(total, parts)
