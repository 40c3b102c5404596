"""Screens and effects: tray, hint hand, buttons, panels, icons, bars, effects, background.

Buttons and panels carry no words: the game lays its labels over them. Wide buttons keep
their left third for an icon and the rest for the label; panels keep a header band for a
title and a pale inner area for their text.
"""

import math
import os
import random

from .svgkit import OUTLINE, PAL, Art, arc_pts, ellipse_pts, rrect_pts, smooth, smooth_corners, star_pts

BY = os.path.basename(__file__)

L, B, D = 0, 1, 2


def c(pal, tone=B):
    return PAL[pal][tone]


# --- icons, drawn in a -50..50 box -------------------------------------------------------
def icon_coin(a):
    a.blob_circle(0, 0, 46, "yellow", shade=8)
    a.circle(0, 0, 32, fill=None, stroke=c("yellow", D), sw=a.sw * 1.1)
    a.shaded(star_pts(0, 2, 20, 9, round_k=0.18), ("#fff3b8", "#ffe27a", "#e0a21a"), shade=2, hi=False,
             sw=a.sw * 0.8)


def icon_star(a, filled=True):
    pal = "yellow" if filled else ("#eef0f4", "#d5dae2", "#b3bac6")
    a.shaded(star_pts(0, 5, 52, 25, round_k=0.16), pal, shade=8, hi=False)
    a.line_pts([(-26, -2), (-12, -4), (-6, -18)], stroke=PAL[pal][L] if isinstance(pal, str) else pal[L], sw=a.sw * 1.3)
    if not filled:
        a.shaded(star_pts(0, 6, 32, 15, round_k=0.16), ("#c4cad4", "#c4cad4", "#b3bac6"), shade=0, hi=False,
                 outline=False)


def icon_clock(a):
    with a.frame(0, 3, 0, 0.92):
        clock_face(a)


def clock_face(a):
    a.blob_rect(-10, -56, 20, 14, 4, "blue", hi=False)
    a.line(30, -36, 38, -44, sw=a.sw * 2.6)
    a.blob_circle(0, 4, 46, "blue", shade=6, hi=False)
    a.shaded(ellipse_pts(0, 4, 35, 35), "white", shade=5, hi=False)
    for k in range(12):
        t = math.radians(k * 30)
        r0 = 27 if k % 3 else 24
        a.line(r0 * math.cos(t), 4 + r0 * math.sin(t), 31 * math.cos(t), 4 + 31 * math.sin(t), sw=a.sw * 0.6)
    a.line(0, 4, 0, -20, sw=a.sw * 1.2)
    a.line(0, 4, 16, 12, sw=a.sw * 1.2)
    a.circle(0, 4, 4, fill=c("red"), stroke=None)


def icon_lock(a):
    a.line_pts(arc_pts(0, -8, 26, 32, 180, 360, 16), stroke=OUTLINE, sw=a.sw * 5)
    a.line_pts(arc_pts(0, -8, 26, 32, 180, 360, 16), stroke=c("steel"), sw=a.sw * 2.6)
    a.blob_rect(-42, -10, 84, 62, 12, "orange")
    a.circle(0, 14, 9, fill=OUTLINE, stroke=None)
    a.poly([(-5, 16), (5, 16), (7, 36), (-7, 36)], fill=OUTLINE, stroke=None)


def icon_video(a):
    a.blob_rect(-48, -30, 70, 60, 12, "pink")
    a.shaded([(22, -6), (48, -24), (48, 24), (22, 6)], "pink", shade=3, hi=False)
    a.poly([(-22, -16), (6, 0), (-22, 16)], fill="#ffffff", stroke=OUTLINE, sw=a.sw * 0.8)


def icon_gift(a):
    for s in (-1, 1):
        a.shaded(ellipse_pts(s * 16, -36, 18, 11, s * 25), "yellow", shade=3, hi=False)
    a.blob_rect(-40, -2, 80, 48, 6, "red")
    a.blob_rect(-47, -26, 94, 26, 6, "red")
    a.rect(-9, -26, 18, 72, 0, fill=c("yellow"), stroke=OUTLINE, sw=a.sw * 0.8)
    a.circle(0, -30, 8, fill=c("yellow"), stroke=OUTLINE, sw=a.sw * 0.8)


def icon_settings(a):
    pts = []
    n = 8
    for i in range(n * 4):
        t = 2 * math.pi * i / (n * 4)
        r = 46 if (i % 4) in (1, 2) else 34
        pts.append((r * math.cos(t + math.pi / (4 * n)), r * math.sin(t + math.pi / (4 * n))))
    a.shaded(pts, "gray", shade=7, hi=False)
    a.shaded(ellipse_pts(0, 0, 16, 16), "mint", shade=0, hi=False)


def icon_play(a, pal="white"):
    a.shaded([(-22, -34), (38, 0), (-22, 34)], pal, shade=4, hi=False)


def icon_pause(a, pal="white"):
    for x in (-26, 8):
        a.blob_rect(x, -34, 18, 68, 6, pal, shade=3, hi=False)


def icon_restart(a, pal="white"):
    a0, a1, r = -40, 225, 30
    arc = arc_pts(0, 0, r, r, a0, a1, 28)
    a.line_pts(arc, stroke=OUTLINE, sw=a.sw * 5.2, cap="butt")
    a.line_pts(arc, stroke=c(pal), sw=a.sw * 2.6, cap="butt")
    t = math.radians(a1)
    px, py = r * math.cos(t), r * math.sin(t)
    dx, dy = -math.sin(t), math.cos(t)  # direction of travel at the end
    nx, ny = math.cos(t), math.sin(t)
    head = [(px + dx * 20, py + dy * 20), (px + nx * 18 - dx * 2, py + ny * 18 - dy * 2),
            (px - nx * 18 - dx * 2, py - ny * 18 - dy * 2)]
    a.shaded(head, pal, shade=0, hi=False)


def icon_home(a, pal="white"):
    a.shaded([(0, -42), (46, 0), (34, 0), (34, 38), (-34, 38), (-34, 0), (-46, 0)], pal, shade=4, hi=False)
    a.blob_rect(-10, 10, 20, 28, 4, "blue", hi=False, shade=2)


def icon_next(a, pal="white"):
    a.shaded([(-36, -12), (4, -12), (4, -34), (42, 0), (4, 34), (4, 12), (-36, 12)], pal, shade=4, hi=False)


def icon_info(a):
    a.blob_circle(0, 0, 44, "white", hi=False)
    a.blob_rect(-7, -10, 14, 38, 5, "blue", hi=False, shade=0)
    a.circle(0, -26, 9, fill=c("blue"), stroke=OUTLINE, sw=a.sw * 0.7)


def icon_clipboard(a):
    a.blob_rect(-36, -40, 72, 88, 10, "wood", hi=False)
    a.blob_rect(-28, -30, 56, 70, 4, "white", hi=False, shade=0)
    a.blob_rect(-16, -48, 32, 18, 6, "gray", hi=False)
    for y in (-14, 2, 18):
        a.line(-18, y, 18, y, stroke=c("blue"), sw=a.sw * 1.2)
    a.shaded([(10, 22), (18, 30), (32, 12), (28, 8), (18, 22), (14, 18)], "green", shade=0, hi=False,
             sw=a.sw * 0.6)


def icon_heart_broken(a):
    heart = []
    for i in range(60):
        t = 2 * math.pi * i / 60
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        heart.append((x * 2.8, y * 2.8 + 4))
    a.shaded(heart, "red", shade=7)
    a.line_pts([(0, -28), (-8, -10), (6, 4), (-6, 20), (0, 44)], stroke=OUTLINE, sw=a.sw * 1.2)


def icon_trophy(a):
    for arc in (arc_pts(-30, -18, 16, 18, 90, 270, 10), arc_pts(30, -18, 16, 18, -90, 90, 10)):
        a.line_pts(arc, stroke=OUTLINE, sw=a.sw * 3.2)
        a.line_pts(arc, stroke=c("yellow"), sw=a.sw * 1.4)
    a.shaded([(-34, -44), (34, -44), (30, -4), (12, 14), (-12, 14), (-30, -4)], "yellow", shade=6)
    a.blob_rect(-8, 12, 16, 18, 2, "yellow", hi=False, shade=2)
    a.blob_rect(-28, 28, 56, 18, 5, "orange", hi=False)
    a.shaded(star_pts(0, -20, 14, 6, round_k=0.2), ("#fff3b8", "#ffe27a", "#e0a21a"), shade=0, hi=False,
             sw=a.sw * 0.7)


def icon_check(a, pal="white"):
    a.shaded([(-40, 0), (-26, -14), (-10, 2), (28, -36), (42, -22), (-10, 30)], pal, shade=3, hi=False)


def place(a, cx, cy, size, fn, *args):
    with a.frame(cx, cy, 0, size / 100):
        fn(a, *args)


# --- buttons ---------------------------------------------------------------------------
def round_button(pal, icon):
    a = Art(200, 200, 6)
    a.circle(100, 108, 88, fill=c(pal, D), stroke=OUTLINE)
    a.blob_circle(100, 96, 86, pal, shade=0, hi=False)
    a.circle(100, 96, 86, fill=None, stroke=OUTLINE)
    a.line_pts(arc_pts(100, 96, 70, 70, 195, 255, 10), stroke=c(pal, L), sw=12)
    place(a, 100, 96, 104, icon)
    return a


def wide_button(pal, icon=None, *args):
    a = Art(480, 180, 6)
    a.rect(8, 22, 464, 150, 62, fill=c(pal, D), stroke=OUTLINE)
    a.rect(8, 8, 464, 148, 62, fill=c(pal), stroke=OUTLINE)
    a.line(60, 30, 300, 30, stroke=c(pal, L), sw=12)
    a.line(330, 30, 350, 30, stroke=c(pal, L), sw=12)
    if icon:
        with a.frame(0, 0):
            a.circle(92, 82, 60, fill=c(pal, L), stroke=None, opacity=0.6)
        place(a, 92, 82, 108, icon, *args)
    return a


# --- panels ----------------------------------------------------------------------------
def panel(head_pal, medal_pal, icon, w=900, h=1200):
    a = Art(w, h, 7)
    top = 90
    a.rect(14, top + 18, w - 28, h - top - 30, 64, fill=c("mint", D), stroke=OUTLINE)
    a.rect(14, top, w - 28, h - top - 30, 64, fill="#ffffff", stroke=OUTLINE)
    # header band for the title
    a.rect(38, top + 24, w - 76, 170, 46, fill=c(head_pal, D), stroke=OUTLINE)
    a.rect(38, top + 24, w - 76, 156, 46, fill=c(head_pal), stroke=OUTLINE)
    a.line(90, top + 52, w * 0.55, top + 52, stroke=c(head_pal, L), sw=12)
    # pale area for the text
    a.rect(60, top + 230, w - 120, h - top - 360, 40, fill=c("mint"), stroke=c("mint", D), sw=5)
    # medallion over the top edge
    a.circle(w / 2, 104, 90, fill=c(medal_pal, D), stroke=OUTLINE)
    a.blob_circle(w / 2, 96, 86, medal_pal, shade=0, hi=False)
    a.circle(w / 2, 96, 86, fill=None, stroke=OUTLINE)
    a.line_pts(arc_pts(w / 2, 96, 70, 70, 195, 255, 10), stroke=c(medal_pal, L), sw=11)
    place(a, w / 2, 96, 118, icon)
    # screws in the corners, so it reads as a clinic board
    for x in (70, w - 70):
        a.circle(x, h - 86, 10, fill=c("mint", D), stroke=OUTLINE, sw=4)
    return a


STAR_SOCKETS = ((-190, 190, 120), (0, 130, 170), (190, 190, 120))


def star_row(earned):
    """Three stars in a row, `earned` of them filled: one picture per star count."""
    a = Art(600, 260, 4)
    for i, (x, y, s) in enumerate(((95, 150, 140), (300, 122, 200), (505, 150, 140))):
        place(a, x, y, s, icon_star, i < earned)
    return a


def panel_reward():
    w, h = 1000, 1400
    a = Art(w, h, 7)
    # rays behind the card
    cx, cy = w / 2, 300
    for k in range(16):
        t0 = math.radians(k * 22.5 - 5)
        t1 = math.radians(k * 22.5 + 5)
        a.poly([(cx, cy), (cx + 290 * math.cos(t0), cy + 290 * math.sin(t0)),
                (cx + 290 * math.cos(t1), cy + 290 * math.sin(t1))], fill=c("yellow", L), stroke=None,
               opacity=0.45)
    a.circle(cx, cy, 200, fill=c("yellow", L), stroke=None, opacity=0.3)
    a.rect(40, 318, w - 80, h - 350, 64, fill=c("mint", D), stroke=OUTLINE)
    a.rect(40, 300, w - 80, h - 350, 64, fill="#ffffff", stroke=OUTLINE)
    # ribbon banner across the top of the card for the title
    for s in (-1, 1):
        x = cx + s * 400
        a.poly([(x, 300), (x + s * 80, 300), (x + s * 50, 350), (x + s * 80, 400), (x, 400)],
               fill=c("red", D), stroke=OUTLINE)
    a.rect(cx - 400, 270, 800, 150, 30, fill=c("red"), stroke=OUTLINE)
    a.line(cx - 380, 296, cx + 120, 296, stroke=c("red", L), sw=12)
    # three empty star sockets above the ribbon; the star reveal lays the earned ones over them
    for dx, dy, s in STAR_SOCKETS:
        place(a, cx + dx, dy, s, icon_star, False)
    # reward rows: coin icon on the left, amount label on the right
    for i in range(3):
        y = 480 + i * 170
        a.rect(100, y, w - 200, 140, 40, fill=c("mint"), stroke=c("mint", D), sw=5)
        place(a, 180, y + 70, 96, icon_coin)
    a.rect(100, 1000, w - 200, 160, 44, fill=c("yellow", L), stroke=OUTLINE, sw=6)
    place(a, 190, 1080, 120, icon_coin)
    return a


# --- bars ------------------------------------------------------------------------------
def progress_bg():
    a = Art(800, 80, 5)
    a.rect(6, 12, 788, 62, 31, fill=c("mint", D), stroke=OUTLINE)
    a.rect(6, 6, 788, 62, 31, fill="#ffffff", stroke=OUTLINE)
    a.rect(18, 18, 764, 38, 19, fill="#cdd6e2", stroke=None)
    a.rect(18, 18, 764, 12, 6, fill="#b7c2d1", stroke=None)
    return a


def progress_fill():
    a = Art(800, 80, 5)
    a.rect(18, 18, 764, 38, 19, fill=c("teal"), stroke=None)
    a.rect(18, 40, 764, 16, 8, fill=c("teal", D), stroke=None)
    a.line(36, 27, 764, 27, stroke=c("teal", L), sw=6)
    return a


def notice_bar():
    a = Art(1000, 160, 6)
    a.rect(8, 20, 984, 132, 66, fill=c("yellow", D), stroke=OUTLINE)
    a.rect(8, 8, 984, 132, 66, fill=c("yellow"), stroke=OUTLINE)
    a.line(150, 30, 700, 30, stroke=c("yellow", L), sw=10)
    place(a, 82, 74, 100, icon_info)
    return a


def tray():
    a = Art(1000, 240, 6)
    a.rect(8, 26, 984, 206, 64, fill=c("teal", D), stroke=OUTLINE)
    a.rect(8, 8, 984, 206, 64, fill=c("teal"), stroke=OUTLINE)
    a.rect(34, 32, 932, 158, 46, fill=c("mint", L), stroke=c("teal", D), sw=5)
    a.rect(34, 32, 932, 22, 11, fill=c("mint", D), stroke=None)
    a.line(70, 18, 500, 18, stroke=c("teal", L), sw=8)
    return a


def tray_slot():
    a = Art(200, 200, 5)
    a.rect(8, 14, 184, 180, 36, fill=c("mint", D), stroke=OUTLINE)
    a.rect(8, 8, 184, 176, 36, fill="#ffffff", stroke=OUTLINE)
    a.rect(20, 20, 160, 16, 8, fill=c("mint"), stroke=None)
    return a


# --- hint hand -------------------------------------------------------------------------
def hint_hand():
    """A gloved hand pointing to the top left; its fingertip is the "tip" mark."""
    a = Art(256, 256, 5)
    with a.frame(140, 134, -28, 0.88):
        a.blob_rect(-52, 76, 104, 40, 10, "blue")
        a.line(-40, 92, 40, 92, stroke=c("blue", L), sw=5)
        a.blob_rect(-46, -6, 92, 90, 36, "white", shade=8, hi=False)
        for i, x in enumerate((-2, 20, 40)):
            a.blob_rect(x - 12, -12 + i * 7, 26, 40, 13, "white", shade=4, hi=False)
        a.blob_rect(-36, -104, 38, 112, 19, "white", shade=5)
        a.line_pts(arc_pts(-17, -58, 11, 6, 20, 160, 6), stroke=c("white", D), sw=4)
        a.blob_ellipse(-48, 36, 17, 32, "white", deg=-25, shade=4, hi=False)
        a.mark("tip", -17, -104)
    return a


# --- effects ---------------------------------------------------------------------------
def glow():
    a = Art(512, 512, 5)
    cx = cy = 256
    for k in range(12):
        t0 = math.radians(k * 30 - 6)
        t1 = math.radians(k * 30 + 6)
        a.poly([(cx, cy), (cx + 250 * math.cos(t0), cy + 250 * math.sin(t0)),
                (cx + 250 * math.cos(t1), cy + 250 * math.sin(t1))], fill="#fff6c8", stroke=None, opacity=0.5)
    for r, op in ((200, 0.18), (160, 0.22), (120, 0.28), (84, 0.4), (50, 0.6)):
        a.circle(cx, cy, r, fill="#fff3b0", stroke=None, opacity=op)
    a.circle(cx, cy, 26, fill="#ffffff", stroke=None, opacity=0.9)
    return a


def sparkle_star(a, cx, cy, r, pal="yellow", outline=True):
    pts = []
    for i in range(8):
        t = math.radians(-90 + i * 45)
        rr = r if i % 2 == 0 else r * 0.3
        pts.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
    pts = smooth_pts(pts)
    if outline:
        a.shaded(pts, pal, shade=r * 0.12, hi=False, sw=max(2.5, r * 0.06))
    else:
        a.poly(pts, fill=c(pal, L), stroke=None)


def smooth_pts(pts):
    return smooth_corners(pts, 0.12, 3)


def sparkle():
    a = Art(256, 256, 5)
    sparkle_star(a, 120, 132, 92)
    sparkle_star(a, 206, 60, 34)
    sparkle_star(a, 46, 216, 24, "sky")
    a.circle(212, 196, 10, fill=c("yellow", L), stroke=OUTLINE, sw=3)
    return a


CONFETTI = ["pink", "yellow", "blue", "green", "purple", "teal"]


def confetti(i):
    a = Art(48, 48, 3)
    pal = CONFETTI[i]
    if i == 0:
        with a.frame(24, 24, 20):
            a.shaded(rrect_pts(-9, -16, 18, 32, 3), pal, shade=3, hi=False)
    elif i == 1:
        a.blob_circle(24, 24, 15, pal, shade=3, hi=False)
    elif i == 2:
        a.shaded([(24, 6), (42, 38), (6, 38)], pal, shade=3, hi=False)
    elif i == 3:
        wave = [(9 + k * 1.9, 24 + 9 * math.sin(k * 0.55)) for k in range(17)]
        a.line_pts(wave, stroke=OUTLINE, sw=11)
        a.line_pts(wave, stroke=c(pal), sw=5.5)
    elif i == 4:
        a.shaded(star_pts(24, 26, 20, 9, round_k=0.15), pal, shade=3, hi=False)
    else:
        with a.frame(24, 24, -30):
            a.shaded(rrect_pts(-18, -7, 36, 14, 3), pal, shade=3, hi=False)
    return a


def particle_sparkle():
    a = Art(64, 64, 3)
    sparkle_star(a, 32, 32, 28, "yellow")
    return a


def particle_bubble():
    a = Art(64, 64, 3)
    a.circle(32, 32, 26, fill=c("sky", L), stroke=OUTLINE, sw=3, opacity=0.9)
    a.circle(32, 32, 26, fill=None, stroke=c("sky", D), sw=4)
    a.line_pts(arc_pts(32, 32, 17, 17, 200, 260, 8), stroke="#ffffff", sw=5)
    a.circle(42, 42, 3, fill="#ffffff", stroke=None)
    return a


def target_ring():
    """A drop-here ring (200): twelve light dashes round a dot, for drag targets. A dark band
    runs under the dashes so the ring stands out on pale, grey and red skin alike."""
    a = Art(200, 200, 5)
    a.circle(100, 100, 78, fill=None, stroke=OUTLINE, sw=6)
    for k in range(12):
        arc = arc_pts(100, 100, 78, 78, k * 30, k * 30 + 18, 6)
        a.line_pts(arc, stroke=OUTLINE, sw=20)
        a.line_pts(arc, stroke=c("teal", L), sw=10)
    a.circle(100, 100, 14, fill=c("teal"), stroke=OUTLINE, sw=6)
    return a


def particle_drop():
    """A clear water drop: pale body, blue rim, a bright glint; reads on skin and on mud."""
    a = Art(64, 64, 3)
    pts = []
    for i in range(40):
        t = 2 * math.pi * i / 40
        s = math.sin(t / 2)
        pts.append((32 + 20 * math.sin(t) * s ** 1.1, 35 - 25 * math.cos(t)))
    a.shaded(pts, ("#ffffff", c("sky", L), c("blue")), shade=5, hi=False)
    a.line_pts(arc_pts(32, 40, 12, 13, 150, 215, 8), stroke="#ffffff", sw=4)
    a.circle(38, 46, 2.5, fill="#ffffff", stroke=None)
    return a


def teardrop(a, x, y, r, deg, pal):
    """A drop of radius r at (x, y), its point turned `deg` from straight up."""
    pts = []
    for i in range(24):
        t = 2 * math.pi * i / 24
        s = math.sin(t / 2)
        pts.append((r * math.sin(t) * s, -r * 1.3 * math.cos(t) + r * 0.2))
    with a.frame(x, y, deg):
        a.poly(pts, fill=pal[0], stroke=pal[1], sw=a.sw)


def particle_splash():
    """Water landing: a crown thrown up from a flat puddle and drops flying out of it."""
    a = Art(64, 64, 2.5)
    blue = (c("sky", L), c("blue"))
    a.ellipse(32, 52, 26, 7, fill=c("sky", L), stroke=c("blue"), sw=2.5)
    crown = [(14, 52), (12, 38), (19, 45), (22, 32), (28, 43), (32, 30), (36, 43), (42, 32), (45, 45), (52, 38),
             (50, 52)]
    a.poly(crown, fill=c("sky", L), stroke=c("blue"), sw=2.5)
    a.line(20, 50, 44, 50, stroke="#ffffff", sw=3)
    for x, y, r, deg in ((7, 26, 4, -50), (21, 14, 3.6, -20), (43, 14, 3.6, 20), (57, 26, 4, 50)):
        teardrop(a, x, y, r, deg, blue)
    return a


def particle_mist():
    """A soft puff of fine spray: overlapping pale dots, no outline, thinner at the edge."""
    a = Art(64, 64, 2)
    rnd = random.Random(7)
    a.circle(32, 32, 27, fill=c("sky"), stroke=None, opacity=0.25)
    a.circle(32, 32, 18, fill=c("sky", L), stroke=None, opacity=0.45)
    for _ in range(34):
        ang = rnd.uniform(0, 2 * math.pi)
        d = 26 * math.sqrt(rnd.uniform(0, 1))
        r = rnd.uniform(1.6, 3.6) * (1.2 - d / 40)
        col = c("sky", D) if rnd.random() < 0.5 else "#ffffff"
        a.circle(32 + d * math.cos(ang), 32 + d * math.sin(ang), r, fill=col, stroke=None,
                 opacity=round(0.9 - d / 40, 2))
    return a


def arrow_stroke():
    """Which way to rub: an arrow pointing up (the game turns it to the working way)."""
    a = Art(256, 256, 6)
    head = [(0, -120), (60, -44), (-60, -44)]
    with a.frame(128, 128):
        a.rect(-18, -56, 36, 160, 16, fill=c("yellow"), stroke=OUTLINE, sw=6)
        a.rect(4, -50, 14, 150, 7, fill=c("yellow", D), stroke=None)
        a.line(-6, -40, -6, 86, stroke=c("yellow", L), sw=6)
        a.shaded(head, "yellow", shade=6, hi=False)
    return a


def face_frame():
    """The patient's portrait card (700 x 820): a framed window the head picture sits in,
    drawn behind it (window at 50,50, 600 x 600, the head's own canvas), and a heart monitor
    strip under it."""
    a = Art(700, 820, 6)
    a.rect(8, 18, 684, 794, 48, fill=c("blue", D), stroke=OUTLINE)
    a.rect(8, 8, 684, 794, 48, fill=c("blue"), stroke=OUTLINE)
    a.line(70, 22, 420, 22, stroke=c("blue", L), sw=10)
    # the window: a clinic-wall backdrop with a soft light behind the head
    a.rect(44, 44, 612, 612, 18, fill=c("blue", D), stroke=OUTLINE)
    a.rect(50, 50, 600, 600, 12, fill=c("sky", L), stroke=None)
    for x in range(90, 650, 80):
        a.rect(x, 50, 40, 600, 0, fill=c("sky"), stroke=None, opacity=0.45)
    a.circle(350, 330, 230, fill="#ffffff", stroke=None, opacity=0.35)
    a.rect(50, 50, 600, 600, 12, fill=None, stroke=OUTLINE, sw=6)
    # heart monitor strip: the patient is alive and watched
    a.rect(96, 684, 508, 100, 26, fill=c("blue", D), stroke=OUTLINE)
    a.rect(96, 678, 508, 98, 26, fill="#24344a", stroke=OUTLINE)
    beat = [(120, 728), (230, 728), (252, 704), (272, 752), (298, 690), (322, 760),
            (344, 728), (470, 728), (488, 712), (506, 742), (522, 728), (580, 728)]
    a.line_pts(beat, stroke=c("green", L), sw=8)
    for x in (64, 636):
        a.circle(x, 730, 12, fill=c("steel"), stroke=OUTLINE, sw=4)
    return a


# --- background ------------------------------------------------------------------------
def bg_clinic():
    W, H = 1080, 1920
    a = Art(W, H, 7)
    a.rect(0, 0, W, H, 0, fill=c("mint"), stroke=None)
    # soft wall stripes
    for x in range(0, W, 120):
        a.rect(x, 0, 60, 1400, 0, fill=c("mint", L), stroke=None)
    # wainscot and floor
    a.rect(-10, 1330, W + 20, 40, 0, fill=c("teal", L), stroke=OUTLINE)
    a.rect(-10, 1370, W + 20, 240, 0, fill=c("mint", D), stroke=OUTLINE)
    for x in range(60, W, 180):
        a.rect(x, 1400, 120, 170, 16, fill=None, stroke=c("teal", L), sw=6)
    a.rect(-10, 1610, W + 20, 320, 0, fill="#d9e6f2", stroke=OUTLINE)
    for x in range(0, W + 200, 200):
        a.line(x, 1610, x - 160, 1930, stroke="#c6d6e6", sw=6)
    # window with sky, clouds and curtains
    wx, wy, ww, wh = 560, 200, 420, 520
    a.rect(wx - 20, wy - 20, ww + 40, wh + 40, 30, fill="#ffffff", stroke=OUTLINE)
    a.rect(wx, wy, ww, wh, 16, fill=c("sky"), stroke=OUTLINE, sw=5)
    for cx, cy, s in ((wx + 120, wy + 140, 1.0), (wx + 300, wy + 300, 0.8)):
        for dx, dy, r in ((-40, 10, 34), (0, -8, 46), (44, 10, 32), (0, 20, 30)):
            a.circle(cx + dx * s, cy + dy * s, r * s, fill="#ffffff", stroke=None)
    a.circle(wx + 330, wy + 110, 40, fill=c("yellow", L), stroke=None)
    a.line(wx + ww / 2, wy, wx + ww / 2, wy + wh, stroke="#ffffff", sw=16)
    a.line(wx, wy + wh / 2, wx + ww, wy + wh / 2, stroke="#ffffff", sw=16)
    a.rect(wx, wy, ww, wh, 16, fill=None, stroke=OUTLINE, sw=5)
    a.rect(wx - 40, wy + wh + 10, ww + 80, 34, 12, fill="#ffffff", stroke=OUTLINE)
    for s, x in ((1, wx - 60), (-1, wx + ww + 60)):
        pts = [(x, wy - 40), (x + s * 110, wy - 40), (x + s * 70, wy + 300), (x + s * 30, wy + 560), (x, wy + 580)]
        a.blob_smooth(pts, "pink", shade=14, hi=False)
    a.rect(wx - 90, wy - 60, ww + 180, 26, 12, fill=c("gray"), stroke=OUTLINE, sw=5)
    # plant in a pot
    px, py = 160, 1520
    for deg, l in ((-40, 240), (-15, 300), (10, 280), (35, 230), (-60, 180), (58, 180)):
        with a.frame(px, py - 120, deg):
            a.blob_ellipse(0, -l / 2, 40, l / 2, "green", shade=10, hi=False)
            a.line(0, -20, 0, -l + 30, stroke=c("green", D), sw=5)
    a.shaded([(px - 110, py - 130), (px + 110, py - 130), (px + 84, py + 60), (px - 84, py + 60)], "orange", shade=16)
    a.rect(px - 124, py - 154, 248, 42, 14, fill=c("orange", L), stroke=OUTLINE)
    # wall clock without numbers
    a.blob_circle(820, 900, 90, "white", shade=12)
    a.circle(820, 900, 90, fill=None, stroke=c("teal"), sw=12)
    a.circle(820, 900, 90, fill=None, stroke=OUTLINE)
    a.line(820, 900, 820, 840, sw=9)
    a.line(820, 900, 862, 920, sw=9)
    a.circle(820, 900, 8, fill=c("red"), stroke=None)
    return a


def build(out_dir):
    pics = {
        "tray": tray(),
        "tray_slot": tray_slot(),
        "hint_hand": hint_hand(),
        "btn_pause": round_button("blue", icon_pause),
        "btn_resume": round_button("green", icon_play),
        "btn_restart": round_button("orange", icon_restart),
        "btn_home": round_button("purple", icon_home),
        "btn_next": round_button("green", icon_next),
        "btn_settings": round_button("teal", lambda a: icon_settings(a)),
        "btn_start": wide_button("green", icon_play),
        "btn_claim": wide_button("yellow", icon_coin),
        "btn_double": wide_button("purple", icon_video),
        "btn_skip": wide_button("orange", icon_video),
        "btn_okay": wide_button("blue", icon_check),
        "btn_blank": wide_button("teal"),
        "panel_description": panel("blue", "blue", icon_clipboard),
        "panel_pause": panel("teal", "teal", icon_pause),
        "panel_fail": panel("red", "red", icon_heart_broken),
        "panel_complete": panel("green", "yellow", icon_trophy),
        "panel_reward": panel_reward(),
        "icon_coin": None,
        "icon_star_filled": None,
        "icon_star_empty": None,
        "icon_clock": None,
        "icon_lock": None,
        "icon_video": None,
        "icon_gift": None,
        "icon_settings": None,
        "progress_bg": progress_bg(),
        "progress_fill": progress_fill(),
        "notice_bar": notice_bar(),
        "glow": glow(),
        "sparkle": sparkle(),
        "particle_sparkle": particle_sparkle(),
        "particle_bubble": particle_bubble(),
        "target_ring": target_ring(),
        "particle_drop": particle_drop(),
        "particle_splash": particle_splash(),
        "particle_mist": particle_mist(),
        "arrow_stroke": arrow_stroke(),
        "face_frame": face_frame(),
        "bg_clinic": bg_clinic(),
    }
    icons = {
        "icon_coin": (128, icon_coin),
        "icon_star_filled": (256, lambda a: icon_star(a, True)),
        "icon_star_empty": (256, lambda a: icon_star(a, False)),
        "icon_clock": (128, icon_clock),
        "icon_lock": (128, icon_lock),
        "icon_video": (128, icon_video),
        "icon_gift": (128, icon_gift),
        "icon_settings": (128, icon_settings),
    }
    for name, (size, fn) in icons.items():
        # about 3.5 px of outline at 128 px and 6 px at 256 px
        a = Art(size, size, (3.5 if size <= 128 else 6) / (size / 112))
        with a.frame(size / 2, size / 2, 0, size / 112):
            fn(a)
        pics[name] = a
    for n in range(4):
        pics[f"stars_{n}"] = star_row(n)
    for i in range(len(CONFETTI)):
        pics[f"confetti_{i + 1}"] = confetti(i)
    hand_tip = pics["hint_hand"].marks["tip"]
    for name, art in pics.items():
        art.save(f"{out_dir}/{name}.svg", BY)
    return {"hint_hand tip": hand_tip}
