"""BRAIN department pictures: the shaved head seen from above on a 900 px canvas (with its
surgical conditions as overlays on the same canvas), scan slides, the skull flap and the
implant plate, and the new tools (drill, bone saw, suction tube, suture needle, head
scanner wand)."""

import math

from . import draw_tools
from .svgkit import OUTLINE, PAL, Art, arc_pts, ellipse_pts, rrect_pts, smooth

BY = __file__.rsplit("/", 1)[-1]
SW = 6
L, B, D = 0, 1, 2
# Where the conditions lie on the head canvas (px); the levels place their targets there.
SPOTS = {"opening": (450, 400), "wound": (600, 560), "nerve": (330, 520), "burr1": (370, 330),
         "burr2": (530, 330), "burr3": (530, 470), "burr4": (370, 470)}
OPEN_R = 150


def c(pal, tone=B):
    return PAL[pal][tone]


def head_art():
    return Art(900, 900, SW)


def head_top():
    """The patient's head from above, shaved, resting on a blue surgical drape."""
    a = head_art()
    a.shaded(rrect_pts(40, 620, 820, 260, 60), "gown", shade=10, hi=False)
    a.shaded(ellipse_pts(450, 430, 300, 350), "skin", shade=22)
    # ears
    for s in (-1, 1):
        a.shaded(ellipse_pts(450 + s * 300, 470, 36, 70), "skin", shade=8, hi=False)
    # a fringe of hair round the shaved crown
    hair = arc_pts(450, 430, 300, 350, 150, 390, 40)
    a.line_pts(hair, stroke=c("hair"), sw=34)
    # the nose tip at the bottom edge, the face turned down
    a.shaded(ellipse_pts(450, 790, 40, 28), "skin", shade=6, hi=False)
    a.ellipse(450, 430, 170, 190, fill=c("skin", L), stroke=None, opacity=0.5)
    return a


def marked_circle():
    a = head_art()
    x, y = SPOTS["opening"]
    pts = ellipse_pts(x, y, OPEN_R, OPEN_R, n=48)
    for k in range(0, len(pts) - 1, 2):
        a.line(*pts[k], *pts[k + 1], stroke="#7a3fb8", sw=7)
    return a


def burr_holes():
    a = head_art()
    for n in ("burr1", "burr2", "burr3", "burr4"):
        x, y = SPOTS[n]
        a.shaded(ellipse_pts(x, y, 22, 22), "mud", shade=4, hi=False)
        a.circle(x, y, 9, fill=c("dark"), stroke=None)
    return a


def brain_open():
    """The opened skull: bone rim round the pink brain with its folds."""
    a = head_art()
    x, y = SPOTS["opening"]
    a.shaded(ellipse_pts(x, y, OPEN_R + 12, OPEN_R + 12), "cream", shade=8, hi=False)
    a.shaded(ellipse_pts(x, y, OPEN_R - 6, OPEN_R - 6), "pink", shade=14)
    for k in range(7):
        ang = k * 52
        cx = x + 70 * math.cos(math.radians(ang))
        cy = y + 70 * math.sin(math.radians(ang))
        a.line_pts(arc_pts(cx, cy, 46, 28, ang, ang + 200, 12), stroke=c("pink", D), sw=5)
    a.line(x, y - OPEN_R + 20, x, y + OPEN_R - 20, stroke=c("pink", D), sw=6)
    return a


def blob(x, y, r, seed, n=10, k=0.25):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        rr = r * (1 + k * math.sin(seed + 3 * t) * math.cos(seed * 0.7 + 2 * t))
        pts.append((x + rr * math.cos(t), y + rr * math.sin(t)))
    return smooth(pts, per=6)


def tumour():
    a = head_art()
    x, y = SPOTS["opening"]
    a.shaded(blob(x + 40, y - 20, 58, 2.0), ("#d9b36b", "#b98d3e", "#8e6a28"), shade=8)
    for dx, dy in ((20, -40), (60, -10), (30, 10)):
        a.circle(x + 40 + dx - 30, y - 20 + dy, 8, fill="#8e6a28", stroke=None, opacity=0.7)
    return a


def clot():
    a = head_art()
    x, y = SPOTS["opening"]
    a.shaded(blob(x - 30, y + 30, 64, 4.0, k=0.3), "blood", shade=10)
    a.circle(x - 50, y + 10, 14, fill=c("blood", L), stroke=None, opacity=0.8)
    return a


def swelling():
    a = head_art()
    x, y = SPOTS["opening"]
    a.ellipse(x, y, OPEN_R - 10, OPEN_R - 10, fill=c("red", L), stroke=None, opacity=0.55)
    return a


def nerve(broken):
    def draw():
        a = head_art()
        x, y = SPOTS["opening"]
        col = "#ffe27a"
        if broken:
            a.line_pts([(x - 120, y + 60), (x - 60, y + 20), (x - 14, y + 6)], stroke=col, sw=16)
            a.line_pts([(x + 20, y - 8), (x + 70, y - 30), (x + 120, y - 70)], stroke=col, sw=16)
            a.circle(x - 14, y + 6, 10, fill=c("red"), stroke=None)
            a.circle(x + 20, y - 8, 10, fill=c("red"), stroke=None)
        else:
            a.line_pts([(x - 120, y + 60), (x - 60, y + 20), (x, y), (x + 70, y - 30),
                        (x + 120, y - 70)], stroke=col, sw=16)
            a.circle(x + 3, y - 1, 14, fill=c("teal"), stroke=OUTLINE, sw=4)
        return a
    return draw


def wound(closed):
    def draw():
        a = head_art()
        x, y = SPOTS["wound"]
        if not closed:
            a.shaded(ellipse_pts(x, y, 110, 26, deg=-20), "blood", shade=6, hi=False)
            a.ellipse(x, y, 80, 10, fill=c("blood", D), stroke=None, deg=-20)
        else:
            a.line_pts(ellipse_pts(x, y, 100, 4, deg=-20, n=16)[:9], stroke=c("blush", D), sw=8)
            for k in range(-3, 4):
                cx = x + k * 26 * math.cos(math.radians(-20))
                cy = y + k * 26 * math.sin(math.radians(-20))
                a.line(cx - 6, cy - 16, cx + 6, cy + 16, stroke="#2b3a8c", sw=5)
        return a
    return draw


def scalp_blood():
    a = head_art()
    x, y = SPOTS["wound"]
    for dx, dy, r in ((-80, 30, 26), (40, 50, 20), (90, -30, 16), (-20, -40, 18)):
        a.shaded(blob(x + dx, y + dy, r, dx * 0.1), "blood", shade=3, hi=False, sw=3)
    return a


def skull_back():
    """The bone flap set back in place, with its fixing plates."""
    a = head_art()
    x, y = SPOTS["opening"]
    a.shaded(ellipse_pts(x, y, OPEN_R + 6, OPEN_R + 6), "cream", shade=12)
    a.line_pts(ellipse_pts(x, y, OPEN_R + 6, OPEN_R + 6, n=48), stroke=c("cream", D), sw=5)
    for k in range(4):
        ang = math.radians(45 + 90 * k)
        px, py = x + (OPEN_R + 6) * math.cos(ang), y + (OPEN_R + 6) * math.sin(ang)
        a.shaded(rrect_pts(px - 18, py - 10, 36, 20, 8), "steel", shade=3, hi=False, sw=3)
    return a


def head_bandage():
    a = head_art()
    for k, dy in enumerate((250, 330, 410, 490)):
        with a.frame(450, dy, -4 + 3 * k):
            a.shaded(rrect_pts(-280 + 20 * abs(k - 1.5), -34, 560 - 40 * abs(k - 1.5), 68, 24),
                     "white", shade=6, hi=False)
    return a


def gel():
    a = head_art()
    x, y = SPOTS["nerve"]
    a.ellipse(x, y, 90, 70, fill="#bfe6fa", stroke=None, opacity=0.7)
    return a


def electrodes():
    a = head_art()
    for x, y in ((300, 260), (600, 260), (250, 450), (650, 450), (450, 200)):
        a.shaded(ellipse_pts(x, y, 26, 26), "steel", shade=4, hi=False)
        a.circle(x, y, 10, fill=c("blue"), stroke=None)
    return a


HEAD_CONDITIONS = {
    "brain_head": head_top, "brain_marked": marked_circle, "brain_burrs": burr_holes,
    "brain_open": brain_open, "brain_tumour": tumour, "brain_clot": clot,
    "brain_swelling": swelling, "brain_nerve_cut": nerve(True), "brain_nerve_fixed": nerve(False),
    "brain_wound": wound(False), "brain_wound_closed": wound(True), "brain_scalp_blood": scalp_blood,
    "brain_skull_back": skull_back, "brain_bandage": head_bandage, "brain_gel": gel,
    "brain_electrodes": electrodes,
}


# --- pieces and scans -----------------------------------------------------------------

def skull_flap():
    a = Art(320, 320, SW)
    a.shaded(ellipse_pts(160, 160, OPEN_R, OPEN_R), "cream", shade=12)
    a.ellipse(160, 160, 100, 100, fill=c("cream", L), stroke=None, opacity=0.6)
    return a


def implant_plate():
    a = Art(320, 320, SW)
    a.shaded(rrect_pts(40, 120, 240, 80, 30), "steel", shade=8)
    for x in (80, 160, 240):
        a.circle(x, 160, 14, fill=c("steel", D), stroke=OUTLINE, sw=3)
    return a


def scan(n, finding=None):
    """A brain scan slide: dark film, skull ring, the brain's two halves; slide n shows a
    slice further down; `finding` adds a bright spot."""
    def draw():
        a = Art(400, 400, 5)
        a.rect(0, 0, 400, 400, 24, fill="#102030", stroke=OUTLINE)
        r = 150 - 14 * n
        a.ellipse(200, 200, r, r * 1.18, fill="#dfe9f0", stroke=None)
        a.ellipse(200, 200, r - 14, r * 1.18 - 14, fill="#52606e", stroke=None)
        for s in (-1, 1):
            a.ellipse(200 + s * (r - 14) / 2.1, 200, (r - 22) / 2.1, r * 1.05 - 20,
                      fill="#8e9aa6", stroke=None)
        a.line(200, 200 - r, 200, 200 + r, stroke="#33404c", sw=6)
        if finding == "tumour":
            a.circle(240, 170, 26, fill="#ffe27a", stroke="#ffffff", sw=4)
        elif finding == "clot":
            a.circle(160, 230, 30, fill="#ff7f7f", stroke="#ffffff", sw=4)
        return a
    return draw


PIECES = {
    "brain_skull_flap": skull_flap, "brain_implant": implant_plate,
    **{"scan_%d" % n: scan(n) for n in range(1, 5)},
    "scan_tumour": scan(2, "tumour"), "scan_clot": scan(3, "clot"),
}


# --- tools ------------------------------------------------------------------------------

def drill(a):
    """A surgical drill: a pistol grip, a blue body and a fine steel bit pointing top left."""
    with a.frame(130, 130, -45):
        a.blob_rect(-10, -128, 20, 60, 4, "steel", hi=False)
        a.blob_rect(-26, -72, 52, 112, 18, "blue")
        a.blob_rect(-18, 30, 36, 90, 12, "dark", hi=False)
        a.rect(-10, -40, 20, 20, 4, fill=c("yellow"), stroke=None)
        a.mark("tip", 0, -128)


def bone_saw(a):
    """An oscillating bone saw: a grip and a round toothed blade at its end."""
    with a.frame(130, 134, -45):
        a.blob_rect(-20, -40, 40, 160, 16, "teal")
        a.blob_rect(-8, -80, 16, 44, 4, "steel", hi=False)
        teeth = []
        for k in range(24):
            t = 2 * math.pi * k / 24
            r = 46 if k % 2 == 0 else 38
            teeth.append((r * math.cos(t), -112 + r * math.sin(t)))
        a.shaded(teeth, "steel", shade=5, hi=False)
        a.circle(0, -112, 10, fill=c("gray"), stroke=OUTLINE)
        a.mark("tip", 0, -112)


def suction_tube(a):
    with a.frame(128, 128, -45):
        a.blob_rect(-9, -126, 18, 110, 6, "ice", hi=False)
        a.blob_rect(-18, -20, 36, 130, 14, "gray")
        a.rect(-12, 20, 24, 10, 3, fill=c("blue"), stroke=None)
        a.mark("tip", 0, -124)


def suture_needle(a):
    """A curved needle with its blue thread."""
    with a.frame(128, 128, 0):
        a.line_pts(arc_pts(0, 10, 80, 80, 200, 340, 20), stroke=c("steel", D), sw=a.sw * 3)
        a.line_pts(arc_pts(0, 10, 80, 80, 200, 340, 20), stroke=c("steel", L), sw=a.sw * 1.2)
        a.line_pts([(75, -20), (100, 40), (70, 100), (90, 120)], stroke="#2b3a8c", sw=a.sw * 1.6)
        a.mark("tip", -75, -17)


def head_scanner(a):
    """A scanning wand: a grey handle and a glowing blue head."""
    with a.frame(128, 128, -45):
        a.blob_rect(-16, -20, 32, 140, 14, "gray")
        a.shaded(ellipse_pts(0, -70, 50, 40), "blue", shade=8)
        a.ellipse(0, -76, 30, 18, fill=c("sky", L), stroke=None, opacity=0.9)
        a.mark("tip", 0, -70)


def gauze(a):
    a.shaded(rrect_pts(48, 60, 160, 136, 18), "white", shade=10)
    for k in range(1, 6):
        a.line(48 + k * 27, 64, 48 + k * 27, 192, stroke=c("white", D), sw=a.sw * 0.6)
    a.mark("tip", 128, 128)


BRAIN_TOOLS = {"drill": drill, "bone_saw": bone_saw, "suction_tube": suction_tube,
               "suture_needle": suture_needle, "head_scanner": head_scanner, "gauze": gauze}


def build(tools_dir, patient_dir):
    """Writes the head, its conditions, the pieces, the scans and the tools; returns the
    tools' tips."""
    for name, draw in HEAD_CONDITIONS.items():
        draw().save(f"{patient_dir}/{name}.svg", BY)
    for name, draw in PIECES.items():
        draw().save(f"{patient_dir}/{name}.svg", BY)
    return draw_tools.build(tools_dir, BRAIN_TOOLS, BY)
