"""The foot patient and the patient's face.

Foot (600 x 900, a right foot seen from above, toes up): `foot_clean` is the base; every
`foot_*` overlay has the same canvas, so an overlay placed at the foot's position lines up
with no offset. Where a level needs to clear several spots one by one, each spot is also
its own numbered overlay (`foot_dirt_1` ...).

Face (600 x 600, head and shoulders): `patient_head` is the base; one face overlay per
expression (eyebrows, open eyes, mouth) goes over it, and `face_eyes_closed` goes over
any of them: skin-coloured lids that hide the open eyes, so blinking only shows and hides
that one picture.
"""

import math
import os
import random

from .svgkit import OUTLINE, PAL, Art, arc_pts, ellipse_pts, offset_x_at, smooth

BY = os.path.basename(__file__)

L, B, D = 0, 1, 2

FOOT_W, FOOT_H, FOOT_SW = 600, 900, 6

BODY = [(150, 236), (130, 330), (138, 430), (158, 540), (180, 640), (194, 730), (200, 800), (200, 880),
        (420, 880), (418, 790), (428, 700), (456, 600), (494, 490), (526, 390), (538, 300), (528, 266),
        (500, 256), (470, 234), (444, 212), (412, 202), (380, 178), (344, 182), (306, 162), (254, 198),
        (200, 196)]

# (cx, cy, rx, ry, deg) from the big toe to the little one
TOES = [(194, 176, 64, 88, -6), (304, 138, 41, 57, 2), (380, 160, 36, 51, 9), (444, 196, 32, 45, 16),
        (496, 244, 27, 36, 24)]

# where each trouble sits on the foot (picture pixels); levels put their targets here
SPOTS = {
    "dirt_1": (300, 420),
    "dirt_2": (436, 560),
    "dirt_3": (246, 650),
    "dirt_4": (380, 296),
    "splinter": (430, 470),
    "wound": (300, 560),
    "nail": (190, 136),
    "toe_side": (160, 168),
}


def c(pal, tone=B):
    return PAL[pal][tone]


def foot_art():
    return Art(FOOT_W, FOOT_H, FOOT_SW)


def body_pts():
    return smooth(BODY, per=10)


def toe_nail(a, cx, cy, rx, ry, deg):
    w, h = rx * 0.54, ry * 0.36
    with a.frame(cx, cy, deg):
        with a.frame(0, -ry * 0.46):
            pts = smooth([(-w, -h * 0.1), (-w * 0.8, -h * 0.8), (0, -h * 1.02), (w * 0.8, -h * 0.8), (w, -h * 0.1),
                          (w * 0.78, h * 0.7), (0, h * 0.9), (-w * 0.78, h * 0.7)], per=6)
            a.shaded(pts, "nail", shade=rx * 0.08, sw=FOOT_SW * 0.8, hi_w=rx * 0.1)
            a.line_pts(arc_pts(0, h * 0.3, w * 0.6, h * 0.3, 30, 150, 8), stroke=c("nail", D), sw=3)
            a.mark("nail_center", 0, 0)
    return a.marks["nail_center"]


def foot_clean():
    a = foot_art()
    a.shaded(body_pts(), "skin", shade=34, hi=False)
    a.line_pts(smooth([(150, 300), (146, 380), (156, 460)], closed=False, per=8), stroke=c("skin", L), sw=12)
    # toes over the body: outlined only on their free side so their roots melt into the foot
    for cx, cy, rx, ry, deg in reversed(TOES):
        pts = ellipse_pts(cx, cy, rx, ry, deg)
        a.shaded(pts, "skin", shade=rx * 0.2, hi=False, outline=False, light=(-0.8, 0.6))
        with a.frame(cx, cy, deg):
            a.line_pts(arc_pts(0, 0, rx, ry, 150, 390, 30))
            a.line_pts(arc_pts(0, ry * 0.42, rx * 0.42, ry * 0.12, 30, 150, 8), stroke=c("skin", D), sw=4)
        toe_nail(a, cx, cy, rx, ry, deg)
    # the arch on the inner side and the two ankle bones, in the darker skin tone
    a.line_pts(smooth([(170, 420), (190, 520), (206, 610)], closed=False, per=8), stroke=c("skin", D), sw=5)
    a.line_pts(arc_pts(206, 720, 22, 34, 250, 330, 8), stroke=c("skin", D), sw=5)
    a.line_pts(arc_pts(414, 706, 22, 34, 210, 290, 8), stroke=c("skin", D), sw=5)
    # rolled trouser cuff of the hospital gown
    a.blob_rect(166, 792, 286, 140, 26, "gown", hi_w=8)
    for y in (826, 856):
        a.line(178, y, 440, y, stroke=c("gown", D), sw=4)
    a.line(190, 806, 430, 806, stroke=c("gown", L), sw=6)
    return a


def mud_blob(a, cx, cy, r, seed):
    rnd = random.Random(seed)
    n = 14
    ctrl = []
    for i in range(n):
        t = 2 * math.pi * i / n
        rr = r * (0.78 + 0.36 * rnd.random())
        ctrl.append((cx + rr * math.cos(t), cy + rr * 0.86 * math.sin(t)))
    a.shaded(smooth(ctrl, per=6), "mud", shade=r * 0.16, sw=4.5)
    for _ in range(4):
        t = rnd.random() * 2 * math.pi
        d = r * (1.25 + 0.35 * rnd.random())
        s = r * (0.09 + 0.08 * rnd.random())
        a.circle(cx + d * math.cos(t), cy + d * 0.86 * math.sin(t), s, fill=c("mud"), stroke=OUTLINE, sw=3)
    for _ in range(3):
        t = rnd.random() * 2 * math.pi
        d = r * 0.45 * rnd.random()
        a.ellipse(cx + d * math.cos(t), cy + d * math.sin(t), r * 0.14, r * 0.09, fill=c("mud", D), stroke=None)


DIRT = [("dirt_1", 56, 11), ("dirt_2", 44, 23), ("dirt_3", 40, 37), ("dirt_4", 30, 41)]


def foot_dirt(which=None):
    a = foot_art()
    for name, r, seed in DIRT:
        if which in (None, name):
            mud_blob(a, *SPOTS[name], r, seed)
    return a


def foot_splinter():
    a = foot_art()
    x, y = SPOTS["splinter"]
    with a.frame(x, y, -32):
        # the part under the skin shows as a dark line; the rest sticks out
        a.line(-46, 0, 0, 0, stroke=c("skin", D), sw=9)
        a.line(-46, 0, 0, 0, stroke=c("mud", D), sw=3, opacity=0.6)
        a.shaded([(-4, -6), (60, -7), (72, -2), (60, 5), (-4, 6)], "wood", shade=3, hi=False, sw=4)
        a.line(10, -1, 54, -2, stroke=c("wood", D), sw=2)
        a.circle(-2, 0, 7, fill=c("red", L), stroke=None, opacity=0.8)
    a.mark("splinter_end", x + 72 * math.cos(math.radians(-32)), y + 72 * math.sin(math.radians(-32)))
    return a


def foot_swelling():
    a = foot_art()
    x, y = SPOTS["splinter"]
    a.ellipse(x - 8, y + 4, 70, 56, fill=c("red", L), stroke=None, opacity=0.45)
    a.ellipse(x - 10, y + 6, 44, 34, fill=c("red"), stroke=None, opacity=0.45)
    for dx, dy in ((-40, -20), (22, 26), (-16, 34)):
        a.line_pts(arc_pts(x + dx, y + dy, 10, 6, 200, 340, 6), stroke=c("red", D), sw=3, opacity=0.6)
    return a


def foot_toe_redness():
    a = foot_art()
    x, y = SPOTS["toe_side"]
    a.ellipse(x + 4, y + 8, 26, 58, fill=c("red", L), stroke=None, opacity=0.5, deg=-6)
    a.ellipse(x, y, 14, 36, fill=c("red"), stroke=None, opacity=0.5, deg=-6)
    a.circle(x - 4, y - 14, 6, fill="#fff1c9", stroke=c("red", D), sw=2.5)
    return a


def foot_nail_ingrown():
    """The overgrown edge of the big toenail that digs into the skin: cut it away."""
    a = foot_art()
    cx, cy, rx, ry, deg = TOES[0]
    nx, ny = SPOTS["nail"]
    pts = smooth([(nx - rx * 0.52, ny - 24), (nx - rx * 0.66, ny - 2), (nx - rx * 0.72, ny + 28), (nx - rx * 0.78, ny + 56),
                  (nx - rx * 0.58, ny + 46), (nx - rx * 0.46, ny + 12)], per=6)
    a.shaded(pts, ("#fffbe8", "#f6e7b8", "#d9c17e"), shade=4, hi=False, sw=4.5)
    a.line(nx - rx * 0.6, ny + 4, nx - rx * 0.7, ny + 40, stroke="#d9c17e", sw=2)
    return a


WOUND_DEG = -22
WOUND_LEN = 150


def wound_lens(cx, cy, length, width):
    pts = []
    for i in range(40):
        t = i / 39
        pts.append((cx - length / 2 + length * t, cy - width * math.sin(math.pi * t) ** 0.8))
    for i in range(1, 39):
        t = 1 - i / 39
        pts.append((cx - length / 2 + length * t, cy + width * 0.8 * math.sin(math.pi * t) ** 0.8))
    return pts


def foot_wound():
    a = foot_art()
    x, y = SPOTS["wound"]
    with a.frame(x, y, WOUND_DEG):
        a.ellipse(0, 0, WOUND_LEN * 0.62, 34, fill=c("blush"), stroke=None, opacity=0.6)
        a.shaded(wound_lens(0, 0, WOUND_LEN, 20), "red", shade=5, hi=False, sw=5)
        a.line_pts([(-WOUND_LEN * 0.4, 1), (-20, -2), (20, 2), (WOUND_LEN * 0.4, 0)], stroke=c("blood", D), sw=5)
        a.line_pts([(-40, -9), (10, -11), (40, -7)], stroke=c("red", L), sw=4)
    return a


def foot_wound_stitched():
    a = foot_art()
    x, y = SPOTS["wound"]
    with a.frame(x, y, WOUND_DEG):
        a.ellipse(0, 0, WOUND_LEN * 0.58, 22, fill=c("blush"), stroke=None, opacity=0.5)
        a.line(-WOUND_LEN * 0.45, 0, WOUND_LEN * 0.45, 0, stroke=c("red", D), sw=5)
        for i in range(5):
            sx = -WOUND_LEN * 0.36 + i * WOUND_LEN * 0.18
            a.line(sx - 9, -14, sx + 9, 14, stroke=c("blue", D), sw=4.5)
            a.line(sx + 9, -14, sx - 9, 14, stroke=c("blue", D), sw=4.5)
    return a


BLOOD = [(-40, 26, 13), (6, 36, 16), (52, 20, 11), (-70, 4, 8), (28, -26, 7)]


def drop(a, x, y, r):
    pts = []
    for i in range(48):
        t = 2 * math.pi * i / 48
        s = math.sin(t / 2)
        pts.append((x + r * math.sin(t) * (s ** 1.1), y - r * 1.5 * math.cos(t) * 0.9 + r * 0.35))
    a.shaded(pts, "blood", shade=r * 0.2, hi=False, sw=4)
    a.circle(x - r * 0.35, y + r * 0.1, r * 0.2, fill=c("blood", L), stroke=None)


def foot_blood(which=None):
    a = foot_art()
    x, y = SPOTS["wound"]
    for i, (dx, dy, r) in enumerate(BLOOD):
        if which is None or which == i:
            gx = x + dx * math.cos(math.radians(WOUND_DEG)) - dy * math.sin(math.radians(WOUND_DEG))
            gy = y + dx * math.sin(math.radians(WOUND_DEG)) + dy * math.cos(math.radians(WOUND_DEG))
            drop(a, gx, gy + 16, r)
    return a


def smear(a, cx, cy, rx, ry, deg, seed):
    rnd = random.Random(seed)
    ctrl = []
    for i in range(12):
        t = 2 * math.pi * i / 12
        rr = 0.85 + 0.3 * rnd.random()
        ctrl.append((rx * rr * math.cos(t), ry * rr * math.sin(t)))
    with a.frame(cx, cy, deg):
        a.poly(smooth(ctrl, per=6), fill="#fffdf6", stroke="#e9dcc4", sw=4, opacity=0.88)
        a.line_pts(arc_pts(0, 0, rx * 0.6, ry * 0.5, 200, 290, 8), stroke="#ffffff", sw=7)
        a.line_pts(arc_pts(0, 0, rx * 0.7, ry * 0.6, 20, 70, 6), stroke="#efe4cf", sw=4)


def foot_ointment():
    a = foot_art()
    x, y = SPOTS["wound"]
    smear(a, x, y, WOUND_LEN * 0.6, 40, WOUND_DEG, 5)
    return a


def foot_ointment_toe():
    a = foot_art()
    x, y = SPOTS["toe_side"]
    smear(a, x + 10, y, 36, 60, -6, 9)
    return a


def wrap_band(a, y0, y1, outline_poly, slant):
    """A bandage layer across the foot between heights y0 and y1 (left side), slanting."""
    top_l, top_r = offset_x_at(outline_poly, y0)
    bot_l, bot_r = offset_x_at(outline_poly, y1)
    top_r2, _ = offset_x_at(outline_poly, y0 + slant), None
    _, top_rr = offset_x_at(outline_poly, y0 + slant)
    _, bot_rr = offset_x_at(outline_poly, y1 + slant)
    pts = [(top_l - 10, y0), (top_rr + 10, y0 + slant), (bot_rr + 10, y1 + slant), (bot_l - 10, y1)]
    return pts


def foot_bandage():
    a = foot_art()
    body = body_pts()
    layers = [(470, 540, -30), (520, 590, 20), (570, 650, -24)]
    for i, (y0, y1, slant) in enumerate(layers):
        pts = wrap_band(a, y0, y1, body, slant)
        a.shaded(pts, "cream", shade=8, hi_w=6)
        (x0, ya), (x1, yb) = pts[0], pts[1]
        for t in (0.25, 0.5, 0.75):
            a.line(x0 + (x1 - x0) * t, ya + (yb - ya) * t + 12, x0 + (x1 - x0) * t + 4,
                   ya + (yb - ya) * t + (y1 - y0) - 12, stroke=c("cream", D), sw=2.5)
    # the pinned end
    a.blob_rect(380, 560, 50, 34, 6, "white", hi=False, sw=4)
    a.line(388, 577, 422, 577, stroke=c("gray", D), sw=3)
    return a


def foot_bandage_toe():
    a = foot_art()
    cx, cy, rx, ry, deg = TOES[0]

    def half_width(y):
        return rx * math.sqrt(max(0.0, 1 - (y / ry) ** 2)) + 5

    with a.frame(cx, cy, deg):
        for i, (y0, y1) in enumerate(((-8, 28), (22, 58), (52, 96))):
            with a.frame(0, (y0 + y1) / 2, 6 if i % 2 else -6):
                h = (y1 - y0) / 2
                w0, w1 = half_width(y0), half_width(min(y1, ry * 0.75))
                pts = arc_pts(0, -h, w0, 9, 180, 360, 12) + arc_pts(0, h, w1, 9, 360, 180, 12)
                a.shaded(pts, "cream", shade=6, hi=False)
                for t in (-0.45, 0.05, 0.5):
                    a.line(w0 * t, -h + 4, w1 * t + 3, h - 2, stroke=c("cream", D), sw=2.5)
    return a


# three glass bits in and round the cut: (outline, lit face, glint line)
GLASS = [
    ([(278.1, 533.5), (294.6, 543.8), (291.5, 564.0), (273.4, 566.9), (267.5, 551.0)],
     [(277.4, 535.7), (290.5, 543.9), (288.1, 560.1), (273.6, 562.5), (268.9, 549.7)], (277, 544, 284, 543)),
    ([(300.1, 562.1), (314.4, 556.0), (326.2, 567.3), (319.8, 580.5), (306.7, 577.0)],
     [(301.4, 561.8), (312.8, 556.9), (322.3, 565.9), (317.2, 576.5), (306.6, 573.7)], (310, 561.6, 315.6, 560.8)),
    ([(340.2, 534.3), (344.4, 547.3), (333.7, 556.7), (322.6, 550.1), (326.7, 538.9)],
     [(337.5, 535.2), (340.8, 545.5), (332.3, 553.0), (323.4, 547.8), (326.6, 538.8)], (330.5, 540.4, 335.4, 539.7)),
]


def foot_glass():
    a = foot_art()
    for outline, face, glint in GLASS:
        a.poly(outline, fill=c("sky", D), stroke=None)
        a.poly(face, fill=c("sky"), stroke=None)
        a.poly(outline, fill=None, sw=4)
        a.line(*glint, stroke=c("sky", L), sw=3, cap="round")
    return a


# --- the face -------------------------------------------------------------------------
FACE = 600
EYES = [(236, 282), (364, 282)]
EYE_RX, EYE_RY = 27, 33


def face_art():
    return Art(FACE, FACE, 6)


# skin tones of the patients; the lids of `face_angry` and `face_eyes_closed` are painted in
# the skin colour, so each tone other than the first has its own pair of those overlays
SKINS = {
    "light": PAL["skin"],
    "tan": ("#ecbb92", "#d9a070", "#b57d50"),
    "deep": ("#a87350", "#8a5a3a", "#6a4128"),
}
HAIRS = {
    "brown": PAL["hair"],
    "black": ("#5a5064", "#3a3242", "#262030"),
    "blonde": ("#fbe6a6", "#f0cc6e", "#cfa44a"),
    "ginger": ("#f4a868", "#dd7c3c", "#b45c26"),
    "grey": ("#f4f4f6", "#d6d8dd", "#a9aeb7"),
    "auburn": ("#b8664a", "#944632", "#6e3022"),
}
GOWNS = {
    "blue": PAL["gown"],
    "pink": ("#ffd0e0", "#f6a9c4", "#db84a4"),
    "mint": ("#c9f0e2", "#98dcc4", "#6cbca0"),
    "yellow": ("#fff0b0", "#fbdc7a", "#dcb64c"),
    "lilac": ("#ddd0f6", "#bba8ea", "#9782c8"),
    "teal": ("#aee6e0", "#6fcdc2", "#46a89c"),
}

# (skin, hair colour, hair style, gown, extras); the first is `patient_head`
LOOKS = [
    ("light", "brown", "short", "blue", ()),
    ("light", "black", "spiky", "blue", ()),
    ("light", "blonde", "ponytail", "pink", ()),
    ("tan", "black", "curly", "mint", ("glasses",)),
    ("deep", "black", "crop", "yellow", ("beard",)),
    ("tan", "grey", "bald", "lilac", ("glasses", "moustache")),
    ("deep", "auburn", "bun", "teal", ()),
    ("light", "ginger", "ponytail", "lilac", ()),
    ("light", "black", "ponytail", "mint", ()),
    ("light", "brown", "bun", "yellow", ()),
]


def hair_back(a, style, hair):
    """Hair that hangs behind the head (drawn before it)."""
    if style == "ponytail":
        a.blob_smooth([(420, 150), (488, 170), (536, 250), (548, 350), (520, 440), (494, 420), (500, 330),
                       (478, 240), (440, 200)], hair, shade=14, hi_w=8)
        a.blob_ellipse(452, 172, 22, 16, "pink", deg=30, hi=False)
    elif style == "bun":
        a.blob_circle(300, 92, 62, hair, shade=12, hi_w=8)
        a.line_pts(arc_pts(300, 92, 38, 34, 200, 320, 10), stroke=hair[D], sw=5)


def hair_front(a, style, hair):
    """The hair cap over the head; it keeps clear of the brows (y > 200 between the eyes)."""
    if style == "short":
        pts = [(132, 300), (128, 210), (170, 130), (240, 94), (320, 88), (400, 108), (458, 168), (474, 250),
               (468, 304), (446, 236), (404, 190), (340, 196), (300, 160), (262, 196), (196, 202), (156, 246)]
        a.blob_smooth(pts, hair, shade=16, hi_w=9)
        a.line_pts(smooth([(250, 120), (300, 104), (360, 116)], closed=False, per=6), stroke=hair[L], sw=7)
    elif style == "spiky":
        pts = [(134, 290), (126, 200), (150, 150), (140, 96), (196, 112), (214, 58), (262, 94), (300, 40),
               (336, 92), (390, 60), (404, 116), (462, 104), (452, 160), (476, 214), (468, 296), (444, 226),
               (400, 196), (352, 206), (330, 176), (300, 200), (262, 178), (230, 208), (180, 206), (154, 240)]
        a.shaded(pts, hair, shade=14, hi_w=8)
    elif style == "ponytail":
        pts = [(134, 300), (130, 214), (168, 136), (240, 96), (320, 90), (400, 110), (456, 166), (472, 246),
               (466, 300), (440, 220), (380, 176), (300, 170), (240, 188), (190, 214), (158, 250)]
        a.blob_smooth(pts, hair, shade=16, hi_w=9)
        a.line_pts(smooth([(196, 190), (270, 150), (360, 150), (430, 190)], closed=False, per=6),
                   stroke=hair[D], sw=5)
    elif style == "curly":
        a.blob_smooth([(136, 292), (130, 200), (176, 124), (250, 90), (350, 90), (424, 124), (470, 200),
                       (464, 292), (430, 220), (300, 186), (170, 220)], hair, shade=10, hi=False)
        for k in range(13):
            t = math.radians(200 + k * 140 / 12)
            x, y = 300 + 176 * math.cos(t), 270 + 176 * math.sin(t)
            a.blob_circle(x, y, 38 if k % 2 else 34, hair, shade=8, hi_w=6)
        for x, y in ((208, 208), (258, 196), (300, 192), (342, 196), (392, 208)):
            a.blob_circle(x, y, 24, hair, shade=6, hi=False)
    elif style == "crop":
        pts = [(136, 270), (134, 206), (170, 140), (240, 104), (300, 98), (360, 104), (430, 140), (466, 206),
               (464, 270), (444, 226), (400, 204), (300, 196), (200, 204), (156, 226)]
        a.shaded(pts, hair, shade=8, hi=False)
        if a.detail:
            for x, y in ((210, 150), (260, 128), (320, 124), (380, 140), (420, 172), (180, 186), (300, 160),
                         (240, 170), (360, 168)):
                a.circle(x, y, 3, fill=hair[L], stroke=None)
    elif style == "bald":
        for s in (-1, 1):
            x = 300 + s * 150
            a.blob_smooth([(x - s * 4, 330), (x - s * 16, 250), (x + s * 6, 200), (x + s * 26, 236),
                           (x + s * 20, 300)], hair, shade=6, hi=False)
        a.line_pts(arc_pts(250, 170, 60, 46, 200, 260, 8), stroke=SKINS["tan"][L], sw=10)
    elif style == "bun":
        pts = [(134, 296), (130, 210), (172, 132), (240, 98), (300, 92), (360, 98), (428, 132), (470, 210),
               (466, 296), (444, 232), (404, 196), (300, 184), (196, 196), (156, 232)]
        a.blob_smooth(pts, hair, shade=14, hi_w=8)
        for x in (240, 300, 360):
            a.line_pts(smooth([(x, 190), (x + (x - 300) * 0.3, 140), (300 + (x - 300) * 0.5, 100)], closed=False,
                              per=6), stroke=hair[D], sw=4)


def glasses(a):
    # round rims clear of the eyes and lids the expression overlays draw; clear lenses, so
    # the closed-eye lids match the skin round them
    for x, y in EYES:
        a.ellipse(x, y, 56, 50, fill=None, stroke=OUTLINE, sw=7)
        a.line_pts(arc_pts(x, y, 44, 38, 200, 240, 6), stroke="#ffffff", sw=5)
    a.line_pts(arc_pts(300, 284, 16, 10, 200, 340, 6), sw=7)
    for s in (-1, 1):
        a.line(300 + s * 120, 276, 300 + s * 156, 268, sw=7)


def beard(a, hair):
    # a horseshoe round the jaw that leaves the mouth and cheeks clear
    outer = arc_pts(300, 290, 170, 190, 8, 172, 30)
    inner = arc_pts(300, 352, 96, 84, 172, 8, 24)
    a.shaded(outer + inner, hair, shade=8, hi=False)


def moustache(a, hair):
    for s in (-1, 1):
        a.shaded([(300, 352), (300 + s * 22, 348), (300 + s * 46, 356), (300 + s * 52, 366), (300 + s * 30, 362),
                  (300, 362)], hair, shade=3, hi=False, sw=4)


def patient_head(look=LOOKS[0]):
    skin_name, hair_name, style, gown_name, extras = look
    skin, hair, gown = SKINS[skin_name], HAIRS[hair_name], GOWNS[gown_name]
    a = face_art()
    hair_back(a, style, hair)
    # shoulders in a hospital gown, with a v-neck
    a.blob_smooth([(40, 640), (70, 520), (150, 470), (300, 455), (450, 470), (530, 520), (560, 640)], gown,
                  shade=26)
    a.poly([(246, 462), (354, 462), (300, 540)], fill=skin[D], stroke=OUTLINE)
    a.rect(256, 392, 88, 90, 30, fill=skin[D], stroke=OUTLINE)
    a.poly([(246, 462), (300, 540), (354, 462), (346, 460), (300, 524), (254, 460)], fill=gown[L], stroke=None)
    a.line_pts([(244, 462), (300, 542), (356, 462)], sw=6)
    for x in (150, 450):
        a.line(x, 520, x + (20 if x < 300 else -20), 600, stroke=gown[D], sw=5)
    # ears, head, hair
    for x, s in ((140, -1), (460, 1)):
        a.blob_ellipse(x, 300, 30, 40, skin, hi=False)
        a.line_pts(arc_pts(x, 300, 14, 20, 120 if s < 0 else -60, 250 if s < 0 else 70, 8), stroke=skin[D],
                   sw=5)
    a.blob_ellipse(300, 280, 164, 172, skin, shade=22, hi=False)
    if "beard" in extras:
        beard(a, hair)
    hair_front(a, style, hair)
    # nose
    a.line_pts(arc_pts(300, 336, 18, 14, 20, 160, 10), sw=5)
    a.ellipse(292, 336, 6, 4, fill=skin[L], stroke=None)
    if "moustache" in extras:
        moustache(a, hair)
    if "glasses" in extras:
        glasses(a)
    return a


def open_eye(a, x, y, look=(0, 0)):
    a.ellipse(x, y, EYE_RX, EYE_RY, fill="#ffffff", stroke=OUTLINE, sw=5)
    px, py = x + look[0], y + look[1] + 4
    a.circle(px, py, 16, fill=OUTLINE, stroke=None)
    a.circle(px - 5, py - 6, 5.5, fill="#ffffff", stroke=None)
    a.circle(px + 6, py + 6, 2.5, fill="#ffffff", stroke=None)


def cheeks(a, opacity=0.55):
    for x in (196, 404):
        a.ellipse(x, 350, 30, 18, fill=c("blush"), stroke=None, opacity=opacity)


def face_normal():
    a = face_art()
    for (x, y) in EYES:
        open_eye(a, x, y)
        a.line_pts(arc_pts(x, y - 54, 30, 10, 200, 340, 8), sw=9)
    cheeks(a, 0.4)
    a.line_pts(arc_pts(300, 366, 34, 16, 20, 160, 10), sw=6)
    return a


def face_smile():
    a = face_art()
    for (x, y) in EYES:
        open_eye(a, x, y, (0, -2))
        a.line_pts(arc_pts(x, y - 60, 30, 14, 200, 340, 8), sw=9)
    cheeks(a, 0.7)
    mouth = arc_pts(300, 372, 56, 44, 0, 180, 20)
    a.poly(mouth, fill=c("dark"), stroke=OUTLINE, sw=6)
    a.poly(arc_pts(300, 372, 52, 12, 0, 180, 12)[:], fill="#ffffff", stroke=None)
    a.poly(arc_pts(300, 410, 28, 12, 180, 360, 10), fill=c("pink"), stroke=None)
    a.poly(mouth, fill=None, stroke=OUTLINE, sw=6)
    return a


def face_angry(skin=SKINS["light"]):
    a = face_art()
    for i, (x, y) in enumerate(EYES):
        s = -1 if i == 0 else 1
        open_eye(a, x, y, (-s * 3, 4))
        # lowered lid: a skin wedge over the top of the eye
        lid = [(x - EYE_RX - 4, y - EYE_RY - 6), (x + EYE_RX + 4, y - EYE_RY - 6)]
        if s < 0:
            lid += [(x + EYE_RX + 4, y - 4), (x - EYE_RX - 4, y - 24)]
        else:
            lid += [(x + EYE_RX + 4, y - 24), (x - EYE_RX - 4, y - 4)]
        a.poly(lid, fill=skin[B], stroke=None)
        a.line(lid[3][0] + 4, lid[3][1] - s * 0.5, lid[2][0] - 4, lid[2][1] + s * 0.5, sw=6)
        a.line(x + s * 36, y - 80, x - s * 30, y - 50, sw=11)
    a.ellipse(200, 352, 30, 16, fill=c("red"), stroke=None, opacity=0.35)
    a.ellipse(400, 352, 30, 16, fill=c("red"), stroke=None, opacity=0.35)
    a.line_pts(arc_pts(300, 398, 40, 20, 200, 340, 10), sw=7)
    return a


def face_confuse():
    a = face_art()
    for i, (x, y) in enumerate(EYES):
        open_eye(a, x, y, (9, -6))
    x, y = EYES[0]
    a.line_pts(arc_pts(x, y - 66, 32, 16, 200, 340, 8), sw=9)
    x, y = EYES[1]
    a.line(x - 30, y - 46, x + 30, y - 54, sw=9)
    cheeks(a, 0.35)
    a.line_pts([(262, 384), (278, 374), (294, 386), (310, 374), (326, 386), (340, 376)], sw=6)
    # a drop of sweat at the temple
    pts = []
    for k in range(36):
        t = 2 * math.pi * k / 36
        s = math.sin(t / 2)
        pts.append((452 + 14 * math.sin(t) * s, 200 - 24 * math.cos(t) * 0.9 + 5))
    a.shaded(pts, "sky", shade=3, hi=False, sw=4)
    return a


def face_eyes_closed(skin=SKINS["light"]):
    a = face_art()
    for (x, y) in EYES:
        a.ellipse(x, y, EYE_RX + 14, EYE_RY + 7, fill=skin[B], stroke=None)
        a.line_pts(arc_pts(x, y - 2, EYE_RX + 2, 14, 15, 165, 12), sw=6)
        for dx in (-16, 0, 16):
            a.line(x + dx, y + 13 - abs(dx) * 0.2, x + dx * 1.3, y + 22 - abs(dx) * 0.2, sw=4)
    return a


def build(out_dir):
    pics = {
        "foot_clean": foot_clean(),
        "foot_dirt": foot_dirt(),
        "foot_splinter": foot_splinter(),
        "foot_swelling": foot_swelling(),
        "foot_wound": foot_wound(),
        "foot_wound_stitched": foot_wound_stitched(),
        "foot_blood": foot_blood(),
        "foot_nail_ingrown": foot_nail_ingrown(),
        "foot_toe_redness": foot_toe_redness(),
        "foot_ointment": foot_ointment(),
        "foot_ointment_toe": foot_ointment_toe(),
        "foot_bandage": foot_bandage(),
        "foot_bandage_toe": foot_bandage_toe(),
        "foot_glass": foot_glass(),
        "patient_head": patient_head(),
        "face_normal": face_normal(),
        "face_smile": face_smile(),
        "face_angry": face_angry(),
        "face_confuse": face_confuse(),
        "face_eyes_closed": face_eyes_closed(),
    }
    for name, _, _ in DIRT:
        pics[f"foot_{name}"] = foot_dirt(name)
    for i in range(len(BLOOD)):
        pics[f"foot_blood_{i + 1}"] = foot_blood(i)
    for i, look in enumerate(LOOKS[1:]):
        pics[f"patient_head_{i + 1}"] = patient_head(look)
    for tone in list(SKINS)[1:]:
        pics[f"face_angry_{tone}"] = face_angry(SKINS[tone])
        pics[f"face_eyes_closed_{tone}"] = face_eyes_closed(SKINS[tone])
    for name, art in pics.items():
        art.save(f"{out_dir}/{name}.svg", BY)
    return SPOTS
