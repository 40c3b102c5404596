"""The three power-up icons: Ample Ticks (a clock with a plus), C Speed (a clock held by
ice), Deep Pockets (a coin pouch marked x2). Each sits on a round badge of its own colour so
the bar, the toggles and the panels read them apart at a glance."""

import math
import os

from .svgkit import OUTLINE, PAL, Art, ellipse_pts, smooth

BY = os.path.basename(__file__)


def badge(a, pal):
    a.blob_circle(0, 0, 50, pal, shade=6)


def small_clock(a, x, y, r, face="white"):
    a.blob_circle(x, y, r, "blue", shade=4, hi=False)
    a.shaded(ellipse_pts(x, y, r * 0.76, r * 0.76), face, shade=3, hi=False)
    for k in range(4):
        t = math.radians(k * 90)
        a.line(x + r * 0.55 * math.cos(t), y + r * 0.55 * math.sin(t), x + r * 0.68 * math.cos(t),
               y + r * 0.68 * math.sin(t), sw=a.sw * 0.6)
    a.line(x, y, x, y - r * 0.5, sw=a.sw * 1.1)
    a.line(x, y, x + r * 0.38, y + r * 0.2, sw=a.sw * 1.1)
    a.circle(x, y, r * 0.1, fill=PAL["red"][1], stroke=None)


def ample_ticks(a):
    badge(a, "green")
    small_clock(a, -6, 4, 32)
    # the plus: fifteen more seconds
    a.blob_circle(27, -26, 17, "yellow", shade=2, hi=False)
    a.line(27, -35, 27, -17, stroke=OUTLINE, sw=a.sw * 1.6)
    a.line(18, -26, 36, -26, stroke=OUTLINE, sw=a.sw * 1.6)


def c_speed(a):
    badge(a, "sky")
    small_clock(a, 0, 2, 32, face="ice")
    # ice crystals at the clock's rim: time stands still
    for deg in (-40, 200, 80):
        t = math.radians(deg)
        cx, cy = 34 * math.cos(t), 2 + 34 * math.sin(t)
        for k in range(3):
            u = math.radians(k * 60)
            a.line(cx - 10 * math.cos(u), cy - 10 * math.sin(u), cx + 10 * math.cos(u), cy + 10 * math.sin(u),
                   stroke=PAL["blue"][2], sw=a.sw * 0.9)
        a.circle(cx, cy, 2.5, fill="#ffffff", stroke=None)


def deep_pockets(a):
    badge(a, "purple")
    # the pouch, tied at the neck
    body = smooth([(-30, -6), (-34, 18), (-22, 36), (0, 40), (22, 36), (34, 18), (30, -6), (12, -16),
                   (-12, -16)], closed=True)
    a.shaded(body, "wood", shade=5)
    a.shaded([(-14, -16), (-20, -34), (-6, -26), (0, -36), (6, -26), (20, -34), (14, -16)], "wood", shade=2,
             hi=False)
    a.line(-14, -16, 14, -16, stroke=PAL["red"][1], sw=a.sw * 2)
    # coins spilling from the top and the double mark
    a.blob_circle(-26, -30, 11, "yellow", shade=2, hi=False)
    a.blob_circle(28, -28, 9, "yellow", shade=2, hi=False)
    a.rect(-18, 6, 36, 24, 8, fill="#ffffff", stroke=OUTLINE, sw=a.sw * 0.8)
    a.line(-12, 12, -2, 24, sw=a.sw * 0.9)
    a.line(-2, 12, -12, 24, sw=a.sw * 0.9)
    a.line_pts([(2, 13), (6, 10), (11, 12), (10, 17), (2, 24), (12, 24)], sw=a.sw * 0.9)


ICONS = {"powerup_ample_ticks": ample_ticks, "powerup_c_speed": c_speed, "powerup_deep_pockets": deep_pockets}


def build(out_dir):
    for name, fn in ICONS.items():
        a = Art(128, 128, 3.5 / (128 / 112))
        with a.frame(64, 64, 0, 128 / 112):
            fn(a)
        a.save(f"{out_dir}/{name}.svg", BY)
