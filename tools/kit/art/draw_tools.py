"""The surgery tools: 256 x 256 pictures, and 128 x 128 tray icons drawn from the same
shapes with a bolder outline so they still read at thumb size.

Long tools are drawn upright in a local frame (tip up) and turned 45 degrees so the
working end points to the top left, the way a right hand holds them over the patient.
Each drawing marks its working point ("tip") so levels can place the tool's hit collider.
"""

import math
import os

from .svgkit import OUTLINE, PAL, Art, arc_pts, ellipse_pts, rrect_pts, smooth, star_pts

BY = os.path.basename(__file__)

L, B, D = 0, 1, 2  # indices into a palette triple


def c(pal, tone=B):
    return PAL[pal][tone]


def cotton_swab(a):
    with a.frame(128, 128, -45):
        a.blob_rect(-6, -112, 12, 224, 6, "sky", hi=False)
        for y in (-104, 104):
            a.blob_ellipse(0, y, 19, 30, "white")
            a.line_pts(arc_pts(0, y, 11, 20, 200, 250, 6), stroke=c("white", L), sw=a.sw * 1.4)
        a.mark("tip", 0, -134)


def cotton_ball(a):
    pts = []
    n = 96
    for i in range(n):
        t = 2 * math.pi * i / n
        r = 82 + 9 * math.cos(7 * t) + 3 * math.sin(3 * t)
        pts.append((128 + r * math.cos(t), 134 + 0.88 * r * math.sin(t)))
    a.shaded(pts, "white", shade=16)
    for x, y, r in ((100, 118, 16), (150, 104, 12), (140, 160, 18)):
        a.line_pts(arc_pts(x, y, r, r * 0.8, 200, 300, 8), stroke=c("white", D), sw=a.sw * 0.8)
    a.mark("tip", 128, 134)


def spray_bottle(a):
    # body with an antiseptic-orange liquid and a white label
    a.blob_rect(72, 96, 112, 144, 26, "orange")
    a.blob_rect(88, 136, 80, 70, 12, "white", hi=False)
    a.rect(119, 148, 18, 46, 4, fill=c("red"), stroke=None)
    a.rect(105, 162, 46, 18, 4, fill=c("red"), stroke=None)
    # neck, sprayer head, nozzle and trigger
    a.blob_rect(106, 78, 44, 24, 6, "teal", hi=False)
    a.blob_smooth([(92, 40), (150, 28), (172, 44), (168, 76), (96, 82), (84, 62)], "teal")
    a.blob_rect(44, 42, 50, 22, 6, "teal", hi=False)
    a.rect(34, 46, 14, 14, 3, fill=c("dark"))
    a.blob_smooth([(104, 82), (126, 84), (122, 128), (108, 124)], "blue", hi=False)
    for i, r in enumerate((5, 8, 11)):
        a.circle(22 - i * 6, 53 + (i - 1) * 12, r * 0.5, fill=c("orange", L), stroke=None)
    a.mark("tip", 34, 53)


def tweezers(a):
    with a.frame(128, 132, -45):
        for s in (-1, 1):
            arm = [(0, 118), (s * 16, 108), (s * 22, 20), (s * 10, -112), (s * 3, -124), (s * 2, -100), (s * 8, 20),
                   (s * 4, 100)]
            if s > 0:
                arm = arm[::-1]
            a.shaded(arm, "steel", shade=4, hi=False)
            for y in (0, 14, 28, 42) if a.detail else ():
                a.line(s * 10, y, s * 19, y + 2, stroke=c("steel", D), sw=a.sw * 0.7)
        a.blob_ellipse(0, 112, 14, 10, "steel", hi=False)
        a.mark("tip", 0, -124)


def forceps(a):
    """Locking forceps: long straight jaws closed to a fine nose, a square box lock, two
    nearly parallel shanks with a toothed ratchet between them, and small steel rings."""
    with a.frame(122, 122, -45, 0.92):
        # the closed jaws, serrated inside
        a.shaded([(-2, -128), (2, -128), (10, -40), (11, -26), (-11, -26), (-10, -40)], "steel", shade=3, hi=False)
        a.line(0, -122, 0, -30, stroke=c("steel", D), sw=a.sw * 0.7)
        if a.detail:
            for y in range(-112, -36, 10):
                a.line(-5, y, 5, y + 2, stroke=c("steel", D), sw=a.sw * 0.5)
        for s in (-1, 1):
            shank = [(s * 2, -16), (s * 13, -16), (s * 28, 76), (s * 14, 78)]
            a.shaded(shank if s < 0 else shank[::-1], "steel", shade=3, hi=False)
            # ratchet teeth on the inner side of each shank
            teeth = [(s * (13 + 1.2 * k), 52 + 6 * k) for k in range(4)]
            pts = [teeth[0]]
            for k, (x, y) in enumerate(teeth):
                pts += [(x - s * 7, y + 3), (x, y + 6)]
            a.poly(pts, fill=c("gray"), stroke=OUTLINE, sw=a.sw * 0.6)
            a.shaded(ellipse_pts(s * 24, 98, 17, 20), "steel", shade=4, hi=False)
            a.shaded(ellipse_pts(s * 24, 98, 8, 11), "mint", shade=0, hi=False)
        # the box lock where the halves cross
        a.blob_rect(-13, -30, 26, 22, 3, "gray", hi=False, shade=2)
        a.line(-13, -19, 13, -19, stroke=c("gray", D), sw=a.sw * 0.7)
        a.mark("tip", 0, -128)


def scissors(a):
    """Scissors: two broad blades opened into a V, crossing at a slotted pivot screw, and
    big blue finger rings of unequal size."""
    with a.frame(126, 130, -45):
        for s in (-1, 1):
            with a.frame(0, -4, s * 7):
                blade = [(s * 1, -118), (s * 7, -108), (s * 15, -60), (s * 15, -8), (-s * 4, 10), (-s * 6, -6)]
                a.shaded(blade if s < 0 else blade[::-1], "steel", shade=5, hi=False)
                a.line(s * 8, -96, s * 12, -24, stroke=c("steel", L), sw=a.sw)
        for s in (-1, 1):
            shank = [(-s * 4, 6), (s * 6, 4), (s * 30, 50), (s * 18, 58)]
            a.shaded(shank, "steel", shade=3, hi=False)
            rx, ry = (27, 33) if s < 0 else (31, 40)
            a.shaded(ellipse_pts(s * 38, 86, rx, ry, s * 18), "blue", shade=7)
            a.shaded(ellipse_pts(s * 38, 88, rx - 13, ry - 14, s * 18), "mint", shade=0, hi=False)
        a.blob_circle(0, -4, 11, "gray", hi=False)
        a.line(-6, -10, 6, 2, sw=a.sw * 1.1)
        a.mark("tip", 0, -120)


def nail_clipper(a):
    """A lever nail clipper from the side: two spring arms joined at the back and opening
    toward a rounded head with a curved cutting jaw, and the lever lying on its pin."""
    with a.frame(128, 136, -30):
        # the spring arms, joined at the rounded back end with a key ring hole
        a.shaded(smooth([(-92, 4), (-20, 12), (70, 10), (104, 8), (112, 0), (104, -6), (70, -4), (-20, -2),
                         (-92, -6)], per=6), "steel", shade=4, hi=False)
        a.shaded(smooth([(-92, -10), (-20, -10), (70, -6), (104, -6), (110, -12), (100, -16), (70, -16),
                         (-20, -22), (-92, -24)], per=6), "steel", shade=4, hi=False)
        a.circle(98, -4, 5, fill=c("mint"), stroke=OUTLINE, sw=a.sw * 0.8)
        # the head: a rounded front whose jaw edges curve in to meet at the tip
        a.shaded(smooth([(-96, -30), (-116, -24), (-124, -3), (-116, 18), (-96, 22), (-84, 12), (-84, -20)],
                        per=6), "steel", shade=5, hi=False)
        a.line_pts(arc_pts(-96, -3, 12, 19, 110, 250, 12), stroke=OUTLINE, sw=a.sw * 1.1)
        a.line_pts(arc_pts(-98, -3, 6, 13, 130, 230, 8), stroke=c("steel", L), sw=a.sw * 0.8)
        # pin through both arms, and the lever on it, its grip end lifted a little
        a.blob_rect(-62, -40, 10, 50, 3, "gray", hi=False, shade=1.5)
        lever = smooth([(-74, -40), (-60, -50), (40, -52), (92, -56), (104, -50), (94, -42), (40, -38),
                        (-58, -32)], per=6)
        a.shaded(lever, "teal", shade=5)
        a.blob_circle(-60, -41, 9, "gray", hi=False)
        a.ellipse(56, -47, 16, 4, fill=c("teal", D), stroke=None, deg=-2)
        a.mark("tip", -110, -3)


def scalpel(a):
    with a.frame(128, 128, -45):
        a.blob_rect(-11, -40, 22, 160, 8, "steel")
        for y in range(10, 100, 12):
            a.line(-6, y, 6, y, stroke=c("steel", D), sw=a.sw * 0.7)
        a.blob_rect(-8, -52, 16, 16, 3, "gray", hi=False)
        blade = [(-8, -50), (-8, -82), (-2, -118), (2, -126), (8, -104), (12, -78), (9, -50)]
        a.shaded(blade, ("#ffffff", "#e4ebf2", "#b4c0cc"), shade=4, hi=False)
        a.line(6, -100, 10, -60, stroke="#ffffff", sw=a.sw * 0.9)
        a.mark("tip", 1, -125)


def syringe(a):
    with a.frame(128, 126, -45):
        a.line(0, -126, 0, -84, stroke=OUTLINE, sw=a.sw * 2.3)
        a.line(0, -124, 0, -86, stroke=c("steel", L), sw=a.sw * 0.8)
        a.blob_rect(-9, -88, 18, 16, 4, "teal", hi=False)
        a.blob_rect(-22, -74, 44, 12, 4, "sky", hi=False)
        a.blob_rect(-20, -64, 40, 120, 8, ("#ffffff", "#e9f6fc", "#c0dff0"), hi=False)
        a.rect(-16, -60, 32, 68, 5, fill=c("blue", L), stroke=None)
        a.rect(-16, -8, 32, 16, 4, fill=c("blue"), stroke=None)
        for i, y in enumerate(range(-52, 48, 12)):
            a.line(-20, y, -20 + (12 if i % 2 else 7), y, stroke=OUTLINE, sw=a.sw * 0.6)
        a.line(12, -54, 12, 40, stroke="#ffffff", sw=a.sw * 1.2)
        a.blob_rect(-18, 8, 36, 10, 3, "dark", hi=False, shade=2)
        a.blob_rect(-36, 54, 72, 12, 5, "sky", hi=False)
        a.blob_rect(-6, 62, 12, 44, 3, "sky", hi=False)
        a.blob_rect(-26, 102, 52, 14, 7, "teal", hi=False)
        a.mark("tip", 0, -126)


def ointment_tube(a):
    with a.frame(128, 134, -45):
        body = [(-34, 80), (34, 80), (30, -40), (16, -64), (-16, -64), (-30, -40)]
        a.shaded(smooth(body, per=8), "white", shade=8)
        a.rect(-31, -12, 62, 36, 2, fill=c("pink"), stroke=None)
        a.rect(-31, 14, 62, 10, 0, fill=c("pink", D), stroke=None)
        a.blob_rect(-8, -4, 16, 16, 3, "white", hi=False, shade=2)
        # crimped end
        a.blob_rect(-40, 76, 80, 26, 4, "gray", hi=False)
        for x in range(-30, 40, 10):
            a.line(x, 80, x, 98, stroke=c("gray", D), sw=a.sw * 0.7)
        a.blob_rect(-14, -84, 28, 24, 4, "pink", hi=False)
        a.blob_rect(-6, -104, 12, 22, 3, "white", hi=False)
        a.blob_ellipse(0, -112, 9, 8, ("#ffffff", "#fbf6ee", "#e4dccc"), hi=False)
        a.mark("tip", 0, -116)


def bandage_roll(a):
    # loose end trailing down-left, then the roll seen slightly from the side
    a.shaded([(70, 150), (112, 168), (92, 236), (40, 222)], "cream", shade=6, hi=False)
    for t in (0.33, 0.66):
        a.line(70 + (112 - 70) * t - 22 * t, 150 + 18 * t, 40 + 52 * t, 222 + 14 * t, stroke=c("cream", D),
               sw=a.sw * 0.6)
    a.shaded(rrect_pts(64, 78, 136, 112, 20), "cream", shade=10)
    a.blob_ellipse(84, 134, 30, 56, "cream", hi=False)
    a.ellipse(84, 134, 20, 40, fill=c("cream", D), stroke=OUTLINE, sw=a.sw * 0.7)
    a.ellipse(84, 134, 10, 22, fill=c("cream", L), stroke=OUTLINE, sw=a.sw * 0.7)
    a.ellipse(84, 134, 5, 10, fill=OUTLINE, stroke=None)
    for x in (130, 160):
        a.line(x, 84, x, 184, stroke=c("cream", D), sw=a.sw * 0.6)
    a.mark("tip", 60, 220)


def sponge(a):
    pts = smooth([(54, 96), (120, 78), (204, 90), (214, 150), (204, 196), (128, 206), (52, 192), (44, 140)], per=10)
    a.shaded(pts, "yellow", shade=16)
    for x, y, r in ((84, 120, 9), (120, 104, 6), (158, 124, 10), (186, 108, 5), (98, 162, 7), (140, 168, 11),
                    (180, 160, 7), (72, 180, 5), (116, 138, 4), (192, 186, 4)):
        a.ellipse(x, y, r, r * 0.8, fill=c("yellow", D), stroke=None)
    for x, y, r in ((196, 60, 14), (222, 84, 8), (176, 40, 7)):
        a.circle(x, y, r, fill=c("sky", L), stroke=OUTLINE, sw=a.sw * 0.8)
        a.circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill="#ffffff", stroke=None)
    a.mark("tip", 128, 144)


def magnifier(a):
    with a.frame(128, 128, 45):
        a.blob_rect(-14, 40, 28, 88, 12, "purple")
        a.blob_rect(-10, 34, 20, 16, 3, "gray", hi=False)
    a.blob_circle(104, 104, 74, "purple", hi=False)
    a.shaded(ellipse_pts(104, 104, 56, 56), ("#ffffff", "#dcf2fc", "#b4e0f4"), shade=10, hi=False)
    a.line_pts(arc_pts(104, 104, 40, 40, 195, 255, 10), stroke="#ffffff", sw=a.sw * 2.6)
    a.circle(76, 132, 5, fill="#ffffff", stroke=None)
    a.mark("tip", 104, 104)


def water_bottle(a):
    a.shaded(smooth([(70, 112), (186, 112), (194, 160), (194, 226), (180, 240), (76, 240), (62, 226), (62, 160)],
                    per=6), ("#ffffff", "#e4f5fd", "#bfe6fa"), shade=12, hi=False)
    a.poly([(67, 150), (189, 150), (192, 226), (180, 236), (76, 236), (64, 226)], fill=c("blue", L), stroke=None)
    a.poly([(150, 150), (189, 150), (192, 226), (180, 236), (150, 236)], fill=c("blue"), stroke=None)
    a.poly(smooth([(70, 112), (186, 112), (194, 160), (194, 226), (180, 240), (76, 240), (62, 226), (62, 160)],
                  per=6), fill=None)
    a.line(82, 126, 82, 210, stroke="#ffffff", sw=a.sw * 2)
    for x, y, r in ((112, 190, 7), (138, 206, 5), (160, 176, 4)):
        a.circle(x, y, r, fill=c("sky", L), stroke=None)
    a.blob_rect(96, 88, 64, 28, 6, "blue", hi=False)
    a.blob_rect(116, 68, 24, 24, 4, "blue", hi=False)
    # bent nozzle tube
    tube = [(128, 70), (128, 38), (118, 26), (60, 22)]
    a.line_pts(tube, stroke=OUTLINE, sw=a.sw * 4.2)
    a.line_pts(tube, stroke=c("sky"), sw=a.sw * 2)
    a.mark("tip", 58, 22)


def ice_pack(a):
    pts = rrect_pts(40, 58, 176, 160, 34)
    a.shaded(pts, "ice", shade=14)
    a.rect(54, 72, 148, 132, 24, fill=None, stroke=c("ice", D), sw=a.sw * 0.9)
    a.blob_rect(104, 40, 48, 26, 8, "blue", hi=False)
    cx, cy = 128, 138
    for k in range(3):
        t = math.radians(90 + k * 60)
        dx, dy = 40 * math.cos(t), 40 * math.sin(t)
        a.line(cx - dx, cy - dy, cx + dx, cy + dy, stroke=c("blue"), sw=a.sw * 2.2)
        for s in (-1, 1):
            px, py = cx + s * dx * 0.6, cy + s * dy * 0.6
            for side in (-1, 1):
                tt = t + side * math.radians(35)
                a.line(px, py, px + s * 14 * math.cos(tt), py + s * 14 * math.sin(tt), stroke=c("blue"),
                       sw=a.sw * 1.6)
    a.circle(cx, cy, 7, fill=c("blue"), stroke=None)
    a.mark("tip", 128, 138)


TOOLS = {
    "cotton_swab": cotton_swab,
    "cotton_ball": cotton_ball,
    "spray_bottle": spray_bottle,
    "tweezers": tweezers,
    "forceps": forceps,
    "scissors": scissors,
    "nail_clipper": nail_clipper,
    "scalpel": scalpel,
    "syringe": syringe,
    "ointment_tube": ointment_tube,
    "bandage_roll": bandage_roll,
    "sponge": sponge,
    "magnifier": magnifier,
    "water_bottle": water_bottle,
    "ice_pack": ice_pack,
}


def build(out_dir, tools=TOOLS, by=BY):
    """Writes Tools/<name>.svg and Tools/Icons/<name>.svg for each of `tools` (drawn by the
    script `by`); returns each tool's tip."""
    tips = {}
    for name, draw in tools.items():
        big = Art(256, 256, 3.2)
        draw(big)
        big.save(f"{out_dir}/{name}.svg", by)
        tips[name] = big.marks["tip"]
        icon = Art(128, 128, 6.4)
        icon.detail = False
        with icon.frame(0, 0, 0, 0.5):
            draw(icon)
        icon.save(f"{out_dir}/Icons/{name}.svg", by)
    return tips
