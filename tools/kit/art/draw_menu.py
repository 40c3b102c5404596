"""The menu scene's pictures: lobby, department rooms, icons and doors, level grid, bars,
popup, splash, loading screen and the doctors.

Same house style as the gameplay screens (`draw_ui.py`): flat tones, a dark rim to the
bottom right, outlines in OUTLINE, no words. Every place the menu lays a label, a number
or another picture over one of these is a fixed rect or point, listed in the art README.
"""

import math
import os

from . import draw_ui as ui
from .svgkit import OUTLINE, PAL, Art, arc_pts, smooth, star_pts

BY = os.path.basename(__file__)

L, B, D = 0, 1, 2
W, H = 1080, 1920

# department key (file names) and colour, in department order
DEPARTMENTS = [("foot", "orange"), ("dermotology", "yellow"), ("brain", "purple"), ("knee", "blue"),
               ("cancer", "pink"), ("emergency", "red")]


def c(pal, tone=B):
    return PAL[pal][tone]


place = ui.place


def badge(a, x, y, r, kind):
    """A small round sign on a picture's corner: "no" (red cross), "ok" (green tick),
    "minus" (red bar)."""
    pal = "green" if kind == "ok" else "red"
    a.blob_circle(x, y, r, pal, shade=r * 0.12, hi=False)
    if kind == "no":
        for s in (-1, 1):
            a.line(x - r * 0.42, y - s * r * 0.42, x + r * 0.42, y + s * r * 0.42, stroke="#ffffff", sw=r * 0.26)
    elif kind == "minus":
        a.line(x - r * 0.45, y, x + r * 0.45, y, stroke="#ffffff", sw=r * 0.28)
    else:
        a.line_pts([(x - r * 0.45, y), (x - r * 0.1, y + r * 0.35), (x + r * 0.45, y - r * 0.35)],
                   stroke="#ffffff", sw=r * 0.26)


# --- department icons, drawn in a -50..50 box --------------------------------------------
def icon_foot(a):
    sole = smooth([(-6, -22), (14, -26), (24, -8), (20, 16), (12, 40), (-4, 46), (-18, 36), (-18, 12),
                   (-20, -8)], per=8)
    a.shaded(sole, "skin", shade=5, hi=False)
    for x, y, r in ((-16, -36, 8), (-2, -42, 7), (11, -40, 6), (22, -33, 5), (30, -24, 4.5)):
        a.blob_circle(x, y, r, "skin", shade=1.5, hi=False, sw=a.sw * 0.8)
    a.line_pts(arc_pts(-4, 10, 10, 18, 200, 260, 6), stroke=c("skin", L), sw=a.sw * 1.1)


def icon_dermotology(a):
    # a square of skin seen in cut: skin, fat, with a hair and a pore, under a magnifier
    a.blob_rect(-44, -18, 74, 58, 10, "skin", hi=False, shade=5)
    a.rect(-44, 14, 74, 26, 8, fill=c("yellow", L), stroke=OUTLINE, sw=a.sw * 0.8)
    a.line_pts([(-44, -4), (-30, -10), (-16, -2), (0, -10), (14, -2), (30, -8)], stroke=c("skin", D),
               sw=a.sw * 0.8)
    a.line_pts([(-22, 14), (-24, -8), (-18, -34)], stroke=c("hair", D), sw=a.sw * 0.9)
    a.line(22, -16, 44, 14, sw=a.sw * 3.6)
    a.line(22, -16, 44, 14, stroke=c("wood"), sw=a.sw * 1.8)
    a.circle(10, -30, 24, fill=c("sky", L), stroke=OUTLINE, sw=a.sw * 1.1, opacity=0.85)
    a.circle(10, -30, 24, fill=None, stroke=c("steel", D), sw=a.sw * 1.4)
    a.circle(10, -30, 24, fill=None, stroke=OUTLINE, sw=a.sw * 0.9)
    a.line_pts(arc_pts(10, -30, 15, 15, 200, 250, 6), stroke="#ffffff", sw=a.sw * 1.1)


def brain_shape(a, cx, cy, s, pal="pink"):
    a.shaded([(cx + x * s, cy + y * s) for x, y in ((2, 20), (16, 20), (18, 46), (6, 46))], pal, shade=2 * s,
             hi=False)
    lobes = [(-40, 6), (-38, -16), (-22, -34), (0, -40), (22, -36), (38, -20), (42, 2), (34, 22), (14, 30),
             (-6, 28), (-24, 30), (-38, 22)]
    a.shaded(smooth([(cx + x * s, cy + y * s) for x, y in lobes], per=8), pal, shade=6 * s, hi=False)
    d = c(pal, D)
    folds = ([(-28, -6), (-16, -16), (-6, -4)], [(-2, -28), (6, -14), (-2, 0), (4, 16)],
             [(14, -22), (26, -10), (20, 6)], [(-30, 14), (-16, 10), (-8, 20)], [(16, 16), (30, 10)])
    for f in folds:
        a.line_pts(smooth([(cx + x * s, cy + y * s) for x, y in f], closed=False, per=5), stroke=d, sw=a.sw * s)


def icon_brain(a):
    brain_shape(a, 0, -2, 1.08)
    a.line_pts([(-30, -24), (-18, -32)], stroke=c("pink", L), sw=a.sw * 1.2)


def bone(a, x0, y0, x1, y1, r, pal="white"):
    """A long bone with knobbed ends: drawn as one silhouette (outline pass, then fill)."""
    tones = PAL[pal] if isinstance(pal, str) else pal
    ang = math.atan2(y1 - y0, x1 - x0)
    nx, ny = -math.sin(ang), math.cos(ang)
    w = r * 0.55
    shaft = [(x0 + nx * w, y0 + ny * w), (x1 + nx * w, y1 + ny * w), (x1 - nx * w, y1 - ny * w),
             (x0 - nx * w, y0 - ny * w)]
    knobs = [(x + nx * w * s, y + ny * w * s) for x, y in ((x0, y0), (x1, y1)) for s in (-1, 1)]
    for fill, stroke, sw in ((OUTLINE, OUTLINE, a.sw * 2), (tones[B], None, None)):
        a.poly(shaft, fill=fill, stroke=stroke, sw=sw)
        for x, y in knobs:
            a.circle(x, y, r * 0.62, fill=fill, stroke=stroke, sw=sw)
    a.line(x0 - nx * w * 0.5, y0 - ny * w * 0.5, x1 - nx * w * 0.5, y1 - ny * w * 0.5, stroke=tones[D],
           sw=r * 0.25)
    a.line(x0 + nx * w * 0.4, y0 + ny * w * 0.4, x1 + nx * w * 0.4, y1 + ny * w * 0.4, stroke=tones[L],
           sw=r * 0.18)


def icon_knee(a):
    # thigh bone coming down to the knee cap, shin bone going on down
    bone(a, -20, -44, 0, -6, 14)
    bone(a, 4, 8, -8, 44, 14)
    a.blob_ellipse(16, 0, 11, 14, "sky", shade=3, hi=False)


def ribbon(a, cx, cy, s, pal="pink"):
    # loop on top, two tails crossing and flaring out at the bottom
    left = [(0, -8), (-22, -30), (-20, -48), (0, -54), (20, -48), (22, -30), (0, -8)]
    a.shaded([(cx + x * s, cy + y * s) for x, y in
              [(-4, -10), (-30, 42), (-16, 50), (8, 2)]], pal, shade=3 * s, hi=False)
    a.line_pts(smooth([(cx + x * s, cy + y * s) for x, y in left], closed=False, per=6), stroke=OUTLINE,
               sw=a.sw * 4.6 * s)
    a.line_pts(smooth([(cx + x * s, cy + y * s) for x, y in left], closed=False, per=6), stroke=c(pal),
               sw=a.sw * 2.4 * s)
    a.shaded([(cx + x * s, cy + y * s) for x, y in
              [(4, -10), (30, 42), (16, 50), (-8, 2)]], pal, shade=3 * s, hi=False)
    a.line_pts([(cx - 10 * s, cy - 46 * s), (cx - 2 * s, cy - 50 * s)], stroke=c(pal, L), sw=a.sw * 1.1 * s)


def icon_cancer(a):
    ribbon(a, 0, 2, 1.0)


def cross(a, cx, cy, r, pal="red", white=False):
    w = r * 0.38
    pts = [(-w, -r), (w, -r), (w, -w), (r, -w), (r, w), (w, w), (w, r), (-w, r), (-w, w), (-r, w), (-r, -w),
           (-w, -w)]
    a.shaded([(cx + x, cy + y) for x, y in pts], ("#ffffff", "#ffffff", "#ddd6cc") if white else pal,
             shade=r * 0.12, hi=False)


def icon_emergency(a):
    # a siren light on top of a red cross sign
    a.blob_rect(-40, -12, 80, 60, 12, "white", hi=False, shade=5)
    cross(a, 0, 18, 22)
    a.blob_rect(-22, -26, 44, 16, 4, "gray", hi=False, shade=2)
    a.shaded(arc_pts(0, -26, 18, 22, 180, 360, 10), "blue", shade=3, hi=False)
    for x0, x1 in ((-30, -42), (30, 42)):
        a.line(x0, -40, x1, -48, stroke=c("yellow", D), sw=a.sw * 1.1)
    a.line(0, -54, 0, -62, stroke=c("yellow", D), sw=a.sw * 1.1)


DEPT_ICONS = {"foot": icon_foot, "dermotology": icon_dermotology, "brain": icon_brain, "knee": icon_knee,
              "cancer": icon_cancer, "emergency": icon_emergency}


def dept_icon(key, pal):
    """A department's badge (256): a disc in the department's colour with its sign."""
    a = Art(256, 256, 6)
    a.circle(128, 138, 112, fill=c(pal, D), stroke=OUTLINE)
    a.blob_circle(128, 126, 110, pal, shade=0, hi=False)
    a.circle(128, 126, 110, fill=None, stroke=OUTLINE)
    a.circle(128, 126, 88, fill="#ffffff", stroke=c(pal, D), sw=6)
    a.line_pts(arc_pts(128, 126, 98, 98, 195, 255, 10), stroke=c(pal, L), sw=10)
    with a.frame(128, 126, 0, 1.5):
        a.sw = 6 / 1.5 / 1.0
        DEPT_ICONS[key](a)
    return a


# --- doors ------------------------------------------------------------------------------
DOOR_SIGN = (150, 96, 300, 110)  # x, y, w, h of the blank sign plate
DOOR_ICON = (300, 392)  # centre of the round window; a 256 department icon fits at 0.62
# Ward numbers on the door signs, in a 5 x 7 block face (the rasterizer draws no SVG text).
WARD_DIGITS = {
    "0": ("01110", "10001", "10011", "10101", "11001", "10001", "01110"),
    "1": ("00100", "01100", "00100", "00100", "00100", "00100", "01110"),
    "2": ("01110", "10001", "00001", "00010", "00100", "01000", "11111"),
    "3": ("11110", "00001", "00001", "01110", "00001", "00001", "11110"),
    "4": ("00010", "00110", "01010", "10010", "11111", "00010", "00010"),
    "5": ("11111", "10000", "11110", "00001", "00001", "10001", "01110"),
}


def ward_number(a, text, cx, cy, cell, fill):
    """Draws text (digits of WARD_DIGITS) centred on (cx, cy), each lit cell a rounded block."""
    width = len(text) * 5 * cell + (len(text) - 1) * cell * 1.5
    x0, y0 = cx - width / 2, cy - 3.5 * cell
    for i, ch in enumerate(text):
        left = x0 + i * cell * 6.5
        for row, bits in enumerate(WARD_DIGITS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    a.rect(left + col * cell, y0 + row * cell, cell, cell, 2,
                           fill=fill, stroke=None)


def door(pal, ward):
    """A department's double door (600 x 900): frame, two leaves with a round window each side
    of a centre porthole for the icon, push plates and a sign plate over it with the ward's
    number."""
    a = Art(600, 900, 7)
    a.rect(20, 60, 560, 840, 24, fill=c("steel", D), stroke=OUTLINE)
    a.rect(20, 60, 560, 24, 12, fill=c("steel", L), stroke=None)
    a.rect(60, 240, 480, 660, 10, fill=c("dark"), stroke=OUTLINE)
    for x in (60, 300):
        a.rect(x + 6, 246, 234, 660, 8, fill=c(pal, D), stroke=OUTLINE)
        a.rect(x + 6, 246, 222, 654, 8, fill=c(pal), stroke=OUTLINE)
        a.line(x + 30, 272, x + 30, 860, stroke=c(pal, L), sw=10)
        a.rect(x + 40, 520, 154, 28, 12, fill=c("steel"), stroke=OUTLINE, sw=5)
        a.rect(x + 30, 800, 174, 60, 10, fill=c("steel", D), stroke=OUTLINE, sw=5)
        a.line(x + 46, 814, x + 186, 814, stroke=c("steel", L), sw=6)
    # icon disc over the join, where the department icon goes
    x, y = DOOR_ICON
    a.circle(x, y + 8, 96, fill=c(pal, D), stroke=OUTLINE)
    a.circle(x, y, 90, fill="#ffffff", stroke=OUTLINE)
    a.circle(x, y, 72, fill=c("mint"), stroke=c(pal, L), sw=8)
    # the sign plate above the door with the ward's number, as the department card numbers it
    x, y, w, h = DOOR_SIGN
    a.rect(x - 14, y - 8, w + 28, h + 30, 26, fill=c(pal, D), stroke=OUTLINE)
    a.rect(x - 14, y - 14, w + 28, h + 24, 26, fill=c(pal), stroke=OUTLINE)
    a.rect(x, y, w, h, 18, fill="#ffffff", stroke=OUTLINE, sw=5)
    ward_number(a, ward, x + w / 2, y + h / 2, 13, c(pal, D))
    for sx in (x - 2, x + w + 2):
        a.circle(sx, y + h / 2, 6, fill=c("steel"), stroke=OUTLINE, sw=3)
    # a lamp over the sign
    a.rect(250, 18, 100, 34, 14, fill=c("green", L), stroke=OUTLINE, sw=5)
    return a


def door_lock():
    """Chains crossing the door and a big padlock on them: an overlay on the door canvas."""
    a = Art(600, 900, 7)
    for (x0, y0), (x1, y1) in (((70, 470), (530, 760)), ((530, 470), (70, 760))):
        n = 11
        ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
        for i in range(n):
            t = (i + 0.5) / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            if i % 2 == 0:
                a.ellipse(x, y, 30, 16, fill=None, stroke=OUTLINE, sw=18, deg=ang)
                a.ellipse(x, y, 30, 16, fill=None, stroke=c("steel"), sw=8, deg=ang)
            else:
                a.ellipse(x, y, 26, 7, fill=c("steel", D), stroke=OUTLINE, sw=6, deg=ang)
    with a.frame(300, 620, 0, 2.4):
        a.sw = 7 / 2.4
        ui.icon_lock(a)
    return a


# --- level grid -------------------------------------------------------------------------
LEVEL_PLATE = (40, 34, 140, 92)  # the number's plate on an open or completed face
LEVEL_STARS = ((60, 166), (110, 176), (160, 166))  # centres of the 64 px level stars


def level_face(pal, plate=True):
    a = Art(220, 220, 6)
    a.rect(10, 20, 200, 192, 44, fill=c(pal, D), stroke=OUTLINE)
    a.rect(10, 10, 200, 188, 44, fill=c(pal), stroke=OUTLINE)
    a.line(46, 24, 150, 24, stroke=c(pal, L), sw=9)
    if plate:
        x, y, w, h = LEVEL_PLATE
        a.rect(x, y, w, h, 26, fill="#ffffff", stroke=OUTLINE, sw=5)
        a.rect(x + 10, y + h - 22, w - 20, 12, 6, fill=c("mint"), stroke=None)
        # a shelf the stars sit on, a socket under each
        a.rect(26, 150, 168, 40, 20, fill=c(pal, D), stroke=None, opacity=0.55)
        for x, y in LEVEL_STARS:
            a.circle(x, y + 2, 20, fill=c(pal, D), stroke=None)
    return a


def level_locked():
    a = level_face("gray", plate=False)
    place(a, 110, 100, 120, ui.icon_lock)
    return a


def level_selected():
    """The highlight frame round the chosen tile: a glowing yellow ring, drawn over it."""
    a = Art(220, 220, 6)
    a.rect(3, 3, 214, 214, 50, fill=None, stroke=c("yellow", L), sw=14, opacity=0.6)
    a.rect(8, 8, 204, 204, 46, fill=None, stroke=OUTLINE, sw=14)
    a.rect(8, 8, 204, 204, 46, fill=None, stroke=c("yellow"), sw=8)
    for x, y in ((20, 20), (200, 20), (20, 200), (200, 200)):
        ui.sparkle_star(a, x, y, 16)
    return a


def level_star(filled):
    a = Art(64, 64, 3)
    with a.frame(32, 33, 0, 0.58):
        a.sw = 3 / 0.58
        ui.icon_star(a, filled)
    return a


def status_icon(kind):
    a = Art(96, 96, 4)
    if kind == "play":
        a.blob_circle(48, 46, 40, "green", shade=4, hi=False)
        place(a, 50, 46, 60, ui.icon_play)
    elif kind == "done":
        a.blob_circle(48, 46, 40, "teal", shade=4, hi=False)
        place(a, 48, 48, 62, ui.icon_check)
    else:
        place(a, 48, 50, 82, ui.icon_lock)
    return a


# --- top and bottom bars ----------------------------------------------------------------
TOP_AVATAR = (100, 92, 66)  # centre and radius of the avatar's window
TOP_PILL = (640, 44, 400, 96)  # the coin counter pill; coin centre (690,92), label right of it


def top_bar():
    a = Art(1080, 180, 6)
    a.rect(-10, -10, 1100, 180, 40, fill=c("teal", D), stroke=OUTLINE)
    a.rect(-10, -10, 1100, 166, 40, fill=c("teal"), stroke=OUTLINE)
    a.line(40, 18, 1040, 18, stroke=c("teal", L), sw=8)
    cx, cy, r = TOP_AVATAR
    a.circle(cx, cy + 6, r + 10, fill=c("blue", D), stroke=OUTLINE)
    a.circle(cx, cy, r + 10, fill="#ffffff", stroke=OUTLINE)
    a.circle(cx, cy, r, fill=c("sky", L), stroke=c("blue"), sw=6)
    x, y, w, h = TOP_PILL
    a.rect(x, y + 8, w, h, h / 2, fill=c("dark", D), stroke=OUTLINE)
    a.rect(x, y, w, h, h / 2, fill=c("dark", L), stroke=OUTLINE)
    a.rect(x + 96, y + 18, w - 120, h - 36, (h - 36) / 2, fill=c("dark"), stroke=None)
    place(a, x + 50, y + 48, 104, ui.icon_coin)
    return a


NAV_SLOTS = [(108 + 216 * i, 112) for i in range(5)]  # centres of the five button slots


def bottom_bar():
    a = Art(1080, 220, 6)
    a.rect(-10, 14, 1100, 230, 40, fill=c("teal", D), stroke=OUTLINE)
    a.rect(-10, 26, 1100, 230, 40, fill=c("teal"), stroke=OUTLINE)
    a.line(40, 40, 1040, 40, stroke=c("teal", L), sw=8)
    for x, y in NAV_SLOTS:
        a.rect(x - 88, y - 76, 176, 168, 42, fill=c("teal", D), stroke=None)
    for x in (216, 432, 648, 864):
        a.line(x, 60, x, 190, stroke=c("teal", L), sw=4, opacity=0.7)
    return a


def nav_slot(on):
    """A bottom-bar button face (180): normal, or lifted and yellow when it is the open one."""
    a = Art(180, 180, 6)
    pal = "yellow" if on else "mint"
    a.rect(10, 20, 160, 152, 40, fill=c(pal, D), stroke=OUTLINE)
    a.rect(10, 10 if on else 14, 160, 150, 40, fill=c(pal) if on else "#ffffff", stroke=OUTLINE)
    a.line(44, 26 if on else 30, 120, 26 if on else 30, stroke=c(pal, L) if on else c("mint", D), sw=8)
    return a


def nav_icon(fn):
    a = Art(128, 128, 3.5 / (128 / 112))
    with a.frame(64, 64, 0, 128 / 112):
        fn(a)
    return a


def icon_shop(a):
    # a shopping bag with a coin on it
    a.line_pts(arc_pts(0, -18, 20, 24, 180, 360, 12), sw=a.sw * 4.4)
    a.line_pts(arc_pts(0, -18, 20, 24, 180, 360, 12), stroke=c("steel"), sw=a.sw * 2)
    a.shaded([(-40, -22), (40, -22), (46, 46), (-46, 46)], "pink", shade=6)
    with a.frame(0, 14, 0, 0.5):
        ui.icon_coin(a)


def icon_doctor(a):
    # a doctor's head with a head mirror, coat collar and a stethoscope
    a.shaded([(-44, 48), (-40, 22), (-18, 10), (18, 10), (40, 22), (44, 48)], "white", shade=4, hi=False)
    a.shaded([(-10, 10), (10, 10), (0, 34)], "blue", shade=0, hi=False)
    a.blob_circle(0, -16, 26, "skin", shade=4, hi=False)
    a.shaded(arc_pts(0, -18, 28, 26, 180, 360, 12), "hair", shade=2, hi=False)
    a.rect(-28, -30, 56, 8, 4, fill=c("steel"), stroke=OUTLINE, sw=a.sw * 0.7)
    a.blob_circle(0, -28, 9, "steel", hi=False, shade=1.5)
    for x in (-9, 9):
        a.circle(x, -12, 3, fill=OUTLINE, stroke=None)
    a.line_pts(arc_pts(0, -6, 8, 5, 20, 160, 6), sw=a.sw * 0.7)
    a.line_pts([(-18, 14), (-20, 32), (-8, 40)], stroke=c("blue", D), sw=a.sw * 0.9)
    a.circle(-6, 40, 5, fill=c("steel"), stroke=OUTLINE, sw=a.sw * 0.6)


def icon_achievements(a):
    ui.icon_trophy(a)


def icon_profile(a):
    a.blob_rect(-44, -40, 88, 80, 14, "blue", hi=False)
    a.blob_circle(-16, -8, 16, "skin", shade=3, hi=False)
    a.shaded([(-36, 28), (-32, 14), (-16, 8), (0, 14), (4, 28)], "white", shade=2, hi=False)
    for y in (-12, 2, 16):
        a.line(12, y, 32, y, stroke="#ffffff", sw=a.sw * 1.1)


def icon_daily(a):
    # a calendar page with a star for today
    a.blob_rect(-42, -34, 84, 78, 10, "white", hi=False)
    a.rect(-42, -34, 84, 24, 8, fill=c("red"), stroke=OUTLINE, sw=a.sw * 0.9)
    for x in (-22, 22):
        a.rect(x - 4, -44, 8, 20, 4, fill=c("steel"), stroke=OUTLINE, sw=a.sw * 0.7)
    a.shaded(star_pts(0, 14, 22, 10, round_k=0.18), "yellow", shade=2, hi=False, sw=a.sw * 0.8)


NAV_ICONS = {"home": lambda a: ui.icon_home(a, "purple"), "shop": icon_shop, "doctors": icon_doctor,
             "achievements": icon_achievements, "profile": icon_profile, "gift": ui.icon_gift,
             "daily": icon_daily, "settings": ui.icon_settings}


# --- popup and its pictures -------------------------------------------------------------
POPUP_HEAD = (60, 60, 780, 130)  # the title line's band
POPUP_MEDAL = (230, 430, 130)  # centre and radius; a 256 popup picture goes there at 0.9
POPUP_TEXT = (400, 250, 440, 360)  # the two text lines' area


def popup():
    a = Art(900, 700, 7)
    a.rect(14, 40, 872, 646, 64, fill=c("mint", D), stroke=OUTLINE)
    a.rect(14, 24, 872, 642, 64, fill="#ffffff", stroke=OUTLINE)
    x, y, w, h = POPUP_HEAD
    a.rect(x, y, w, h + 14, 42, fill=c("blue", D), stroke=OUTLINE)
    a.rect(x, y, w, h, 42, fill=c("blue"), stroke=OUTLINE)
    a.line(x + 50, y + 26, x + 420, y + 26, stroke=c("blue", L), sw=12)
    x, y, w, h = POPUP_TEXT
    a.rect(x, y, w, h, 36, fill=c("mint"), stroke=c("mint", D), sw=5)
    cx, cy, r = POPUP_MEDAL
    a.circle(cx, cy + 8, r + 12, fill=c("sky", D), stroke=OUTLINE)
    a.circle(cx, cy, r + 12, fill=c("sky"), stroke=OUTLINE)
    a.circle(cx, cy, r - 6, fill=c("sky", L), stroke=None)
    a.line_pts(arc_pts(cx, cy, r, r, 195, 250, 10), stroke="#ffffff", sw=10)
    for x in (70, 830):
        a.circle(x, 610, 10, fill=c("mint", D), stroke=OUTLINE, sw=4)
    return a



SCREEN_HEAD = (60, 60, 780, 130)  # the title band of a menu screen's frame
SCREEN_BODY = (60, 240, 780, 880)  # the pale field the screen's content goes on


def panel_screen():
    """The frame of a menu screen (900 x 1200): a card with a title band, like the popup."""
    a = Art(900, 1200, 7)
    a.rect(14, 40, 872, 1146, 64, fill=c("mint", D), stroke=OUTLINE)
    a.rect(14, 24, 872, 1142, 64, fill="#ffffff", stroke=OUTLINE)
    x, y, w, h = SCREEN_HEAD
    a.rect(x, y, w, h + 14, 42, fill=c("teal", D), stroke=OUTLINE)
    a.rect(x, y, w, h, 42, fill=c("teal"), stroke=OUTLINE)
    a.line(x + 50, y + 26, x + 420, y + 26, stroke=c("teal", L), sw=12)
    x, y, w, h = SCREEN_BODY
    a.rect(x, y, w, h, 36, fill=c("mint"), stroke=c("mint", D), sw=5)
    for x in (70, 830):
        a.circle(x, 1140, 10, fill=c("mint", D), stroke=OUTLINE, sw=4)
    return a


TITLE_BOARD = (150, 70, 700, 170)  # where the main menu writes the game's name


def title_plaque():
    """The main menu's name plaque (1000 x 300): the splash's ribbon banner, smaller."""
    a = Art(1000, 300, 7)
    x, y, w, h = 90, 40, 820, 230
    for s in (-1, 1):
        ex = x + w / 2 + s * (w / 2 - 10)
        a.poly([(ex, y + 80), (ex + s * 80, y + 80), (ex + s * 44, y + 140), (ex + s * 80, y + 200),
                (ex, y + 200)], fill=c("red", D), stroke=OUTLINE)
    a.rect(x, y + 16, w, h - 16, 60, fill=c("blue", D), stroke=OUTLINE)
    a.rect(x, y, w, h - 16, 60, fill=c("blue"), stroke=OUTLINE)
    bx, by, bw, bh = TITLE_BOARD
    a.rect(bx - 20, by - 10, bw + 40, bh + 10, 44, fill="#ffffff", stroke=OUTLINE, sw=6)
    a.line(x + 80, y + 14, x + 460, y + 14, stroke=c("blue", L), sw=10)
    ui.sparkle_star(a, x + 30, y + h - 30, 30)
    ui.sparkle_star(a, x + w - 24, y + 24, 24)
    return a

def pic_art():
    return Art(256, 256, 6)


def pic_no_internet():
    a = pic_art()
    for r in (96, 66, 36):
        arc = arc_pts(128, 170, r, r, 225, 315, 14)
        a.line_pts(arc, sw=30)
        a.line_pts(arc, stroke=c("blue"), sw=18)
    a.blob_circle(128, 176, 16, "blue", shade=2, hi=False)
    badge(a, 190, 186, 42, "no")
    return a


def pic_no_video():
    a = pic_art()
    with a.frame(118, 124, 0, 1.9):
        a.sw = 6 / 1.9
        ui.icon_video(a)
    a.sw = 6
    badge(a, 190, 186, 42, "no")
    return a


def pic_success():
    a = pic_art()
    a.blob_circle(128, 132, 92, "green", shade=10, hi=False)
    a.line_pts(arc_pts(128, 132, 74, 74, 195, 250, 10), stroke=c("green", L), sw=12)
    place(a, 130, 136, 120, ui.icon_check)
    ui.sparkle_star(a, 214, 46, 26)
    ui.sparkle_star(a, 40, 212, 18, "sky")
    return a


def coin_stack(a, x, y, n, r=38):
    for i in range(n):
        cy = y - i * 16
        a.ellipse(x, cy + 6, r, r * 0.42, fill=c("yellow", D), stroke=OUTLINE, sw=5)
        a.ellipse(x, cy, r, r * 0.42, fill=c("yellow"), stroke=OUTLINE, sw=5)
        a.ellipse(x, cy, r * 0.66, r * 0.26, fill=None, stroke=c("yellow", D), sw=4)


def pic_failed_buy():
    a = pic_art()
    with a.frame(118, 132, 0, 1.9):
        a.sw = 6 / 1.9
        icon_shop(a)
    a.sw = 6
    badge(a, 192, 188, 42, "no")
    return a


def pic_coins():
    a = pic_art()
    coin_stack(a, 86, 206, 5)
    coin_stack(a, 168, 214, 3)
    place(a, 150, 92, 96, ui.icon_coin)
    ui.sparkle_star(a, 60, 60, 24)
    ui.sparkle_star(a, 220, 50, 18)
    return a


def pic_no_coins():
    a = pic_art()
    # an open, empty purse with a lone coin rolling away
    a.line_pts(arc_pts(128, 92, 44, 36, 180, 360, 14), sw=22)
    a.line_pts(arc_pts(128, 92, 44, 36, 180, 360, 14), stroke=c("wood", D), sw=10)
    a.shaded(smooth([(50, 104), (206, 104), (220, 170), (190, 222), (66, 222), (36, 170)], per=6), "wood",
             shade=10)
    a.rect(44, 92, 168, 28, 12, fill=c("steel"), stroke=OUTLINE, sw=5)
    a.ellipse(128, 160, 40, 22, fill=c("wood", D), stroke=OUTLINE, sw=5)
    badge(a, 196, 194, 40, "minus")
    place(a, 50, 214, 56, ui.icon_coin)
    return a


POPUP_PICTURES = [("popup_no_internet", pic_no_internet), ("popup_no_video", pic_no_video),
                  ("popup_success", pic_success), ("popup_failed_buy", pic_failed_buy),
                  ("popup_coins", pic_coins), ("popup_no_coins", pic_no_coins)]


# --- backdrops --------------------------------------------------------------------------
FLOOR_Y = 1460


def room_base(pal, stripes=True):
    """A clinic room: tinted wall with stripes, wainscot, tiled floor. Returns the Art."""
    a = Art(W, H, 7)
    a.rect(0, 0, W, H, 0, fill=c("mint"), stroke=None)
    if stripes:
        for x in range(0, W, 120):
            a.rect(x, 0, 60, FLOOR_Y, 0, fill=c(pal, L), stroke=None, opacity=0.28)
    a.rect(-10, 0, W + 20, 120, 0, fill=c(pal, L), stroke=OUTLINE, opacity=0.9)
    a.rect(-10, 100, W + 20, 22, 0, fill=c(pal), stroke=OUTLINE)
    a.rect(-10, FLOOR_Y - 180, W + 20, 30, 0, fill=c(pal), stroke=OUTLINE)
    a.rect(-10, FLOOR_Y - 150, W + 20, 150, 0, fill=c("mint", D), stroke=OUTLINE)
    a.rect(-10, FLOOR_Y, W + 20, H - FLOOR_Y + 10, 0, fill="#d9e6f2", stroke=OUTLINE)
    for x in range(0, W + 300, 180):
        a.line(x, FLOOR_Y, x - 240, H, stroke="#c6d6e6", sw=6)
    for y in (1600, 1770):
        a.line(0, y, W, y, stroke="#c6d6e6", sw=6)
    return a


def window(a, x, y, w, h):
    a.rect(x - 20, y - 20, w + 40, h + 40, 30, fill="#ffffff", stroke=OUTLINE)
    a.rect(x, y, w, h, 16, fill=c("sky"), stroke=OUTLINE, sw=5)
    for cx, cy, s in ((x + w * 0.3, y + h * 0.28, 0.9), (x + w * 0.72, y + h * 0.62, 0.7)):
        for dx, dy, r in ((-40, 10, 34), (0, -8, 46), (44, 10, 32), (0, 20, 30)):
            a.circle(cx + dx * s, cy + dy * s, r * s, fill="#ffffff", stroke=None)
    a.line(x + w / 2, y, x + w / 2, y + h, stroke="#ffffff", sw=16)
    a.line(x, y + h / 2, x + w, y + h / 2, stroke="#ffffff", sw=16)
    a.rect(x, y, w, h, 16, fill=None, stroke=OUTLINE, sw=5)
    a.rect(x - 40, y + h + 10, w + 80, 34, 12, fill="#ffffff", stroke=OUTLINE)


def poster(a, x, y, w, h, pal):
    a.rect(x + 8, y + 10, w, h, 16, fill=c(pal, D), stroke=OUTLINE)
    a.rect(x, y, w, h, 16, fill="#ffffff", stroke=OUTLINE)
    a.rect(x + 18, y + 18, w - 36, h - 36, 10, fill=c(pal, L), stroke=c(pal), sw=5, opacity=0.6)
    for px in (x + w / 2,):
        a.circle(px, y + 4, 9, fill=c("red"), stroke=OUTLINE, sw=4)


def exam_bed(a, x, y, w, pal="blue"):
    """A treatment couch standing on the floor, its top at y."""
    for lx in (x + 40, x + w - 60):
        a.rect(lx, y + 60, 20, 190, 6, fill=c("steel", D), stroke=OUTLINE, sw=6)
    a.rect(x + 40, y + 200, w - 80, 18, 8, fill=c("steel"), stroke=OUTLINE, sw=5)
    a.blob_rect(x, y, w, 70, 24, pal)
    a.rect(x + 20, y - 40, 170, 52, 24, fill="#ffffff", stroke=OUTLINE)
    a.rect(x + 200, y - 12, w - 220, 18, 9, fill="#ffffff", stroke=OUTLINE, sw=5, opacity=0.9)


def plant(a, px, py, s=1.0):
    for deg, ln in ((-40, 240), (-15, 300), (10, 280), (35, 230), (-60, 180), (58, 180)):
        with a.frame(px, py - 120 * s, deg, s):
            a.blob_ellipse(0, -ln / 2, 40, ln / 2, "green", shade=10, hi=False)
            a.line(0, -20, 0, -ln + 30, stroke=c("green", D), sw=5)
    with a.frame(px, py, 0, s):
        a.shaded([(-110, -130), (110, -130), (84, 60), (-84, 60)], "orange", shade=16)
        a.rect(-124, -154, 248, 42, 14, fill=c("orange", L), stroke=OUTLINE)


def shelf(a, x, y, w, items):
    a.rect(x, y, w, 26, 8, fill=c("wood"), stroke=OUTLINE)
    a.rect(x, y + 20, w, 8, 4, fill=c("wood", D), stroke=None)
    for i, (pal, kind) in enumerate(items):
        bx = x + 40 + i * (w - 80) / max(1, len(items) - 1)
        if kind == "jar":
            a.blob_rect(bx - 34, y - 90, 68, 90, 16, pal, shade=6)
            a.rect(bx - 38, y - 104, 76, 22, 8, fill=c("steel"), stroke=OUTLINE, sw=5)
        elif kind == "tube":
            a.shaded([(bx - 22, y), (bx + 22, y), (bx + 30, y - 110), (bx - 30, y - 110)], pal, shade=6)
            a.rect(bx - 16, y - 130, 32, 24, 6, fill="#ffffff", stroke=OUTLINE, sw=5)
        else:
            a.blob_rect(bx - 26, y - 110, 52, 110, 14, pal, shade=6)
            a.rect(bx - 12, y - 136, 24, 30, 6, fill=c(pal, D), stroke=OUTLINE, sw=5)
            a.rect(bx - 20, y - 76, 40, 36, 6, fill="#ffffff", stroke=None, opacity=0.8)


def monitor(a, x, y, w, h, beat=True):
    a.rect(x + w / 2 - 12, y + h, 24, 90, 4, fill=c("steel", D), stroke=OUTLINE, sw=6)
    a.rect(x + 8, y + 12, w, h, 22, fill=c("dark", D), stroke=OUTLINE)
    a.rect(x, y, w, h, 22, fill=c("gray"), stroke=OUTLINE)
    a.rect(x + 20, y + 20, w - 40, h - 40, 12, fill="#24344a", stroke=OUTLINE, sw=5)
    if beat:
        mid = y + h / 2
        pts = [(x + 34, mid), (x + w * 0.35, mid), (x + w * 0.4, mid - 40), (x + w * 0.46, mid + 40),
               (x + w * 0.52, mid - 60), (x + w * 0.58, mid), (x + w - 34, mid)]
        a.line_pts(pts, stroke=c("green", L), sw=8)


def iv_stand(a, x, y0, y1):
    a.line(x, y0, x, y1, sw=20)
    a.line(x, y0, x, y1, stroke=c("steel"), sw=10)
    a.line(x - 70, y1, x + 70, y1, sw=18)
    a.line(x - 70, y1, x + 70, y1, stroke=c("steel"), sw=8)
    a.line(x - 50, y0 + 10, x + 50, y0 + 10, sw=12)
    a.blob_rect(x + 20, y0 + 20, 70, 110, 20, "sky", shade=6)
    a.rect(x + 32, y0 + 70, 46, 50, 12, fill=c("red", L), stroke=None, opacity=0.8)
    a.line_pts([(x + 55, y0 + 130), (x + 60, y0 + 260), (x + 20, y0 + 400)], stroke=OUTLINE, sw=9)
    a.line_pts([(x + 55, y0 + 130), (x + 60, y0 + 260), (x + 20, y0 + 400)], stroke=c("sky", L), sw=4)


def room_foot():
    a = room_base("orange")
    window(a, 600, 250, 380, 460)
    # a chart of the foot's bones on the wall
    poster(a, 120, 260, 340, 460, "orange")
    with a.frame(290, 500, 0, 3.2):
        a.sw = 7 / 3.2
        icon_foot(a)
    a.sw = 7
    for x in (170, 410):
        a.line(x, 660, x + 50, 660, stroke=c("orange", D), sw=8)
    # podiatry chair with a foot rest, and a foot bath on the floor
    a.blob_rect(560, 980, 320, 300, 60, "blue")
    a.blob_rect(520, 1180, 400, 110, 40, "blue")
    a.shaded([(700, 1290), (740, 1290), (760, 1440), (680, 1440)], "steel", shade=6, hi=False)
    a.rect(600, 1430, 240, 30, 14, fill=c("steel", D), stroke=OUTLINE)
    a.shaded([(920, 1230), (1060, 1300), (1040, 1340), (900, 1270)], "blue", shade=6, hi=False)
    a.ellipse(260, 1600, 170, 60, fill=c("steel", D), stroke=OUTLINE)
    a.shaded([(90, 1540), (430, 1540), (400, 1660), (120, 1660)], "white", shade=10)
    a.ellipse(260, 1540, 170, 40, fill=c("sky"), stroke=OUTLINE)
    for bx, by, r in ((200, 1530, 14), (250, 1520, 10), (320, 1534, 16), (300, 1500, 8)):
        a.circle(bx, by, r, fill=c("sky", L), stroke=OUTLINE, sw=4)
    # slippers by the bath
    for x, deg in ((560, -8), (660, 10)):
        a.blob_ellipse(x, 1700, 40, 80, "pink", deg=deg, shade=8, hi=False)
        a.ellipse(x, 1680, 34, 34, fill=c("pink", D), stroke=OUTLINE, sw=5)
    plant(a, 960, 1690, 0.6)
    return a


def room_dermotology():
    a = room_base("yellow")
    window(a, 640, 250, 340, 420)
    # a chart of the skin's layers
    poster(a, 100, 240, 420, 420, "yellow")
    layers = [("#fddcc0", 300), ("#f5c6a0", 380), ("#ffe27a", 470), ("#ff9ab0", 560)]
    y0 = 290
    for col, y1 in layers:
        a.rect(150, y0, 320, y1 - y0, 0, fill=col, stroke=OUTLINE, sw=5)
        y0 = y1
    a.line_pts([(150, 300), (200, 288), (250, 300), (300, 288), (350, 300), (400, 288), (470, 300)], sw=5)
    for x in (210, 330, 420):
        a.line_pts([(x, 440), (x + 6, 330), (x - 6, 260)], stroke=c("hair", D), sw=7)
        a.ellipse(x, 450, 14, 20, fill=c("pink"), stroke=OUTLINE, sw=4)
    # a lamp with a magnifier on a long arm
    a.line_pts([(160, 1450), (160, 900), (330, 780), (420, 820)], sw=24)
    a.line_pts([(160, 1450), (160, 900), (330, 780), (420, 820)], stroke=c("steel"), sw=12)
    a.circle(450, 860, 80, fill=c("steel"), stroke=OUTLINE)
    a.circle(450, 860, 60, fill=c("sky", L), stroke=OUTLINE, sw=5, opacity=0.9)
    a.line_pts(arc_pts(450, 860, 42, 42, 200, 250, 6), stroke="#ffffff", sw=10)
    a.ellipse(160, 1450, 110, 26, fill=c("steel", D), stroke=OUTLINE)
    # a shelf of creams and a couch
    shelf(a, 600, 900, 420, [("pink", "tube"), ("mint", "jar"), ("yellow", "bottle"), ("teal", "tube"),
                             ("white", "jar")])
    exam_bed(a, 520, 1190, 520, "teal")
    return a


def room_brain():
    a = room_base("purple")
    # a brain chart and a scan monitor
    poster(a, 90, 230, 400, 400, "purple")
    brain_shape(a, 290, 440, 3.4)
    monitor(a, 590, 260, 400, 300)
    # the scanner ring with its sliding table
    a.circle(540, 1110, 360, fill=c("white", D), stroke=OUTLINE)
    a.circle(530, 1090, 350, fill="#ffffff", stroke=OUTLINE)
    a.line_pts(arc_pts(530, 1090, 318, 318, 200, 250, 16), stroke=c("purple", L), sw=18)
    a.circle(530, 1090, 200, fill=c("purple", D), stroke=OUTLINE)
    a.circle(530, 1090, 170, fill="#3c3250", stroke=OUTLINE)
    a.circle(530, 1090, 260, fill=None, stroke=c("purple", L), sw=12)
    for x in (370, 690):
        a.circle(x, 850, 14, fill=c("green", L), stroke=OUTLINE, sw=4)
    a.blob_rect(200, 1180, 680, 70, 30, "purple")
    a.rect(260, 1250, 560, 210, 20, fill=c("gray"), stroke=OUTLINE)
    a.rect(280, 1270, 520, 30, 10, fill=c("gray", L), stroke=None)
    a.rect(220, 1150, 150, 44, 20, fill="#ffffff", stroke=OUTLINE)
    return a


def room_knee():
    a = room_base("blue")
    # a light box with the knee's x-ray
    a.rect(108, 248, 460, 560, 24, fill=c("steel", D), stroke=OUTLINE)
    a.rect(100, 240, 460, 560, 24, fill=c("steel"), stroke=OUTLINE)
    a.rect(130, 270, 400, 500, 12, fill="#2b3a52", stroke=OUTLINE, sw=5)
    bone(a, 300, 300, 322, 500, 44, ("#ffffff", "#e4f5fd", "#bfe6fa"))
    bone(a, 326, 540, 312, 740, 44, ("#ffffff", "#e4f5fd", "#bfe6fa"))
    a.blob_ellipse(380, 520, 26, 34, ("#ffffff", "#e4f5fd", "#bfe6fa"), shade=4, hi=False)
    window(a, 680, 260, 300, 420)
    # crutches leaning on the wall, an exercise ball and a couch
    for x, deg in ((120, 8), (200, 12)):
        with a.frame(x, 1440, deg):
            a.line(0, 0, 0, -520, sw=22)
            a.line(0, 0, 0, -520, stroke=c("steel"), sw=12)
            a.rect(-50, -560, 100, 40, 18, fill=c("blue"), stroke=OUTLINE)
            a.rect(-30, -300, 60, 30, 12, fill=c("blue"), stroke=OUTLINE)
    a.blob_circle(900, 1640, 130, "orange", shade=20)
    exam_bed(a, 380, 1160, 560, "blue")
    a.blob_rect(520, 1100, 160, 70, 30, "sky", shade=8)  # a knee cushion on the couch
    return a


def room_cancer():
    a = room_base("pink")
    window(a, 560, 250, 420, 480)
    # a ribbon poster
    poster(a, 110, 260, 320, 420, "pink")
    ribbon(a, 270, 480, 2.6)
    # a bed with a drip, flowers and a heart monitor
    iv_stand(a, 150, 860, 1450)
    monitor(a, 760, 880, 240, 190)
    a.rect(320, 1020, 40, 380, 12, fill=c("steel", D), stroke=OUTLINE)
    a.blob_rect(300, 1180, 720, 90, 30, "pink")
    a.blob_rect(330, 1140, 660, 60, 26, "white", hi=False)
    a.rect(360, 1100, 200, 70, 28, fill="#ffffff", stroke=OUTLINE)
    a.rect(600, 1150, 400, 40, 18, fill=c("pink", L), stroke=OUTLINE, sw=5)
    for lx in (360, 940):
        a.rect(lx, 1270, 24, 180, 6, fill=c("steel", D), stroke=OUTLINE, sw=6)
        a.circle(lx + 12, 1450, 16, fill=c("dark"), stroke=OUTLINE, sw=5)
    # flowers in a vase on a bedside table
    a.blob_rect(40, 1560, 260, 40, 14, "wood")
    a.rect(70, 1600, 200, 260, 16, fill=c("wood", D), stroke=OUTLINE)
    for x, y, pal in ((130, 1390, "yellow"), (200, 1370, "pink"), (170, 1330, "red")):
        a.line(170, 1520, x, y, stroke=c("green", D), sw=8)
        for k in range(5):
            t = math.radians(k * 72)
            a.circle(x + 22 * math.cos(t), y + 22 * math.sin(t), 18, fill=c(pal), stroke=OUTLINE, sw=4)
        a.circle(x, y, 12, fill=c("yellow", L), stroke=OUTLINE, sw=4)
    a.shaded([(130, 1560), (210, 1560), (220, 1470), (120, 1470)], "sky", shade=6)
    return a


def room_emergency():
    a = room_base("red")
    # warning stripe band along the wall
    for x in range(-60, W + 60, 80):
        a.poly([(x, 900), (x + 40, 900), (x + 10, 960), (x - 30, 960)], fill=c("yellow"), stroke=None)
    a.rect(-10, 900, W + 20, 60, 0, fill=None, stroke=OUTLINE)
    # a lit sign with the cross and a siren lamp
    a.rect(320, 200, 440, 300, 40, fill=c("red", D), stroke=OUTLINE)
    a.rect(320, 190, 440, 296, 40, fill="#ffffff", stroke=OUTLINE)
    cross(a, 540, 338, 100)
    a.shaded(arc_pts(540, 170, 60, 70, 180, 360, 14), "red", shade=6, hi=False)
    a.rect(470, 160, 140, 26, 8, fill=c("gray"), stroke=OUTLINE)
    for x0, y0, x1, y1 in ((440, 120, 400, 90), (640, 120, 680, 90), (540, 80, 540, 40)):
        a.line(x0, y0, x1, y1, stroke=c("yellow"), sw=12)
    # defibrillator on the wall, a stretcher and a drip
    a.blob_rect(100, 600, 200, 240, 26, "green")
    a.rect(130, 640, 140, 90, 12, fill="#ffffff", stroke=OUTLINE, sw=5)
    a.line_pts([(140, 690), (170, 690), (190, 660), (210, 720), (230, 690), (260, 690)], stroke=c("red"), sw=6)
    for x in (160, 240):
        a.blob_circle(x, 790, 24, "dark", shade=4, hi=False)
    monitor(a, 780, 580, 240, 190)
    iv_stand(a, 940, 1000, 1450)
    a.blob_rect(140, 1160, 640, 80, 30, "red")
    a.blob_rect(160, 1120, 600, 54, 24, "white", hi=False)
    a.rect(180, 1084, 180, 60, 26, fill="#ffffff", stroke=OUTLINE)
    a.rect(210, 1240, 500, 24, 10, fill=c("steel"), stroke=OUTLINE, sw=5)
    for lx in (220, 680):
        a.rect(lx, 1240, 20, 190, 6, fill=c("steel", D), stroke=OUTLINE, sw=6)
        a.circle(lx + 10, 1440, 20, fill=c("dark"), stroke=OUTLINE, sw=5)
    return a


ROOMS = {"foot": room_foot, "dermotology": room_dermotology, "brain": room_brain, "knee": room_knee,
         "cancer": room_cancer, "emergency": room_emergency}


def chair(a, x, y, pal):
    a.blob_rect(x, y, 130, 150, 34, pal, shade=10)
    a.blob_rect(x - 10, y + 120, 150, 60, 24, pal, shade=8)
    for lx in (x + 10, x + 110):
        a.rect(lx, y + 176, 14, 80, 5, fill=c("steel", D), stroke=OUTLINE, sw=5)


def bg_menu():
    """The lobby behind the main menu: reception desk under a cross sign, a lift, waiting
    chairs, big windows and plants."""
    a = room_base("teal")
    window(a, 80, 250, 300, 440)
    window(a, 700, 250, 300, 440)
    # a lift between the windows, its lamp lit
    a.rect(400, 380, 280, 820, 16, fill=c("steel", D), stroke=OUTLINE)
    a.rect(400, 380, 280, 30, 12, fill=c("steel", L), stroke=None)
    a.rect(430, 480, 220, 720, 6, fill=c("dark"), stroke=OUTLINE)
    for x in (434, 542):
        a.rect(x, 484, 104, 716, 4, fill=c("steel"), stroke=OUTLINE, sw=5)
        a.line(x + 20, 500, x + 20, 1180, stroke=c("steel", L), sw=8)
    a.rect(470, 410, 140, 50, 14, fill="#24344a", stroke=OUTLINE, sw=5)
    a.poly([(540, 420), (556, 448), (524, 448)], fill=c("green", L), stroke=None)
    a.rect(700, 760, 50, 110, 16, fill=c("steel"), stroke=OUTLINE, sw=5)
    for y in (790, 840):
        a.circle(725, y, 12, fill=c("yellow", L), stroke=OUTLINE, sw=4)
    # the hospital cross over the lift
    a.blob_circle(540, 230, 90, "white", shade=10)
    cross(a, 540, 230, 58)
    # reception desk in front of the lift
    a.blob_rect(240, 1180, 600, 70, 24, "wood")
    a.rect(270, 1250, 540, 240, 16, fill=c("teal"), stroke=OUTLINE)
    a.rect(270, 1250, 540, 30, 8, fill=c("teal", D), stroke=None)
    a.line(300, 1300, 300, 1460, stroke=c("teal", L), sw=8)
    a.blob_circle(540, 1370, 54, "white", shade=6)
    cross(a, 540, 1370, 34)
    monitor(a, 620, 1030, 160, 110, beat=False)
    a.blob_rect(320, 1130, 120, 50, 10, "sky", hi=False)  # a stack of files
    # waiting chairs and plants
    for x in (60, 210):
        chair(a, x, 1500, "blue")
    for x in (750, 900):
        chair(a, x, 1500, "blue")
    plant(a, 990, 1430, 0.55)
    plant(a, 90, 1430, 0.55)
    return a


SPLASH_LOGO = (90, 150, 900, 380)  # the title's plaque (the game writes its name there)
SPLASH_BAR = (140, 1700)  # top left of the 800 x 80 bar frame (UI/progress_fill fits there)


def hospital(a, x, y, s):
    """The hospital building seen from the street, its base at (x, y)."""
    with a.frame(x, y, 0, s):
        a.blob_rect(-360, -620, 720, 620, 20, "white", shade=20)
        a.blob_rect(-220, -820, 440, 220, 20, "white", shade=16)
        a.rect(-380, -640, 760, 40, 12, fill=c("teal"), stroke=OUTLINE)
        a.rect(-240, -840, 480, 40, 12, fill=c("teal"), stroke=OUTLINE)
        a.blob_circle(0, -710, 70, "white", shade=6)
        cross(a, 0, -710, 46)
        for row in range(3):
            for col in range(6):
                if col in (2, 3) and row == 2:
                    continue
                wx, wy = -310 + col * 106, -560 + row * 150
                a.rect(wx, wy, 72, 96, 10, fill=c("sky"), stroke=OUTLINE, sw=5)
                a.line(wx + 14, wy + 16, wx + 30, wy + 16, stroke="#ffffff", sw=8)
        # the entrance with a canopy
        a.rect(-90, -180, 180, 180, 10, fill=c("sky", D), stroke=OUTLINE)
        a.line(0, -180, 0, 0, sw=6)
        a.blob_rect(-140, -230, 280, 54, 20, "red")
        a.rect(-300, -4, 600, 20, 8, fill=c("gray"), stroke=OUTLINE, sw=5)


def cloud(a, cx, cy, s):
    for dx, dy, r in ((-60, 14, 48), (0, -12, 66), (64, 14, 46), (0, 24, 44)):
        a.circle(cx + dx * s, cy + dy * s, r * s, fill="#ffffff", stroke=None)


def tree(a, x, y, s):
    with a.frame(x, y, 0, s):
        a.rect(-16, -120, 32, 120, 8, fill=c("wood"), stroke=OUTLINE)
        a.blob_circle(0, -190, 100, "green", shade=18)
        a.blob_circle(-60, -140, 60, "green", shade=10, hi=False)
        a.blob_circle(64, -140, 56, "green", shade=10, hi=False)


def bar_frame(a, x, y):
    a.rect(x - 20, y - 20, 840, 120, 60, fill=c("teal", D), stroke=OUTLINE)
    a.rect(x - 20, y - 26, 840, 116, 58, fill=c("teal"), stroke=OUTLINE)
    a.rect(x + 6, y + 6, 788, 62, 31, fill="#ffffff", stroke=OUTLINE)
    a.rect(x + 18, y + 18, 764, 38, 19, fill="#cdd6e2", stroke=None)
    a.rect(x + 18, y + 18, 764, 12, 6, fill="#b7c2d1", stroke=None)


def splash():
    a = Art(W, H, 7)
    a.rect(0, 0, W, H, 0, fill=c("sky"), stroke=None)
    for y in (260, 480, 700, 920):
        a.rect(0, 0, W, y, 0, fill=c("sky", D), stroke=None, opacity=0.12)
    a.circle(880, 640, 120, fill=c("yellow", L), stroke=None)
    a.circle(880, 640, 170, fill=c("yellow", L), stroke=None, opacity=0.35)
    for cx, cy, s in ((200, 640, 1.0), (760, 820, 0.8), (420, 900, 0.6)):
        cloud(a, cx, cy, s)
    # the title plaque: a ribbon banner with a blank board the game writes its name on
    x, y, w, h = SPLASH_LOGO
    for s in (-1, 1):
        ex = x + w / 2 + s * (w / 2 - 10)
        a.poly([(ex, y + 120), (ex + s * 90, y + 120), (ex + s * 50, y + 200), (ex + s * 90, y + 280),
                (ex, y + 280)], fill=c("red", D), stroke=OUTLINE)
    a.rect(x, y + 20, w, h, 70, fill=c("blue", D), stroke=OUTLINE)
    a.rect(x, y, w, h, 70, fill=c("blue"), stroke=OUTLINE)
    a.rect(x + 30, y + 30, w - 60, h - 60, 50, fill="#ffffff", stroke=OUTLINE, sw=6)
    a.line(x + 90, y + 14, x + 520, y + 14, stroke=c("blue", L), sw=12)
    a.blob_circle(x + w / 2, y, 64, "white", shade=6)
    cross(a, x + w / 2, y, 40)
    ui.sparkle_star(a, x + 40, y + h - 10, 36)
    ui.sparkle_star(a, x + w - 30, y + 30, 28)
    # the hospital on a green hill with trees
    a.shaded(smooth([(-200, 1500), (300, 1340), (800, 1360), (1300, 1500), (1300, 2000), (-200, 2000)],
                    per=10), "green", shade=30)
    hospital(a, 540, 1480, 0.95)
    tree(a, 120, 1520, 0.9)
    tree(a, 960, 1540, 1.0)
    a.rect(-10, 1560, W + 20, 380, 0, fill=c("green", D), stroke=OUTLINE)
    a.poly([(440, 1560), (640, 1560), (760, 1940), (320, 1940)], fill=c("cream"), stroke=OUTLINE)
    bar_frame(a, *SPLASH_BAR)
    return a


LOADING_BAR = (140, 1640)  # top left of the 800 x 80 bar frame


def loading_bg():
    a = Art(W, H, 7)
    a.rect(0, 0, W, H, 0, fill=c("mint"), stroke=None)
    cx, cy = 540, 980
    for k in range(18):
        t0, t1 = math.radians(k * 20 - 5), math.radians(k * 20 + 5)
        a.poly([(cx, cy), (cx + 1400 * math.cos(t0), cy + 1400 * math.sin(t0)),
                (cx + 1400 * math.cos(t1), cy + 1400 * math.sin(t1))], fill=c("mint", L), stroke=None)
    a.circle(cx, cy, 420, fill="#ffffff", stroke=None, opacity=0.55)
    a.circle(cx, cy, 330, fill=c("sky", L), stroke=c("sky"), sw=14)
    a.ellipse(540, 1436, 300, 50, fill=c("mint", D), stroke=None)
    # small crosses and pills floating round
    for x, y, r in ((150, 400, 40), (920, 520, 30), (160, 1300, 28), (930, 1260, 44)):
        cross(a, x, y, r, white=False)
    for x, y, deg in ((840, 300, 30), (240, 760, -20), (880, 1500, 60)):
        with a.frame(x, y, deg):
            a.blob_rect(-50, -22, 50, 44, 22, "blue", shade=4, hi=False)
            a.blob_rect(0, -22, 50, 44, 22, "white", shade=4, hi=False)
    bar_frame(a, *LOADING_BAR)
    return a


# --- the doctors ------------------------------------------------------------------------
DOCTORS = [
    # skin, hair colour, hair style, scrubs, extras
    (("#fddcc0", "#f5c6a0", "#e0a27c"), "hair", "short", "blue", ()),
    (("#f0c08f", "#d9a06b", "#b57d4c"), ("#5a4a44", "#3a2a24", "#2a1c18"), "ponytail", "pink", ("glasses",)),
    (("#b07a52", "#8d5a36", "#6a4024"), ("#4a3a34", "#2a1e1a", "#1a1210"), "crop", "teal", ("mirror",)),
]


def doctor(skin, hair, style, scrubs, extras):
    """A friendly doctor standing, full length (600 x 900), waving with the right hand."""
    a = Art(600, 900, 6)
    sk = skin
    hr = PAL[hair] if isinstance(hair, str) else hair
    a.ellipse(300, 870, 190, 22, fill=c("dark"), stroke=None, opacity=0.25)
    # legs and shoes
    for x in (240, 330):
        a.blob_rect(x, 600, 58, 250, 20, scrubs, shade=8, hi=False)
        a.blob_rect(x - 14, 830, 84, 40, 18, "dark", shade=4, hi=False)
    # coat
    coat = [(170, 330), (430, 330), (470, 700), (130, 700)]
    a.shaded(coat, "white", shade=18)
    a.shaded([(262, 330), (338, 330), (300, 440)], scrubs, shade=4, hi=False)
    a.line(300, 440, 300, 700, stroke=c("white", D), sw=6)
    for y in (500, 580, 660):
        a.circle(316, y, 8, fill=c("steel"), stroke=OUTLINE, sw=4)
    a.poly([(262, 330), (230, 340), (290, 470)], fill="#ffffff", stroke=OUTLINE)
    a.poly([(338, 330), (370, 340), (310, 470)], fill="#ffffff", stroke=OUTLINE)
    a.rect(360, 510, 70, 60, 10, fill="#ffffff", stroke=OUTLINE, sw=5)
    a.line(380, 510, 380, 490, stroke=c("blue"), sw=8)
    a.line(400, 510, 400, 494, stroke=c("red"), sw=8)
    # the left arm down holding a clipboard
    a.blob_rect(120, 350, 70, 260, 32, "white", shade=8, hi=False)
    a.blob_circle(152, 620, 30, sk, shade=4, hi=False)
    with a.frame(150, 610, -12):
        a.blob_rect(-60, -70, 100, 130, 10, "wood", hi=False, shade=6)
        a.rect(-48, -54, 76, 100, 4, fill="#ffffff", stroke=OUTLINE, sw=4)
        for y in (-30, -10, 10):
            a.line(-36, y, 18, y, stroke=c("blue"), sw=5)
        a.blob_rect(-26, -80, 36, 20, 6, "gray", hi=False, shade=2)
    a.blob_circle(140, 640, 26, sk, shade=4, hi=False)
    # the right arm up, waving
    with a.frame(430, 360, 28):
        a.blob_rect(-34, -200, 70, 230, 32, "white", shade=8, hi=False)
        a.blob_ellipse(2, -226, 36, 42, sk, shade=6, hi=False)
        for k, dx in enumerate((-20, -6, 8, 22)):
            a.blob_rect(dx - 8, -288 + abs(k - 1.5) * 6, 16, 50, 8, sk, shade=2, hi=False, sw=4)
        a.blob_ellipse(-34, -220, 12, 26, sk, deg=-30, shade=2, hi=False, sw=4)
    # stethoscope round the neck
    a.line_pts(arc_pts(300, 330, 70, 140, 20, 160, 14), stroke=OUTLINE, sw=14)
    a.line_pts(arc_pts(300, 330, 70, 140, 20, 160, 14), stroke=c("dark", L), sw=6)
    a.blob_circle(236, 430, 20, "steel", shade=3, hi=False)
    # neck and head
    a.blob_rect(272, 270, 56, 70, 14, sk, shade=6, hi=False)
    if style == "ponytail":
        a.blob_ellipse(406, 190, 44, 80, hr, deg=30, shade=8, hi=False)
    for s in (-1, 1):
        a.blob_circle(300 + s * 104, 200, 24, sk, shade=4, hi=False)
    a.blob_circle(300, 180, 104, sk, shade=12)
    if style == "short":
        a.shaded(smooth([(196, 170), (206, 102), (260, 74), (330, 72), (390, 100), (404, 170), (370, 130),
                         (300, 118), (230, 132)], per=6), hr, shade=8, hi=False)
    elif style == "ponytail":
        a.shaded(smooth([(194, 190), (204, 110), (270, 70), (350, 72), (404, 120), (406, 190), (380, 140),
                         (320, 112), (250, 120), (214, 150)], per=6), hr, shade=8, hi=False)
    else:
        a.shaded(smooth([(200, 150), (230, 90), (300, 72), (370, 90), (400, 150), (360, 112), (300, 104),
                         (240, 112)], per=6), hr, shade=6, hi=False)
    # face: eyes, brows, smile, cheeks
    for s in (-1, 1):
        a.ellipse(300 + s * 40, 186, 12, 16, fill=OUTLINE, stroke=None)
        a.circle(300 + s * 40 - 4, 180, 4, fill="#ffffff", stroke=None)
        a.line(300 + s * 26, 146, 300 + s * 56, 150, sw=7)
        a.ellipse(300 + s * 66, 222, 20, 12, fill=c("blush"), stroke=None, opacity=0.7)
    a.line_pts(arc_pts(300, 222, 34, 22, 20, 160, 10), sw=7)
    a.line_pts(arc_pts(300, 202, 10, 8, 40, 140, 5), stroke=sk[2], sw=6)
    if "glasses" in extras:
        for s in (-1, 1):
            a.circle(300 + s * 40, 186, 28, fill=None, stroke=OUTLINE, sw=7)
        a.line(288, 184, 312, 184, sw=6)
    if "mirror" in extras:
        a.line_pts(arc_pts(300, 150, 104, 60, 180, 360, 14), stroke=OUTLINE, sw=16)
        a.line_pts(arc_pts(300, 150, 104, 60, 180, 360, 14), stroke=c("steel"), sw=8)
        a.blob_circle(300, 94, 30, "steel", shade=4, hi=False)
        a.circle(300, 94, 16, fill=c("sky", L), stroke=OUTLINE, sw=4)
    return a


def doctor_lids(skin):
    """A doctor's eyes shut, over the doctor picture (600 x 900): lids of the face's skin
    with the lash line. The blinking face shows the open eyes over them."""
    a = Art(600, 900, 6)
    for s in (-1, 1):
        a.ellipse(300 + s * 40, 186, 17, 21, fill=skin[1], stroke=None)
        a.line_pts(arc_pts(300 + s * 40, 186, 13, 7, 20, 160, 8), sw=6)
    return a


def doctor_eyes_open():
    """The doctors' open eyes alone, where every doctor picture has them."""
    a = Art(600, 900, 6)
    for s in (-1, 1):
        a.ellipse(300 + s * 40, 186, 12, 16, fill=OUTLINE, stroke=None)
        a.circle(300 + s * 40 - 4, 180, 4, fill="#ffffff", stroke=None)
    return a


# --- menu buttons -----------------------------------------------------------------------
def icon_back(a, pal="white"):
    a.shaded([(36, -12), (-4, -12), (-4, -34), (-42, 0), (-4, 34), (-4, 12), (36, 12)], pal, shade=4, hi=False)


def build(out_dir):
    pics = {"bg_menu": bg_menu(), "splash": splash(), "loading_bg": loading_bg(), "door_lock": door_lock(),
            "top_bar": top_bar(), "bottom_bar": bottom_bar(), "nav_slot": nav_slot(False),
            "nav_slot_selected": nav_slot(True), "popup": popup(),
            "panel_screen": panel_screen(), "title_plaque": title_plaque(),
            "level_open": level_face("blue"), "level_done": level_face("green"), "level_locked": level_locked(),
            "level_selected": level_selected(), "level_star_on": level_star(True),
            "level_star_off": level_star(False), "level_status_play": status_icon("play"),
            "level_status_done": status_icon("done"), "level_status_locked": status_icon("locked"),
            "btn_play": ui.wide_button("green", ui.icon_play), "btn_back": ui.round_button("blue", icon_back),
            "btn_play_round": ui.round_button("green", ui.icon_play),
            "btn_unlock_coins": ui.wide_button("yellow", ui.icon_coin),
            "btn_unlock_video": ui.wide_button("pink", ui.icon_video)}
    for d, (key, pal) in enumerate(DEPARTMENTS):
        pics[f"room_{key}"] = ROOMS[key]()
        pics[f"dept_{key}"] = dept_icon(key, pal)
        pics[f"door_{key}"] = door(pal, f"0{d}")
    for name, fn in NAV_ICONS.items():
        pics[f"nav_{name}"] = nav_icon(fn)
    for name, fn in POPUP_PICTURES:
        pics[name] = fn()
    for i, look in enumerate(DOCTORS):
        pics[f"doctor_{i}"] = doctor(*look)
    pics["doctor_0_lids"] = doctor_lids(DOCTORS[0][0])
    pics["doctor_eyes_open"] = doctor_eyes_open()
    for name, art in pics.items():
        art.save(f"{out_dir}/{name}.svg", BY)
    return {}
