"""The DERMOTOLOGY patient, its tools and the pictures its choices show.

Patient (`Sprites/Patient/`):
- the face close-up is `patient_head_7` (draw_patient.py) with the shared expression and
  closed-eye overlays; the `skin_*` overlays share its 600 x 600 canvas (acne, oil shine,
  sunburn, peeling flakes, gel, cream, sun hats);
- the forearm (1000 x 600, lying across the screen, hand to the right) is `arm`; every
  `arm_*` overlay shares its canvas (rash, moles, stings, scar, tattoo, ticks, eczema,
  creams, plaster, bandage).
Tools (`Sprites/Tools/`, 256 px and 128 px icons, drawn like draw_tools.py): `face_wash`,
`cream_jar`, `aloe_bottle`, `sting_card`, `tick_remover`, `laser_pen`.
Choice pictures (`Sprites/Items/`, 256 px): creams, plasters, hats, mole, tick and skin-patch
close-ups, the four lenses, the letter chart (sharp and two blurs) and the answer ring.
"""

import math
import os
import random

from . import draw_tools
from .svgkit import OUTLINE, PAL, Art, arc_pts, ellipse_pts, smooth, star_pts

BY = os.path.basename(__file__)

L, B, D = 0, 1, 2
FACE = 600
ARM_W, ARM_H = 1000, 600


def c(pal, tone=B):
    return PAL[pal][tone]


# --- the face close-up -----------------------------------------------------------------

# where each trouble sits on the face (picture pixels); levels put their targets here
FACE_SPOTS = {
    "acne_1": (190, 360), "acne_2": (412, 372), "acne_3": (300, 214), "acne_4": (330, 432),
    "cheek_l": (196, 350), "cheek_r": (404, 350), "nose": (300, 330), "forehead": (300, 212),
    "peel_1": (214, 380), "peel_2": (300, 318), "peel_3": (392, 388),
}


def face_art():
    return Art(FACE, FACE, 6)


def pimple(a, x, y, r):
    a.circle(x, y, r * 2.1, fill=c("red", L), stroke=None, opacity=0.45)
    a.blob_circle(x, y, r, "red", shade=r * 0.25, hi=False, sw=3.5)
    a.circle(x - r * 0.15, y - r * 0.2, r * 0.45, fill="#fff1c9", stroke=None)


def skin_acne(which):
    a = face_art()
    x, y = FACE_SPOTS["acne_%d" % which]
    pimple(a, x, y, (13, 11, 10, 9)[which - 1])
    return a


def skin_acne_red():
    a = face_art()
    for key in ("cheek_l", "cheek_r"):
        x, y = FACE_SPOTS[key]
        a.ellipse(x, y + 8, 62, 44, fill=c("red", L), stroke=None, opacity=0.35)
    return a


def skin_oil():
    a = face_art()
    for (x, y, rx, ry) in ((300, 206, 70, 22), (300, 322, 16, 30), (196, 332, 30, 18), (404, 332, 30, 18),
                           (300, 432, 30, 14)):
        a.ellipse(x, y, rx, ry, fill="#fff8d8", stroke=None, opacity=0.7)
        a.line_pts(arc_pts(x, y, rx * 0.6, ry * 0.5, 200, 300, 6), stroke="#ffffff", sw=5)
    return a


def cream_smear(a, x, y, rx, ry, seed, colour="#fffdf6", rim="#e9dcc4", opacity=0.88):
    rnd = random.Random(seed)
    ctrl = []
    for i in range(12):
        t = 2 * math.pi * i / 12
        rr = 0.85 + 0.3 * rnd.random()
        ctrl.append((x + rx * rr * math.cos(t), y + ry * rr * math.sin(t)))
    a.poly(smooth(ctrl, per=6), fill=colour, stroke=rim, sw=4, opacity=opacity)
    a.line_pts(arc_pts(x, y, rx * 0.6, ry * 0.5, 200, 290, 8), stroke="#ffffff", sw=6)


def skin_cream():
    a = face_art()
    for k, key in enumerate(("cheek_l", "cheek_r")):
        x, y = FACE_SPOTS[key]
        cream_smear(a, x, y + 10, 54, 40, 3 + k)
    x, y = FACE_SPOTS["forehead"]
    cream_smear(a, x, y, 40, 18, 7)
    return a


def skin_sunburn():
    a = face_art()
    for (x, y, rx, ry) in ((196, 356, 70, 50), (404, 356, 70, 50), (300, 326, 34, 46), (300, 214, 96, 28)):
        a.ellipse(x, y, rx, ry, fill=c("red", L), stroke=None, opacity=0.55)
        a.ellipse(x, y, rx * 0.6, ry * 0.6, fill=c("red"), stroke=None, opacity=0.35)
    return a


def skin_peel(which):
    a = face_art()
    x, y = FACE_SPOTS["peel_%d" % which]
    rnd = random.Random(which)
    pts = [(x + 18 * math.cos(2 * math.pi * k / 7) * (0.7 + 0.5 * rnd.random()),
            y + 12 * math.sin(2 * math.pi * k / 7) * (0.7 + 0.5 * rnd.random())) for k in range(7)]
    a.poly(pts, fill="#fff3ea", stroke=c("skin", D), sw=3)
    a.line(pts[0][0], pts[0][1], pts[3][0], pts[3][1], stroke=c("skin", D), sw=2)
    return a


def gel_smear(a, x, y, rx, ry, seed):
    cream_smear(a, x, y, rx, ry, seed, colour="#c8f3c0", rim="#8fd68a", opacity=0.6)


def skin_aloe():
    a = face_art()
    for k, (x, y, rx, ry) in enumerate(((196, 356, 64, 44), (404, 356, 64, 44), (300, 322, 26, 40),
                                        (300, 214, 80, 22))):
        gel_smear(a, x, y, rx, ry, 11 + k)
    return a


HATS = [("yellow", "pink"), ("blue", "white"), ("green", "orange")]


def sun_hat(a, cx, cy, scale, crown, band):
    with a.frame(cx, cy, 0, scale):
        a.blob_ellipse(0, 40, 250, 56, crown, shade=10)
        a.blob_smooth([(-130, 40), (-120, -60), (-60, -110), (60, -110), (120, -60), (130, 40)], crown, shade=12)
        a.poly([(-128, 10), (128, 10), (130, 40), (-130, 40)], fill=c(band), stroke=OUTLINE, sw=5)
        a.blob_circle(96, 20, 18, band, hi=False, sw=4)


def skin_hat(which):
    a = face_art()
    crown, band = HATS[which - 1]
    sun_hat(a, 300, 120, 1.0, crown, band)
    return a


# --- the forearm -----------------------------------------------------------------------

# the arm lies from the sleeve on the left (x 0..140) to the hand on the right; its upper
# edge runs at about y 190, its lower edge at about y 420
ARM_SPOTS = {
    "rash": (520, 300), "mole_1": (330, 270), "mole_2": (560, 330), "mole_3": (760, 280),
    "sting_1": (380, 300), "sting_2": (520, 262), "sting_3": (640, 330),
    "scar": (520, 300), "tattoo": (470, 300), "tick_1": (330, 300), "tick_2": (540, 260),
    "tick_3": (700, 330), "eczema_1": (330, 290), "eczema_2": (540, 320), "eczema_3": (720, 280),
}

ARM_OUTLINE = [(120, 196), (300, 186), (500, 180), (700, 188), (800, 196), (850, 176), (900, 160), (950, 170),
               (990, 220), (992, 300), (968, 390), (910, 420), (840, 410), (790, 404), (600, 420), (400, 428),
               (200, 430), (120, 426)]


def arm_art():
    return Art(ARM_W, ARM_H, 6)


def arm():
    a = arm_art()
    a.shaded(smooth(ARM_OUTLINE, per=8), "skin", shade=30, hi=False)
    # fingers folded under the hand, a thumb on top
    for k, y in enumerate((250, 300, 350)):
        a.line_pts(arc_pts(960, y, 26, 16, -60, 60, 8), stroke=c("skin", D), sw=5)
    a.blob_smooth([(850, 180), (900, 140), (950, 130), (970, 150), (930, 180), (880, 200)], "skin", shade=8,
                  hi=False)
    a.line_pts(smooth([(230, 220), (500, 206), (760, 214)], closed=False, per=8), stroke=c("skin", L), sw=12)
    a.line_pts(arc_pts(840, 300, 16, 60, 100, 260, 10), stroke=c("skin", D), sw=4)
    # the rolled gown sleeve
    gown = PAL["gown"]
    a.blob_rect(20, 150, 150, 320, 40, gown, shade=18)
    for y in (210, 300, 390):
        a.line(40, y, 150, y + 10, stroke=gown[D], sw=5)
    return a


def bumpy_patch(a, x, y, rx, ry, seed, pal="red", opacity=0.55, dots=14):
    rnd = random.Random(seed)
    a.ellipse(x, y, rx, ry, fill=c(pal, L), stroke=None, opacity=opacity)
    a.ellipse(x, y, rx * 0.6, ry * 0.6, fill=c(pal), stroke=None, opacity=opacity * 0.6)
    for _ in range(dots):
        t = rnd.random() * 2 * math.pi
        d = rnd.random() ** 0.5
        a.circle(x + d * rx * 0.85 * math.cos(t), y + d * ry * 0.85 * math.sin(t), 4 + 3 * rnd.random(),
                 fill=c(pal), stroke=c(pal, D), sw=2)


def arm_rash():
    a = arm_art()
    x, y = ARM_SPOTS["rash"]
    bumpy_patch(a, x, y, 150, 70, 5, dots=26)
    return a


def arm_cream():
    a = arm_art()
    x, y = ARM_SPOTS["rash"]
    cream_smear(a, x, y, 140, 60, 9)
    return a


def arm_gel():
    a = arm_art()
    x, y = ARM_SPOTS["rash"]
    gel_smear(a, x, y, 170, 70, 13)
    return a


MOLES = {1: ("round", 14), 2: ("uneven", 20), 3: ("round", 10)}


def mole(a, x, y, kind, r):
    if kind == "round":
        a.blob_circle(x, y, r, "hair", shade=r * 0.25, hi=False, sw=3)
    else:
        rnd = random.Random(3)
        pts = [(x + r * (0.7 + 0.5 * rnd.random()) * math.cos(2 * math.pi * k / 9),
                y + r * (0.7 + 0.5 * rnd.random()) * 0.85 * math.sin(2 * math.pi * k / 9)) for k in range(9)]
        a.poly(smooth(pts, per=4), fill=c("hair", D), stroke=OUTLINE, sw=3)
        a.circle(x + r * 0.2, y - r * 0.1, r * 0.4, fill=c("mud"), stroke=None)
        a.circle(x - r * 0.3, y + r * 0.2, r * 0.25, fill=OUTLINE, stroke=None)


def arm_mole(which):
    a = arm_art()
    kind, r = MOLES[which]
    mole(a, *ARM_SPOTS["mole_%d" % which], kind, r)
    return a


def sting(a, x, y):
    a.circle(x, y, 34, fill=c("red", L), stroke=None, opacity=0.5)
    a.blob_circle(x, y, 14, "red", hi=False, sw=3)


def arm_warm(spot):
    """Skin left warm and pink by the laser, until the ice pack calms it."""
    a = arm_art()
    x, y = ARM_SPOTS[spot]
    a.ellipse(x, y, 175, 64, fill=c("red", L), stroke=None, opacity=0.45)
    a.ellipse(x, y, 115, 40, fill=c("red", L), stroke=None, opacity=0.4)
    return a


def arm_sting_swelling():
    a = arm_art()
    for k in (1, 2, 3):
        sting(a, *ARM_SPOTS["sting_%d" % k])
    return a


def arm_stinger(which):
    a = arm_art()
    x, y = ARM_SPOTS["sting_%d" % which]
    a.line(x, y, x + 10, y - 22, stroke=OUTLINE, sw=5)
    a.blob_ellipse(x + 12, y - 26, 6, 8, "dark", hi=False, sw=2)
    return a


def arm_scar():
    a = arm_art()
    x, y = ARM_SPOTS["scar"]
    pts = [(x - 150, y + 14), (x - 60, y - 4), (x + 40, y + 6), (x + 150, y - 12)]
    a.line_pts(smooth(pts, closed=False, per=8), stroke=c("pink", D), sw=20)
    a.line_pts(smooth(pts, closed=False, per=8), stroke=c("pink", L), sw=10)
    for k in range(-3, 4):
        px = x + k * 40
        a.line(px, y - 12, px + 4, y + 16, stroke=c("pink", D), sw=4)
    return a


def heart_pts(cx, cy, s):
    pts = []
    for k in range(40):
        t = 2 * math.pi * k / 40
        hx = 16 * math.sin(t) ** 3
        hy = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + hx * s, cy + hy * s))
    return pts


def arm_tattoo_colour():
    a = arm_art()
    x, y = ARM_SPOTS["tattoo"]
    a.poly(heart_pts(x, y, 5.2), fill="#e2475a", stroke=None, opacity=0.85)
    a.poly([(x - 120, y - 6), (x + 120, y - 6), (x + 110, y + 26), (x - 110, y + 26)], fill="#4aa8e0",
           stroke=None, opacity=0.85)
    return a


def arm_tattoo_line():
    a = arm_art()
    x, y = ARM_SPOTS["tattoo"]
    a.poly(heart_pts(x, y, 5.2), fill=None, stroke="#2c3a5a", sw=7)
    a.poly([(x - 120, y - 6), (x + 120, y - 6), (x + 110, y + 26), (x - 110, y + 26)], fill=None,
           stroke="#2c3a5a", sw=6)
    return a


def tick(a, x, y, s, deg=0):
    with a.frame(x, y, deg, s):
        for side in (-1, 1):
            for k in range(4):
                yy = -6 + k * 6
                a.line_pts([(side * 8, yy), (side * 18, yy - 6 + k * 3), (side * 24, yy + 2 + k * 3)], sw=3)
        a.blob_ellipse(0, 4, 12, 16, ("#8a5a3a", "#6a4128", "#4a2a18"), hi=False, sw=3)
        a.blob_circle(0, -14, 6, "dark", hi=False, sw=2.5)
        a.circle(-3, 0, 3, fill="#a87350", stroke=None)


def arm_tick(which):
    a = arm_art()
    x, y = ARM_SPOTS["tick_%d" % which]
    tick(a, x, y, (1.3, 1.0, 0.8)[which - 1], (20, -30, 60)[which - 1])
    return a


def arm_bite_marks():
    a = arm_art()
    for k in (1, 2, 3):
        x, y = ARM_SPOTS["tick_%d" % k]
        a.circle(x, y, 26, fill=None, stroke=c("red", L), sw=9, opacity=0.7)
        a.circle(x, y, 5, fill=c("red", D), stroke=None)
    return a


def dry_patch(a, x, y, rx, ry, seed):
    rnd = random.Random(seed)
    bumpy_patch(a, x, y, rx, ry, seed, pal="blush", opacity=0.7, dots=0)
    for _ in range(9):
        px = x + (rnd.random() - 0.5) * rx * 1.4
        py = y + (rnd.random() - 0.5) * ry * 1.2
        a.line(px - 12, py - 4, px + 12, py + 4, stroke="#fff3ea", sw=4)
        a.line(px - 8, py + 2, px + 8, py + 6, stroke=c("blush", D), sw=2)


ECZEMA = {1: (80, 50, 21), 2: (96, 56, 22), 3: (70, 44, 23)}


def arm_eczema(which):
    a = arm_art()
    rx, ry, seed = ECZEMA[which]
    dry_patch(a, *ARM_SPOTS["eczema_%d" % which], rx, ry, seed)
    return a


def arm_cream_spot(which):
    a = arm_art()
    rx, ry, seed = ECZEMA[which]
    x, y = ARM_SPOTS["eczema_%d" % which]
    cream_smear(a, x, y, rx * 0.9, ry * 0.9, seed + 10)
    return a


def arm_bandage():
    a = arm_art()
    cream = PAL["cream"]
    for k, x in enumerate(range(330, 760, 70)):
        top, bottom = 178 + (k % 2) * 4, 432 - (k % 2) * 4
        a.shaded([(x, top), (x + 90, top - 6), (x + 96, bottom + 4), (x + 4, bottom)], cream, shade=8, hi=False)
        a.line(x + 30, top + 10, x + 34, bottom - 10, stroke=cream[D], sw=3)
    a.blob_rect(560, 280, 60, 40, 6, "white", hi=False, sw=4)
    return a


# Each pattern's strip has a colour of its own, so plasters side by side in a chooser are
# told apart at a glance (the pad's little pattern alone is too small on a card).
PLASTER_STRIPS = [("#ffe3c8", "#f6cda4", "#dcaa7c"), ("#fff0b0", "#ffe07a", "#d9b040"),
                  ("#ffd8e6", "#ffb6cc", "#de84a4"), ("#dcefff", "#b4dafa", "#7fb2d8"),
                  ("#d4f4ea", "#a8e6d2", "#69bca2")]


def plaster(a, cx, cy, s, pattern, deg=-8):
    strip = PLASTER_STRIPS[pattern % len(PLASTER_STRIPS)]
    with a.frame(cx, cy, deg, s):
        a.blob_rect(-110, -40, 220, 80, 36, strip, shade=6, hi=False)
        a.blob_rect(-42, -28, 84, 56, 10, ("#fff8f0", "#fbeee0", "#e8d4bc"), hi=False, sw=3)
        for x in (-80, -66, 66, 80):
            for y in (-14, 0, 14):
                a.circle(x, y, 2.5, fill=strip[2], stroke=None)
        draw_pattern(a, pattern)


def draw_pattern(a, pattern):
    if pattern == 1:
        for x, y in ((-24, -10), (20, 8), (0, -14)):
            a.poly(star_pts(x, y, 9, 4), fill=c("yellow"), stroke=None)
    elif pattern == 2:
        for x, y in ((-20, 0), (18, -6)):
            a.poly(heart_pts(x, y, 0.7), fill=c("pink"), stroke=None)
    elif pattern == 3:
        for x, y, col in ((-24, -10, "blue"), (0, 10, "green"), (22, -8, "orange"), (-6, -14, "purple")):
            a.circle(x, y, 6, fill=c(col), stroke=None)
    elif pattern == 4:
        for k in range(-2, 3):
            a.line(k * 16 - 8, -24, k * 16 + 8, 24, stroke=c("teal"), sw=6)


def arm_plaster(pattern):
    a = arm_art()
    x, y = ARM_SPOTS["scar"]
    plaster(a, x, y, 1.5, pattern, deg=-4)
    return a


# --- tools -----------------------------------------------------------------------------

def face_wash(a):
    a.blob_rect(78, 110, 100, 130, 26, "sky")
    a.blob_rect(92, 146, 72, 60, 10, "white", hi=False)
    for x, y, r in ((114, 168, 8), (136, 180, 10), (126, 190, 6)):
        a.circle(x, y, r, fill=c("sky", L), stroke=c("sky", D), sw=a.sw * 0.6)
    a.blob_rect(112, 86, 32, 28, 4, "blue", hi=False)
    a.blob_rect(118, 62, 20, 28, 3, "gray", hi=False)
    a.blob_rect(60, 48, 82, 20, 6, "blue", hi=False)
    for i, r in enumerate((10, 14, 9)):
        a.circle(46 - i * 10, 42 + (i - 1) * 14, r * 0.6, fill="#ffffff", stroke=c("sky", D), sw=a.sw * 0.5)
    a.mark("tip", 44, 46)


def cream_jar(a):
    a.blob_ellipse(128, 200, 84, 26, "pink", hi=False)
    a.blob_rect(44, 120, 168, 80, 14, "pink")
    a.blob_rect(64, 138, 128, 44, 8, "white", hi=False)
    a.blob_ellipse(128, 120, 84, 26, "white", hi=False)
    a.blob_smooth([(76, 118), (110, 96), (150, 92), (178, 112), (150, 126), (100, 128)], "cream", hi=False)
    a.line_pts(arc_pts(128, 108, 28, 10, 200, 320, 6), stroke="#ffffff", sw=a.sw * 1.4)
    a.mark("tip", 128, 110)


def aloe_bottle(a):
    a.blob_rect(76, 96, 104, 148, 30, "green")
    a.blob_rect(92, 140, 72, 66, 12, "white", hi=False)
    with a.frame(128, 176, 0, 0.6):
        a.blob_smooth([(0, 40), (-20, 0), (-6, -40), (0, -60), (6, -40), (20, 0)], "green", hi=False)
    a.blob_rect(104, 70, 48, 30, 6, "teal", hi=False)
    a.blob_smooth([(112, 72), (110, 40), (120, 26), (136, 26), (146, 40), (144, 72)], "teal", hi=False)
    a.blob_circle(128, 22, 8, "green", hi=False)
    a.mark("tip", 128, 18)


def sting_card(a):
    with a.frame(128, 128, -30):
        a.blob_rect(-96, -60, 192, 120, 16, "yellow")
        a.rect(-80, -36, 80, 22, 4, fill=c("orange"), stroke=None)
        a.line(-80, 24, 60, 24, stroke=c("yellow", D), sw=a.sw * 1.2)
        a.line(-96, -50, -96, 50, stroke=c("orange", D), sw=a.sw * 1.6)
        a.mark("tip", -96, 0)


def tick_remover(a):
    with a.frame(128, 128, -45):
        a.blob_rect(-16, -20, 32, 130, 14, "green")
        for y in (30, 54, 78):
            a.line(-10, y, 10, y, stroke=c("green", D), sw=a.sw * 0.8)
        a.blob_smooth([(-16, -20), (-18, -80), (-8, -112), (8, -112), (18, -80), (16, -20)], "steel", hi=False)
        a.line(0, -112, 0, -80, stroke=OUTLINE, sw=a.sw * 1.2)
        a.mark("tip", 0, -112)


def laser_pen(a):
    with a.frame(128, 128, -45):
        a.blob_rect(-22, -40, 44, 160, 18, "gray")
        a.blob_rect(-22, 10, 44, 30, 4, "purple", hi=False)
        a.circle(0, 70, 8, fill=c("green"), stroke=OUTLINE, sw=a.sw * 0.7)
        a.blob_smooth([(-22, -40), (-12, -90), (12, -90), (22, -40)], "steel", hi=False)
        a.line(0, -96, 0, -124, stroke=c("red"), sw=a.sw * 2)
        a.circle(0, -124, 7, fill=c("red", L), stroke=None)
        a.mark("tip", 0, -120)


TOOLS = {
    "face_wash": face_wash,
    "cream_jar": cream_jar,
    "aloe_bottle": aloe_bottle,
    "sting_card": sting_card,
    "tick_remover": tick_remover,
    "laser_pen": laser_pen,
}


# --- choice pictures (256 x 256) -------------------------------------------------------

CREAMS = [("pink", "heart"), ("blue", "drop"), ("green", "leaf"), ("yellow", "sun"), ("purple", "star")]


def item_art():
    return Art(256, 256, 4.5)


def cream_icon(k):
    a = item_art()
    pal, mark = CREAMS[k - 1]
    a.blob_rect(40, 60, 176, 40, 12, pal, hi=False)
    a.blob_rect(50, 96, 156, 120, 18, "white")
    a.blob_rect(62, 120, 132, 72, 10, pal, hi=False, sw=3)
    x, y = 128, 156
    if mark == "heart":
        a.poly(heart_pts(x, y, 1.5), fill="#ffffff", stroke=None)
    elif mark == "drop":
        a.poly([(x, y - 26), (x + 16, y + 4), (x, y + 22), (x - 16, y + 4)], fill="#ffffff", stroke=None)
    elif mark == "leaf":
        a.poly(ellipse_pts(x, y, 28, 14, -30), fill="#ffffff", stroke=None)
    elif mark == "sun":
        a.circle(x, y, 16, fill="#ffffff", stroke=None)
        for k2 in range(8):
            t = 2 * math.pi * k2 / 8
            a.line(x + 20 * math.cos(t), y + 20 * math.sin(t), x + 28 * math.cos(t), y + 28 * math.sin(t),
                   stroke="#ffffff", sw=5)
    else:
        a.poly(star_pts(x, y, 26, 11), fill="#ffffff", stroke=None)
    return a


def plaster_icon(pattern):
    a = item_art()
    plaster(a, 128, 128, 1.0, pattern, deg=-20)
    return a


def hat_icon(k):
    a = item_art()
    crown, band = HATS[k - 1]
    sun_hat(a, 128, 128, 0.45, crown, band)
    return a


def close_up(a, pal="skin"):
    a.blob_circle(128, 128, 104, pal, shade=10, hi=False)


def mole_icon(kind):
    a = item_art()
    close_up(a)
    mole(a, 128, 128, kind, 44 if kind == "uneven" else 36)
    return a


def tick_icon(k):
    a = item_art()
    close_up(a)
    tick(a, 128, 132, (3.4, 2.6, 2.0)[k - 1], (20, -30, 60)[k - 1])
    return a


def patch_icon(kind):
    a = item_art()
    close_up(a)
    if kind == "dry":
        dry_patch(a, 128, 128, 60, 44, 21)
    elif kind == "itchy":
        bumpy_patch(a, 128, 128, 64, 50, 7, dots=12)
    else:  # cracked
        dry_patch(a, 128, 128, 60, 44, 23)
        a.line_pts([(90, 100), (116, 124), (108, 146), (140, 170)], stroke=c("red", D), sw=4)
        a.line_pts([(150, 96), (140, 124), (164, 140)], stroke=c("red", D), sw=4)
    return a


LENSES = [("#ffffff", 0.35), ("#bfe6fa", 0.45), ("#fbdc7a", 0.45), ("#bca4f0", 0.45)]


def lens_icon(n):
    a = item_art()
    tint, op = LENSES[n - 1]
    a.blob_circle(128, 128, 100, "dark", hi=False)
    a.circle(128, 128, 78, fill=tint, stroke=OUTLINE, sw=4, opacity=op + 0.3)
    a.line_pts(arc_pts(128, 128, 58, 58, 200, 250, 10), stroke="#ffffff", sw=10)
    # the lens' strength as dots on the rim
    for k in range(n):
        t = math.radians(-60 + k * 20)
        a.circle(128 + 90 * math.cos(t), 128 + 90 * math.sin(t), 6, fill=c("yellow"), stroke=None)
    return a


# the letter chart: rows of E's turned four ways, smaller down the chart
def e_letter(a, x, y, h, turn, colour, sw):
    with a.frame(x, y, turn * 90):
        w = h * 0.8
        a.line_pts([(w / 2, -h / 2), (-w / 2, -h / 2), (-w / 2, h / 2), (w / 2, h / 2)], stroke=colour, sw=sw,
                   cap="butt", join="miter")
        a.line(-w / 2, 0, w / 2 * 0.8, 0, stroke=colour, sw=sw, cap="butt")


CHART_ROWS = [(1, 60), (2, 40), (3, 28), (4, 20)]


def eye_chart(blur):
    a = Art(256, 320, 4.5)
    a.blob_rect(16, 8, 224, 304, 14, "white", shade=6)
    rnd = random.Random(4)
    y = 56
    for count, h in CHART_ROWS:
        gap = 200 / count
        for k in range(count):
            x = 28 + gap * (k + 0.5)
            turn = rnd.randrange(4)
            sw = max(3.0, h * 0.2)
            if blur:
                for dx, dy in ((-blur * 2, 0), (blur * 2, blur)):
                    e_letter(a, x + dx, y + dy, h, turn, "#9a92a8", sw * 1.6)
                a.circle(x, y, h * 0.45, fill="#b8b0c4", stroke=None, opacity=0.4)
            else:
                e_letter(a, x, y, h, turn, OUTLINE, sw)
        y += h + 28
    return a


def slot_lit():
    """The highlighted slot of an icon strip: the tray slot's shape with a yellow glow."""
    a = Art(200, 200, 4.5)
    a.blob_rect(10, 10, 180, 180, 30, "yellow", shade=8)
    a.blob_rect(26, 26, 148, 148, 22, "white", hi=False, sw=3)
    return a


def tick_button():
    """The chooser's apply button: a round green button with a white tick."""
    a = Art(200, 200, 4.5)
    a.blob_circle(100, 100, 86, "green", shade=10)
    a.line_pts([(58, 104), (88, 134), (144, 70)], stroke=OUTLINE, sw=30)
    a.line_pts([(58, 104), (88, 134), (144, 70)], stroke="#ffffff", sw=18)
    return a


def answer_ring():
    a = Art(256, 256, 4.5)
    a.circle(128, 128, 112, fill=None, stroke="#ffffff", sw=18)
    a.circle(128, 128, 96, fill="#ffffff", stroke=None, opacity=0.25)
    return a


def build(root):
    """Writes the patient overlays, the tools and the choice pictures; returns the tools'
    tips and the patient spots."""
    patient = {"arm": arm(), "arm_rash": arm_rash(), "arm_cream": arm_cream(), "arm_gel": arm_gel(),
               "arm_sting_swelling": arm_sting_swelling(), "arm_scar": arm_scar(),
               "arm_warm_scar": arm_warm("scar"), "arm_warm_tattoo": arm_warm("tattoo"),
               "arm_tattoo_colour": arm_tattoo_colour(), "arm_tattoo_line": arm_tattoo_line(),
               "arm_bite_marks": arm_bite_marks(), "arm_bandage": arm_bandage(),
               "skin_acne_red": skin_acne_red(), "skin_oil": skin_oil(), "skin_cream": skin_cream(),
               "skin_sunburn": skin_sunburn(), "skin_aloe": skin_aloe()}
    for k in (1, 2, 3):
        patient["arm_mole_%d" % k] = arm_mole(k)
        patient["arm_stinger_%d" % k] = arm_stinger(k)
        patient["arm_tick_%d" % k] = arm_tick(k)
        patient["arm_eczema_%d" % k] = arm_eczema(k)
        patient["arm_cream_%d" % k] = arm_cream_spot(k)
        patient["skin_peel_%d" % k] = skin_peel(k)
        patient["skin_hat_%d" % k] = skin_hat(k)
    for k in range(1, 5):
        patient["skin_acne_%d" % k] = skin_acne(k)
    for p in range(5):
        patient["arm_plaster_%d" % p] = arm_plaster(p)
    for name, art in patient.items():
        art.save(os.path.join(root, "Patient", name + ".svg"), BY)

    tips = draw_tools.build(os.path.join(root, "Tools"), TOOLS, BY)

    items = {"answer_ring": answer_ring(), "slot_lit": slot_lit(),
             "tick_button": tick_button(), "chart_sharp": eye_chart(0), "chart_blur_1": eye_chart(3),
             "chart_blur_2": eye_chart(6), "mole_round": mole_icon("round"), "mole_uneven": mole_icon("uneven"),
             "patch_dry": patch_icon("dry"), "patch_itchy": patch_icon("itchy"),
             "patch_cracked": patch_icon("cracked")}
    for k in range(1, 6):
        items["cream_%d" % k] = cream_icon(k)
        items["plaster_%d" % k] = plaster_icon(k - 1)
    for k in (1, 2, 3):
        items["hat_%d" % k] = hat_icon(k)
        items["tick_%d" % k] = tick_icon(k)
    for n in range(1, 5):
        items["lens_%d" % n] = lens_icon(n)
    os.makedirs(os.path.join(root, "Items"), exist_ok=True)
    for name, art in items.items():
        art.save(os.path.join(root, "Items", name + ".svg"), BY)
    spots = {"tip " + k: v for k, v in tips.items()}
    spots.update({"spot face " + k: v for k, v in FACE_SPOTS.items()})
    spots.update({"spot arm " + k: v for k, v in ARM_SPOTS.items()})
    return spots
