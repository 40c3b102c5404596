"""The later FOOT levels' pictures: their tools (256 px and tray icons, as draw_tools draws
them), the conditions laid over the foot (the foot's 600 x 900 canvas, so they line up at
the foot's position), the small pieces the player carries or hits (own canvases, centred on
their object), the kidney dish, the germs and the reading monitor.

Each condition heals step by step as the levels lay these pictures: a blister dome, then
its raw base; a wart, its frost and its pieces; fungus redness and flakes; dry heel skin and
its cracks; a bunion with its old strapping; a swollen ankle with a graze."""

import math
import os
import random

from . import draw_tools
from .draw_patient import FOOT_SW, foot_art
from .svgkit import OUTLINE, PAL, Art, arc_pts, ellipse_pts, rrect_pts, smooth, star_pts

BY = os.path.basename(__file__)
L, B, D = 0, 1, 2

# where each condition sits on the foot (picture pixels); levels put their targets here
SPOTS = {
    "blister": (330, 650),
    "wart": (300, 330),
    "fungus": (330, 250),
    "heel": (310, 720),
    "bunion": (150, 330),
    "ankle": (310, 720),
    "graze": (410, 520),
}
STRAPS = [(214, -6), (300, -4), (386, 4)]  # the strips of strapping over the forefoot
CRACKS = [(260, 700, -60), (318, 742, -95), (372, 706, -120)]
GERMS = ["germ_green", "germ_purple"]


def c(pal, tone=B):
    return PAL[pal][tone]


def wobbly(cx, cy, r, seed, k=0.22, n=14, squash=1.0):
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        rr = r * (1 - k / 2 + k * rnd.random())
        pts.append((cx + rr * math.cos(t), cy + rr * squash * math.sin(t)))
    return smooth(pts, per=6)


# --- tools ---------------------------------------------------------------------------

def lancet(a):
    """A blister lancet: a slim blue handle and a short fine needle."""
    with a.frame(128, 128, -45):
        a.line(0, -120, 0, -60, stroke=OUTLINE, sw=a.sw * 1.8)
        a.line(0, -118, 0, -62, stroke=c("steel", L), sw=a.sw * 0.6)
        a.blob_rect(-10, -64, 20, 16, 4, "gray", hi=False)
        a.blob_rect(-16, -50, 32, 160, 14, "blue")
        for y in (-20, 0, 20):
            a.line(-16, y, 16, y, stroke=c("blue", D), sw=a.sw * 0.7)
        a.mark("tip", 0, -122)


def freeze_spray(a):
    """A cold spray can: icy blue with a snowflake, a white cap and a nozzle."""
    a.blob_rect(80, 96, 96, 144, 22, "ice")
    a.rect(84, 150, 88, 40, 4, fill=c("blue"), stroke=None)
    cx, cy = 128, 170
    for k in range(3):
        t = math.pi * k / 3
        a.line(cx - 16 * math.cos(t), cy - 16 * math.sin(t), cx + 16 * math.cos(t), cy + 16 * math.sin(t),
               stroke="#ffffff", sw=a.sw * 0.9)
    a.blob_rect(92, 64, 72, 36, 10, "white", hi=False)
    a.blob_rect(60, 70, 40, 16, 5, "gray", hi=False)
    for i, r in enumerate((5, 7, 9)):
        a.circle(46 - i * 8, 78 + (i - 1) * 10, r * 0.5, fill=c("ice", L), stroke=c("ice", D), sw=1.5)
    a.mark("tip", 58, 78)


def nail_file(a):
    """An emery board: a long rounded strip, rough pink face and a white end."""
    with a.frame(128, 128, -45):
        a.blob_rect(-16, -110, 32, 220, 16, "pink")
        a.rect(-10, -100, 20, 130, 9, fill=c("pink", D), stroke=None)
        rnd = random.Random(3)
        for _ in range(26):
            a.circle(rnd.uniform(-7, 7), rnd.uniform(-94, 24), 1.6, fill=c("pink", L), stroke=None)
        a.blob_rect(-16, 40, 32, 70, 14, "white", hi=False)
        a.mark("tip", 0, -100)


def antifungal_spray(a):
    """A green pump bottle of antifungal: a leaf on its label."""
    a.blob_rect(76, 104, 104, 136, 26, "green")
    a.blob_rect(92, 142, 72, 62, 12, "white", hi=False)
    a.blob_smooth([(110, 186), (128, 150), (148, 160), (140, 190)], "green", hi=False)
    a.line(114, 184, 140, 164, stroke=c("green", D), sw=a.sw * 0.6)
    a.blob_rect(108, 80, 40, 28, 6, "white", hi=False)
    a.blob_smooth([(96, 50), (150, 42), (160, 64), (150, 82), (100, 84)], "white")
    a.blob_rect(52, 54, 48, 18, 6, "white", hi=False)
    a.rect(42, 56, 12, 14, 3, fill=c("dark"))
    for i, r in enumerate((5, 8, 10)):
        a.circle(30 - i * 7, 63 + (i - 1) * 11, r * 0.5, fill=c("green", L), stroke=None)
    a.mark("tip", 42, 63)


def towel(a):
    """A folded towel with two stripes."""
    pts = rrect_pts(48, 84, 160, 104, 18)
    a.shaded(pts, "sky", shade=12)
    for y in (112, 160):
        a.rect(48, y, 160, 12, 0, fill=c("blue"), stroke=None)
    a.poly(pts, fill=None)
    a.line_pts(arc_pts(128, 188, 80, 14, 0, 180, 16), stroke=c("sky", D), sw=a.sw * 0.7)
    a.mark("tip", 128, 136)


def powder_bottle(a):
    """A talc shaker: a round white bottle with a holed blue cap."""
    a.shaded(smooth([(76, 120), (180, 120), (194, 170), (188, 228), (68, 228), (62, 170)], per=6),
             "white", shade=12)
    a.rect(82, 156, 92, 44, 8, fill=c("sky"), stroke=None)
    a.circle(128, 178, 12, fill="#ffffff", stroke=c("sky", D), sw=2)
    a.blob_rect(88, 80, 80, 44, 12, "blue", hi=False)
    a.blob_ellipse(128, 78, 40, 14, "blue", hi=False)
    for dx in (-18, 0, 18):
        a.circle(128 + dx, 78, 3.5, fill=OUTLINE, stroke=None)
    for x, y, r in ((100, 40, 8), (130, 30, 6), (156, 44, 7)):
        a.circle(x, y, r, fill="#ffffff", stroke=c("white", D), sw=1.5)
    a.mark("tip", 128, 60)


def pumice(a):
    """A pumice stone: a grey porous pebble on a rope loop."""
    a.line_pts(arc_pts(190, 80, 26, 34, 200, 440, 16), stroke=c("wood", D), sw=a.sw * 1.2)
    a.shaded(wobbly(128, 144, 78, 5, k=0.12, squash=0.7), "gray", shade=14)
    rnd = random.Random(8)
    for _ in range(18):
        x, y = rnd.uniform(76, 180), rnd.uniform(112, 176)
        a.ellipse(x, y, rnd.uniform(3, 7), rnd.uniform(2, 5), fill=c("gray", D), stroke=None)
    a.mark("tip", 128, 150)


def scanner(a):
    """A hand-held scanner: a grip and a head with a glowing window and a small screen."""
    with a.frame(128, 128, -45):
        a.blob_rect(-18, 10, 36, 104, 14, "dark")
        a.blob_rect(-44, -110, 88, 124, 20, "teal")
        a.rect(-30, -96, 60, 40, 8, fill=c("dark", L), stroke=OUTLINE, sw=a.sw * 0.7)
        a.line(-20, -76, 20, -76, stroke=c("green", L), sw=a.sw)
        a.blob_rect(-36, -114, 72, 14, 6, "yellow", hi=False)
        a.circle(0, -36, 9, fill=c("red"), stroke=OUTLINE, sw=a.sw * 0.6)
        a.mark("tip", 0, -112)


def moisturiser(a):
    """A round jar of heel balm, its lid leaning on it."""
    a.shaded(rrect_pts(60, 128, 136, 92, 18), "cream", shade=10)
    a.rect(60, 150, 136, 40, 0, fill=c("orange", L), stroke=None)
    a.poly(rrect_pts(60, 128, 136, 92, 18), fill=None)
    a.blob_ellipse(128, 128, 68, 20, "white", hi=False)
    a.ellipse(128, 128, 56, 13, fill=c("cream", L), stroke=OUTLINE, sw=a.sw * 0.6)
    with a.frame(196, 100, 30):
        a.blob_rect(-20, -50, 40, 96, 12, "orange", hi=False)
    a.mark("tip", 128, 128)


def tape_roll(a):
    """A roll of white sports tape seen from its side."""
    a.blob_circle(128, 128, 80, "white")
    a.circle(128, 128, 52, fill=c("white", D), stroke=OUTLINE, sw=a.sw * 0.8)
    a.circle(128, 128, 36, fill=c("sky", L), stroke=OUTLINE, sw=a.sw * 0.8)
    a.shaded([(150, 204), (210, 220), (200, 246), (136, 232)], "white", shade=4, hi=False)
    a.mark("tip", 190, 230)


FOOT_TOOLS = {
    "lancet": lancet, "freeze_spray": freeze_spray, "nail_file": nail_file,
    "antifungal_spray": antifungal_spray, "towel": towel, "powder_bottle": powder_bottle,
    "pumice": pumice, "scanner": scanner, "moisturiser": moisturiser, "tape_roll": tape_roll,
}


# --- conditions on the foot canvas ----------------------------------------------------

def foot_blister():
    a = foot_art()
    x, y = SPOTS["blister"]
    a.ellipse(x, y + 4, 70, 56, fill=c("red", L), stroke=None, opacity=0.55)
    a.shaded(ellipse_pts(x, y, 50, 40), ("#fffbe6", "#fbefc0", "#ead58e"), shade=8)
    a.line_pts(arc_pts(x - 10, y - 10, 28, 20, 200, 280, 8), stroke="#ffffff", sw=8)
    return a


def foot_blister_raw():
    a = foot_art()
    x, y = SPOTS["blister"]
    a.ellipse(x, y, 52, 42, fill=c("blush", L), stroke=c("blush", D), sw=4)
    a.ellipse(x + 4, y + 4, 30, 22, fill=c("blush"), stroke=None, opacity=0.8)
    return a


def plaster(a, x, y, w, h, deg):
    with a.frame(x, y, deg):
        a.shaded(rrect_pts(-w / 2, -h / 2, w, h, h / 2.4), "wood", shade=5, hi=False)
        a.rect(-w * 0.2, -h * 0.36, w * 0.4, h * 0.72, 8, fill=c("cream"), stroke=OUTLINE, sw=3)
        for i in range(6):
            for j in (-1, 1):
                a.circle(-w * 0.4 + i * w * 0.05 + (0 if i < 3 else w * 0.65), j * h * 0.18, 2.2,
                         fill=c("wood", D), stroke=None)


def foot_plaster(spot):
    def draw():
        a = foot_art()
        x, y = SPOTS[spot]
        plaster(a, x, y, 190, 96, -12)
        return a
    return draw


def foot_wart():
    a = foot_art()
    x, y = SPOTS["wart"]
    with a.frame(x, y, 0, 1.4):
        x, y = 0, 0
        a.ellipse(x, y, 44, 38, fill=c("skin", D), stroke=None, opacity=0.7)
        for dx, dy, r in ((-14, -8, 16), (12, -12, 15), (-4, 12, 17), (18, 10, 12), (-20, 12, 10)):
            a.shaded(ellipse_pts(x + dx, y + dy, r, r * 0.9), ("#efd3b0", "#d9b48a", "#b88e64"), shade=3,
                     hi=False, sw=3.5)
        for dx, dy in ((-10, -4), (10, -6), (2, 12), (16, 8)):
            a.circle(x + dx, y + dy, 2.6, fill=c("dark"), stroke=None)
    return a


def foot_wart_frost():
    a = foot_art()
    x, y = SPOTS["wart"]
    a.shaded(wobbly(x, y, 62, 2, k=0.25), ("#ffffff", "#e8f7ff", "#bfe4f6"), shade=6, hi=False, sw=4)
    for k, (dx, dy) in enumerate(((-30, -24), (26, -20), (0, 30), (34, 18))):
        a.poly(star_pts(x + dx, y + dy, 11, 4, n=6, deg=k * 10), fill="#ffffff", stroke=c("ice", D), sw=2)
    return a


def foot_wart_scar():
    a = foot_art()
    x, y = SPOTS["wart"]
    a.ellipse(x, y, 30, 24, fill=c("blush", L), stroke=c("blush", D), sw=3)
    return a


def foot_fungus_red():
    a = foot_art()
    for (x, y, rx, ry, deg) in ((250, 226, 34, 22, -20), (344, 216, 30, 20, 5), (414, 240, 28, 18, 20),
                                (470, 282, 22, 16, 30)):
        a.ellipse(x, y, rx, ry, fill=c("red", L), stroke=None, opacity=0.6, deg=deg)
        a.ellipse(x, y + 2, rx * 0.6, ry * 0.6, fill=c("red"), stroke=None, opacity=0.5, deg=deg)
    return a


def foot_fungus_flakes():
    a = foot_art()
    rnd = random.Random(17)
    for (x, y) in ((250, 230), (344, 220), (414, 244), (470, 286), (300, 268), (390, 280)):
        for _ in range(4):
            px, py = x + rnd.uniform(-22, 22), y + rnd.uniform(-12, 12)
            w = rnd.uniform(8, 14)
            a.poly([(px - w, py), (px, py - w * 0.6), (px + w, py + 1), (px, py + w * 0.6)], fill="#fbfbf4",
                   stroke=c("white", D), sw=2)
    return a


def foot_powder():
    a = foot_art()
    for (x, y, r) in ((260, 250, 40), (350, 236, 36), (420, 262, 32), (320, 300, 38)):
        a.shaded(wobbly(x, y, r, int(x), k=0.3), ("#ffffff", "#fbfbfb", "#ecebe6"), shade=4, hi=False,
                 outline=False)
    return a


# the sock colours a player chooses from: (light, base, dark) of the knit, and of the cuff
SOCKS = {
    "blue": (("#e4f4fd", "#b9e2f6", "#8cc8e6"), "blue"),
    "pink": (("#ffe4ee", "#ffc4d8", "#f29ab8"), "pink"),
    "green": (("#e8f8df", "#c6ecb4", "#98d07e"), "green"),
    "yellow": (("#fff6d6", "#ffe9a3", "#f2cf62"), "orange"),
}


def foot_wet():
    """Water left on the toes after a rinse: drops and a wet sheen."""
    a = foot_art()
    a.ellipse(330, 250, 190, 70, fill=c("sky", L), stroke=None, opacity=0.45)
    rnd = random.Random(21)
    for _ in range(14):
        x, y, r = rnd.uniform(170, 500), rnd.uniform(190, 320), rnd.uniform(6, 12)
        a.circle(x, y, r, fill=c("sky"), stroke=c("blue", D), sw=2, opacity=0.9)
        a.circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill="#ffffff", stroke=None)
    return a


def foot_sock(colour="blue"):
    knit, cuff = SOCKS[colour]

    def draw():
        return sock(knit, cuff)
    return draw


def sock(knit, cuff):
    """A clean sock pulled over the foot, toes and all: a rounded toe cap, a seam across the
    toes and a ribbed cuff."""
    from .draw_patient import body_pts
    a = foot_art()
    a.shaded(ellipse_pts(334, 214, 214, 124, 8), knit, shade=10, hi=False)
    a.shaded(body_pts(), knit, shade=20, hi=False)
    a.ellipse(334, 214, 200, 110, fill=knit[1], stroke=None, deg=8)
    a.line_pts(arc_pts(334, 214, 214, 124, 180, 360, 40), stroke=OUTLINE, sw=FOOT_SW)
    a.line_pts(arc_pts(334, 330, 200, 60, 195, 345, 30), stroke=knit[2], sw=6)
    a.blob_rect(166, 760, 290, 130, 20, cuff, hi=False)
    for x in range(186, 446, 22):
        a.line(x, 772, x, 878, stroke=c(cuff, D), sw=4)
    return a


def foot_heel_dry():
    a = foot_art()
    x, y = SPOTS["heel"]
    a.shaded(wobbly(x, y, 96, 4, k=0.18, squash=0.7), ("#fbf3e4", "#efe1c6", "#d9c49c"), shade=8, hi=False,
             outline=False)
    rnd = random.Random(2)
    for _ in range(20):
        px, py = x + rnd.uniform(-70, 70), y + rnd.uniform(-40, 40)
        a.line(px - 6, py, px + 6, py + rnd.uniform(-3, 3), stroke=c("cream", D), sw=3)
    return a


def foot_crack(i):
    def draw():
        a = foot_art()
        x, y, deg = CRACKS[i]
        with a.frame(x, y, deg, 1.5):
            pts = [(-34, 0), (-18, -4), (-6, 3), (8, -3), (22, 4), (34, 0)]
            a.line_pts(pts, stroke=OUTLINE, sw=12)
            a.line_pts(pts, stroke=c("red"), sw=6)
            a.line(-6, 3, -2, 14, stroke=OUTLINE, sw=6)
        return a
    return draw


def foot_balm():
    a = foot_art()
    for x, y, deg in CRACKS:
        with a.frame(x, y, deg):
            a.shaded(rrect_pts(-40, -12, 80, 24, 11), ("#fff6e8", "#ffe6bf", "#f3c98a"), shade=3, hi=False,
                     outline=False)
    return a


def foot_heel_wrap():
    a = foot_art()
    x, y = SPOTS["heel"]
    with a.frame(x, y, 0):
        for k, dy in enumerate((-40, 0, 40)):
            a.shaded(rrect_pts(-112, dy - 22, 224, 44, 18), "cream", shade=5, hi=False)
            a.line(-100, dy, 100, dy - 4, stroke=c("cream", D), sw=3)
    return a


def foot_bunion():
    a = foot_art()
    x, y = SPOTS["bunion"]
    a.shaded(ellipse_pts(x - 4, y, 40, 54), "skin", shade=10, hi=False)
    a.line_pts(arc_pts(x - 4, y, 40, 54, 100, 260, 12), sw=5)
    return a


def foot_bunion_red():
    a = foot_art()
    x, y = SPOTS["bunion"]
    a.ellipse(x - 4, y, 42, 56, fill=c("red", L), stroke=None, opacity=0.6)
    a.ellipse(x - 8, y, 24, 34, fill=c("red"), stroke=None, opacity=0.5)
    return a


SPLINTS = {"blue": ("blue", "sky"), "purple": ("purple", "mint"), "teal": ("teal", "mint")}


def foot_splint(colour="blue"):
    def draw():
        return splint(*SPLINTS[colour])
    return draw


def splint(shell, pad):
    """A toe splint along the big toe's inner side, strapped on."""
    a = foot_art()
    a.shaded(rrect_pts(112, 120, 46, 270, 20), shell, shade=6)
    a.rect(122, 134, 26, 240, 10, fill=c(pad), stroke=None)
    for y in (170, 300):
        a.shaded(rrect_pts(104, y, 150, 34, 12), "white", shade=4, hi=False)
    return a


def foot_strapping():
    a = foot_art()
    for y, deg in STRAPS:
        with a.frame(240, y, deg):
            a.shaded(rrect_pts(-130, -14, 260, 28, 8), "white", shade=3, hi=False)
    return a


def foot_ankle_swelling():
    a = foot_art()
    x, y = SPOTS["ankle"]
    a.ellipse(x, y - 20, 170, 90, fill=c("red", L), stroke=None, opacity=0.35)
    for dx in (-104, 104):
        a.ellipse(x + dx, y - 10, 48, 64, fill=c("red", L), stroke=None, opacity=0.5)
        a.ellipse(x + dx, y - 10, 26, 38, fill=c("purple", L), stroke=None, opacity=0.35)
    return a


def foot_graze():
    a = foot_art()
    x, y = SPOTS["graze"]
    a.shaded(wobbly(x, y, 44, 9, k=0.3, squash=0.8), ("#f7a8a8", "#ee8383", "#d46262"), shade=5, hi=False, sw=3)
    for k in range(6):
        a.line(x - 30 + k * 11, y - 18, x - 36 + k * 11, y + 20, stroke=c("blood"), sw=3, opacity=0.8)
    return a


def foot_wrap():
    """An elastic bandage wrapped round the ankle in a figure of eight."""
    a = foot_art()
    for k, (dy, deg) in enumerate(((560, -14), (610, 12), (660, -12), (710, 10), (760, -6))):
        with a.frame(310, dy, deg):
            a.shaded(rrect_pts(-150, -30, 300, 60, 20), ("#fde2c8", "#f6c79d", "#e0a672"), shade=6, hi=False)
            a.line(-130, 0, 130, 0, stroke=("#e0a672"), sw=3)
    return a


# --- pieces on their own small canvases ------------------------------------------------

def piece_art(size=160):
    return Art(size, size, FOOT_SW)


def skin_flap(seed):
    def draw():
        a = piece_art()
        pts = wobbly(80, 80, 46, seed, k=0.45, n=9, squash=0.7)
        a.shaded(pts, ("#fffbe6", "#f6e3b8", "#dfc38a"), shade=6, hi=False, sw=4)
        return a
    return draw


def blister_drop():
    a = piece_art(96)
    a.shaded(smooth([(48, 14), (68, 52), (62, 76), (34, 76), (28, 52)], per=6), ("#fffdf0", "#fdf2c4", "#e8d58e"),
             shade=4, sw=3)
    return a


def wart_piece(seed):
    def draw():
        a = piece_art()
        for k in range(4):
            rnd = random.Random(seed * 10 + k)
            a.shaded(ellipse_pts(80 + rnd.uniform(-20, 20), 80 + rnd.uniform(-16, 16), 18, 16),
                     ("#efd3b0", "#d9b48a", "#b88e64"), shade=3, hi=False, sw=3.5)
        a.circle(74, 76, 3, fill=c("dark"), stroke=None)
        return a
    return draw


def wart_root():
    a = piece_art(96)
    a.circle(48, 48, 12, fill=c("dark"), stroke=OUTLINE, sw=3)
    a.line_pts([(48, 60), (44, 74), (50, 86)], stroke=c("dark"), sw=4)
    return a


def tape_strip(deg):
    """One strip of the old strapping, as long as the strips of `foot_strapping`."""
    def draw():
        a = piece_art(300)
        with a.frame(150, 150, deg):
            a.shaded(rrect_pts(-130, -14, 260, 28, 8), ("#f6f1e4", "#e6dcc4", "#c9bb98"), shade=3, hi=False,
                     sw=4)
            for x in (-110, 110):
                a.line(x, -14, x + 6, 14, stroke=c("cream", D), sw=3)
        return a
    return draw


def grit(seed):
    def draw():
        a = piece_art(96)
        a.shaded(wobbly(48, 48, 20, seed, k=0.5, n=7), "gray", shade=4, sw=3.5)
        return a
    return draw


def toe_spacer():
    a = piece_art(200)
    a.shaded(smooth([(60, 40), (140, 40), (150, 100), (130, 170), (70, 170), (50, 100)], per=6), "pink", shade=8)
    a.ellipse(100, 100, 22, 40, fill=c("pink", D), stroke=OUTLINE, sw=4)
    return a


def wrap_clip():
    a = piece_art(96)
    a.shaded(rrect_pts(22, 32, 52, 32, 6), "steel", shade=4, hi=False, sw=3.5)
    for x in (30, 42, 54, 66):
        a.line(x, 64, x, 76, sw=3)
    return a


def powder_puff():
    a = piece_art(120)
    a.shaded(wobbly(60, 60, 40, 4, k=0.3), ("#ffffff", "#fbfbfb", "#e6e4dc"), shade=4, hi=False, sw=3)
    return a


def germ(pal, seed):
    """A cartoon germ: a wobbly body with stubby feelers and cross eyes."""
    def draw():
        a = piece_art(140)
        rnd = random.Random(seed)
        for k in range(8):
            t = 2 * math.pi * k / 8 + 0.2
            x, y = 70 + 44 * math.cos(t), 70 + 44 * math.sin(t)
            a.line(70 + 30 * math.cos(t), 70 + 30 * math.sin(t), x, y, sw=5)
            a.circle(x, y, 6, fill=c(pal, L), stroke=OUTLINE, sw=3)
        a.shaded(wobbly(70, 70, 36, seed, k=0.2), pal, shade=6, sw=4)
        for dx in (-12, 12):
            a.circle(70 + dx, 62, 8, fill="#ffffff", stroke=OUTLINE, sw=3)
            a.circle(70 + dx + rnd.choice((-2, 2)), 64, 3.5, fill=OUTLINE, stroke=None)
        a.line_pts(arc_pts(70, 84, 12, 6, 200, 340, 8), sw=3.5)
        return a
    return draw


def scan_beam():
    """The glow a scanner or meter casts on the skin while it reads."""
    a = Art(240, 240, 4)
    a.circle(120, 120, 104, fill=c("green", L), stroke=None, opacity=0.35)
    a.circle(120, 120, 70, fill=c("green", L), stroke=None, opacity=0.4)
    for y in (72, 104, 136, 168):
        half = (104 ** 2 - (y - 120) ** 2) ** 0.5
        a.line(120 - half + 8, y, 120 + half - 8, y, stroke="#ffffff", sw=5, opacity=0.7)
    a.circle(120, 120, 104, fill=None, stroke=c("green", D), sw=4, opacity=0.8)
    return a


def kidney_dish():
    """The steel dish the trimmed pieces go into."""
    a = Art(320, 200, FOOT_SW)
    pts = smooth([(30, 70), (90, 40), (160, 70), (230, 40), (292, 70), (296, 130), (230, 166), (160, 150),
                  (90, 166), (24, 130)], per=8)
    a.shaded(pts, "steel", shade=14)
    inner = smooth([(56, 82), (100, 62), (160, 88), (220, 62), (266, 82), (268, 122), (222, 146), (160, 132),
                    (98, 146), (52, 122)], per=8)
    a.poly(inner, fill=c("steel", D), stroke=OUTLINE, sw=3)
    return a


def reading_panel():
    """The monitor a reading counts up on: a dark screen in a teal case."""
    a = Art(320, 240, 5)
    a.shaded(rrect_pts(8, 8, 304, 224, 30), "teal", shade=10)
    a.rect(28, 56, 264, 150, 16, fill=c("dark"), stroke=OUTLINE, sw=4)
    a.line(44, 186, 276, 186, stroke=c("green", D), sw=3)
    a.circle(272, 32, 9, fill=c("green", L), stroke=OUTLINE, sw=3)
    return a


CONDITIONS = {
    "foot_blister": foot_blister, "foot_blister_raw": foot_blister_raw,
    "foot_plaster_blister": foot_plaster("blister"), "foot_plaster_wart": foot_plaster("wart"),
    "foot_wart": foot_wart, "foot_wart_frost": foot_wart_frost, "foot_wart_scar": foot_wart_scar,
    "foot_fungus_red": foot_fungus_red, "foot_fungus_flakes": foot_fungus_flakes,
    "foot_powder": foot_powder, "foot_wet": foot_wet,
    "foot_heel_dry": foot_heel_dry, "foot_balm": foot_balm, "foot_heel_wrap": foot_heel_wrap,
    "foot_bunion": foot_bunion, "foot_bunion_red": foot_bunion_red,
    "foot_strapping": foot_strapping,
    "foot_ankle_swelling": foot_ankle_swelling, "foot_graze": foot_graze, "foot_wrap": foot_wrap,
}
for _colour in SPLINTS:
    CONDITIONS["foot_splint_" + _colour] = foot_splint(_colour)
for _colour in SOCKS:
    CONDITIONS["foot_sock_" + _colour] = foot_sock(_colour)
for _i in range(len(CRACKS)):
    CONDITIONS["foot_crack_%d" % (_i + 1)] = foot_crack(_i)

PIECES = {
    "skin_flap_1": skin_flap(3), "skin_flap_2": skin_flap(7), "skin_flap_3": skin_flap(11),
    "blister_drop": blister_drop, "wart_piece_1": wart_piece(1), "wart_piece_2": wart_piece(2),
    "wart_root": wart_root, "tape_strip_1": tape_strip(STRAPS[0][1]),
    "tape_strip_2": tape_strip(STRAPS[1][1]), "tape_strip_3": tape_strip(STRAPS[2][1]), "grit_1": grit(1), "grit_2": grit(2), "grit_3": grit(3),
    "toe_spacer": toe_spacer, "wrap_clip": wrap_clip, "powder_puff": powder_puff,
    "germ_green": germ("green", 4), "germ_purple": germ("purple", 9), "kidney_dish": kidney_dish,
    "scan_beam": scan_beam,
}


def build(tools_dir, patient_dir, ui_dir):
    """Writes the tools, conditions, pieces and the reading monitor; returns the tools' tips."""
    for name, draw in CONDITIONS.items():
        draw().save(f"{patient_dir}/{name}.svg", BY)
    for name, draw in PIECES.items():
        draw().save(f"{patient_dir}/{name}.svg", BY)
    reading_panel().save(f"{ui_dir}/reading_panel.svg", BY)
    return draw_tools.build(tools_dir, FOOT_TOOLS, BY)
