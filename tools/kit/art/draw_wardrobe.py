"""The doctors' figures and their wardrobe (Sprites/Wardrobe/).

Every layer is drawn on the figure's own 600 x 900 canvas, in the figure's coordinates, so
each picture is cropped to its category's region (`wardrobe.REGION`), and the dressing
screen stands each category's image at that region over the base (lab coat, stethoscope,
hair, glasses), so any four items dress the figure: the coat ends at the wrists above the
hands, the stethoscope lies over the coat's collar, the hair keeps above the eyebrows and
beside the ears, the glasses sit on the eyes. The same picture fills the item's slot and
the category tab."""

import os
import sys

import math

from .svgkit import OUTLINE, PAL, Art, arc_pts, smooth, star_pts

sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..")))
from kit.data import wardrobe  # noqa: E402

BY = os.path.basename(__file__)
L, B, D = 0, 1, 2
FIG_W, FIG_H = 600, 900
COATS = {"white": "white", "sky": "sky", "mint": "teal", "rose": "pink"}
TUBES = {"dark": "dark", "red": "red", "blue": "blue", "gold": "yellow"}


def c(pal, tone=B):
    return PAL[pal][tone] if isinstance(pal, str) else pal[tone]


def base(skin, scrubs):
    """The doctor in scrubs, arms down, head bare (the hair is a layer)."""
    a = Art(FIG_W, FIG_H, 6)
    a.ellipse(300, 870, 190, 22, fill=c("dark"), stroke=None, opacity=0.25)
    for x in (236, 318):
        a.blob_rect(x, 600, 62, 250, 20, scrubs, shade=8, hi=False)
        a.blob_rect(x - 12, 830, 88, 40, 18, "dark", shade=4, hi=False)
    for s in (-1, 1):
        x = 300 + s * 148
        a.blob_rect(x - 30, 350, 60, 250, 28, scrubs, shade=8, hi=False)
        a.blob_circle(x, 622, 32, skin, shade=4, hi=False)
    a.shaded([(186, 330), (414, 330), (424, 640), (176, 640)], scrubs, shade=14)
    a.shaded([(262, 330), (338, 330), (300, 400)], skin, shade=4, hi=False)
    a.blob_rect(272, 262, 56, 80, 14, skin, shade=6, hi=False)
    for s in (-1, 1):
        a.blob_circle(300 + s * 104, 200, 24, skin, shade=4, hi=False)
    a.blob_circle(300, 180, 104, skin, shade=12)
    for s in (-1, 1):
        a.ellipse(300 + s * 40, 190, 12, 16, fill=OUTLINE, stroke=None)
        a.circle(300 + s * 40 - 4, 184, 4, fill="#ffffff", stroke=None)
        a.line(300 + s * 26, 152, 300 + s * 56, 156, sw=7)
        a.ellipse(300 + s * 66, 226, 20, 12, fill=c("blush"), stroke=None, opacity=0.7)
    a.line_pts(arc_pts(300, 226, 34, 22, 20, 160, 10), sw=7)
    a.line_pts(arc_pts(300, 206, 10, 8, 40, 140, 5), stroke=skin[2], sw=6)
    return a


def hair(a, style, hr):
    """Above the brows (y < 150) and beside the ears; a ponytail or bun behind the outline."""
    if style == "ponytail":
        a.blob_ellipse(412, 200, 40, 84, hr, deg=24, shade=8, hi=False)
    if style == "bun":
        a.blob_circle(300, 66, 46, hr, shade=6, hi=False)
    if style == "curly":
        for k in range(9):
            x = 200 + k * 25
            y = 112 - 40 * (1 - ((k - 4) / 4.0) ** 2)
            a.blob_circle(x, y, 34, hr, shade=5, hi=False)
        for s in (-1, 1):
            a.blob_circle(300 + s * 100, 150, 30, hr, shade=4, hi=False)
        return
    top = [(194, 176), (204, 104), (262, 72), (338, 70), (396, 102), (406, 176), (380, 136),
           (300, 124), (222, 136)]
    if style == "ponytail":
        top = [(194, 190), (204, 110), (270, 70), (350, 72), (404, 120), (408, 190), (382, 140),
               (320, 116), (250, 122), (214, 150)]
    a.shaded(smooth(top, per=6), hr, shade=8, hi=False)


def glasses(a, style):
    ys = 190
    for s in (-1, 1):
        x = 300 + s * 40
        if style == "round":
            a.circle(x, ys, 28, fill="#ffffff", stroke=OUTLINE, sw=7, opacity=None)
            a.circle(x, ys, 28, fill=None, stroke=c("dark"), sw=7)
        elif style == "square":
            a.rect(x - 30, ys - 22, 60, 44, 8, fill=None, stroke=c("blue", D), sw=8)
        elif style == "half":
            a.line_pts(arc_pts(x, ys - 2, 28, 22, 0, 180, 10), stroke=c("red", D), sw=8)
            a.line(x - 28, ys - 2, x + 28, ys - 2, stroke=c("red", D), sw=5)
        else:
            a.rect(x - 32, ys - 22, 64, 42, 14, fill=c("dark"), stroke=OUTLINE, sw=6)
            a.line(x - 20, ys - 12, x - 6, ys - 12, stroke=c("dark", L), sw=5)
        a.line(x + s * 28, ys - 6, 300 + s * 98, ys - 14, stroke=OUTLINE, sw=5)
    a.line(288, ys - 4, 312, ys - 4, stroke=OUTLINE, sw=6)
    if style == "round":
        # the lenses stay clear: the eyes show through
        for s in (-1, 1):
            a.ellipse(300 + s * 40, ys, 12, 16, fill=OUTLINE, stroke=None)
            a.circle(300 + s * 40 - 4, ys - 6, 4, fill="#ffffff", stroke=None)


def stethoscope(a, tube):
    arc = arc_pts(300, 336, 74, 130, 15, 165, 16)
    a.line_pts(arc, stroke=OUTLINE, sw=16)
    a.line_pts(arc, stroke=c(tube), sw=8)
    for s in (-1, 1):
        a.line(300 + s * 56, 300, 300 + s * 70, 340, stroke=OUTLINE, sw=10)
    a.line(236, 430, 236, 452, stroke=OUTLINE, sw=10)
    a.blob_circle(236, 462, 22, "steel", shade=3, hi=False)
    a.circle(236, 462, 10, fill=c(tube, L), stroke=OUTLINE, sw=4)


def coat(a, pal):
    for s in (-1, 1):
        x = 300 + s * 148
        a.blob_rect(x - 36, 340, 72, 250, 30, pal, shade=8, hi=False)
        a.rect(x - 36, 560, 72, 26, 10, fill=c(pal, D), stroke=OUTLINE, sw=5)
    a.shaded([(176, 326), (262, 326), (300, 420), (338, 326), (424, 326), (468, 730), (132, 730)],
             pal, shade=16)
    a.line(300, 420, 300, 730, stroke=c(pal, D), sw=6)
    for y in (500, 580, 660):
        a.circle(316, y, 8, fill=c("steel"), stroke=OUTLINE, sw=4)
    a.poly([(262, 326), (226, 338), (290, 466)], fill=c(pal, L), stroke=OUTLINE)
    a.poly([(338, 326), (374, 338), (310, 466)], fill=c(pal, L), stroke=OUTLINE)
    a.rect(360, 520, 70, 60, 10, fill=c(pal, L), stroke=OUTLINE, sw=5)
    a.line(380, 520, 380, 500, stroke=c("blue"), sw=8)
    a.line(400, 520, 400, 504, stroke=c("red"), sw=8)


def draw(kind, style, d, region):
    """Item `style` of `kind` drawn in the figure's coordinates onto a picture of its region
    (the offset baked into the shapes, so the picture's viewBox starts at 0 0)."""
    x, y, w, h = region
    a = Art(w, h, 6)
    with a.frame(-x, -y):
        if kind == "hair":
            hair(a, style, wardrobe.DOCTORS[d][4])
        elif kind == "glasses":
            glasses(a, style)
        elif kind == "stethoscope":
            stethoscope(a, TUBES[style])
        else:
            coat(a, COATS[style])
    return a


def build(root):
    out = os.path.join(root, "Wardrobe")
    os.makedirs(out, exist_ok=True)

    def save(name, text):
        with open(os.path.join(out, name), "w") as f:
            f.write(text)

    for d, (_, _, _, skin, _, scrubs) in enumerate(wardrobe.DOCTORS):
        save("doctor_%d_base.svg" % d, base(skin, scrubs).svg(BY))
        whole = base(skin, scrubs)
        coat(whole, COATS[wardrobe.ITEMS["Lab Coat"][0][0]])
        stethoscope(whole, TUBES[wardrobe.ITEMS["Stethoscope"][0][0]])
        hair(whole, wardrobe.ITEMS["Hair"][0][0], wardrobe.DOCTORS[d][4])
        glasses(whole, wardrobe.ITEMS["Glasses"][0][0])
        save("doctor_%d.svg" % d, whole.svg(BY))
        for k, (style, _) in enumerate(wardrobe.ITEMS["Hair"]):
            save("hair_%d_%d.svg" % (d, k), draw("hair", style, d, wardrobe.REGION["Hair"]).svg(BY))
    for cat in ("Glasses", "Stethoscope", "Lab Coat"):
        kind = wardrobe.FILES[cat]
        for k, (style, _) in enumerate(wardrobe.ITEMS[cat]):
            save("%s_%d.svg" % (kind, k), draw(kind, style, 0, wardrobe.REGION[cat]).svg(BY))
    build_parts(root)
    build_profile(root)
    return {}


# --- the dressing screen's own parts ----------------------------------------------------------
def slot():
    """An item's slot (240 x 240): a pale card the item's icon sits on."""
    a = Art(240, 240, 5)
    a.rect(8, 16, 224, 216, 36, fill=c("sky", D), stroke=OUTLINE)
    a.rect(8, 8, 224, 214, 36, fill="#ffffff", stroke=OUTLINE)
    a.rect(24, 24, 192, 182, 26, fill=c("sky", L), stroke=None)
    return a


def tick():
    """The worn item's tick (96): a green disc with a white check."""
    a = Art(96, 96, 4)
    a.circle(48, 52, 40, fill=c("green", D), stroke=OUTLINE)
    a.circle(48, 48, 40, fill=c("green"), stroke=OUTLINE)
    a.line_pts([(28, 50), (42, 64), (68, 34)], stroke="#ffffff", sw=10)
    return a


def tab(on):
    """A category tab (200 x 200), brighter when open."""
    a = Art(200, 200, 5)
    pal = "yellow" if on else "steel"
    a.rect(8, 16, 184, 176, 40, fill=c(pal, D), stroke=OUTLINE)
    a.rect(8, 8, 184, 174, 40, fill=c(pal), stroke=OUTLINE)
    a.rect(24, 22, 152, 146, 30, fill="#ffffff", stroke=None, opacity=0.55)
    return a


def arrow():
    """The marker under the open tab (80 x 50)."""
    a = Art(80, 50, 4)
    a.shaded([(6, 6), (74, 6), (40, 44)], "yellow", shade=3, hi=False)
    return a


def list_face(locked):
    """A doctor's button in the list (300 x 380): the portrait's window and a label strip."""
    a = Art(300, 380, 6)
    pal = "gray" if locked else "blue"
    a.rect(8, 18, 284, 354, 44, fill=c(pal, D), stroke=OUTLINE)
    a.rect(8, 8, 284, 350, 44, fill=c(pal), stroke=OUTLINE)
    a.rect(26, 26, 248, 250, 30, fill=c("sky", L) if not locked else c("gray", L), stroke=None)
    a.rect(26, 288, 248, 56, 24, fill="#ffffff", stroke=OUTLINE, sw=4)
    return a


def icon_hanger():
    """A coat hanger (96): the doctor is open, dress them."""
    a = Art(96, 96, 4)
    a.line_pts(arc_pts(48, 22, 10, 10, 180, 420, 10), stroke=OUTLINE, sw=7)
    a.poly([(48, 32), (88, 70), (8, 70)], fill=None, stroke=OUTLINE, sw=7)
    a.poly([(48, 32), (88, 70), (8, 70)], fill=None, stroke=c("yellow"), sw=3)
    return a


def icon_lock():
    a = Art(96, 96, 4)
    a.line_pts(arc_pts(48, 44, 20, 24, 180, 360, 12), stroke=OUTLINE, sw=10)
    a.line_pts(arc_pts(48, 44, 20, 24, 180, 360, 12), stroke=c("steel"), sw=5)
    a.blob_rect(18, 42, 60, 46, 10, "yellow", shade=4, hi=False)
    a.circle(48, 62, 7, fill=OUTLINE, stroke=None)
    return a


def build_parts(root):
    out = os.path.join(root, "Wardrobe")
    for name, art in {"slot": slot(), "tick": tick(), "tab": tab(False), "tab_open": tab(True),
                      "arrow": arrow(), "list_face": list_face(False),
                      "list_face_locked": list_face(True), "icon_hanger": icon_hanger(),
                      "icon_lock": icon_lock()}.items():
        art.save(os.path.join(out, name + ".svg"), BY)


# --- the profile's avatars, frames and badge cover ----------------------------------------------
# skin, hair, hair style, glasses (or None), backdrop
AVATARS = [
    (0, "short", None, "sky"), (1, "ponytail", "round", "pink"), (2, "curly", None, "mint"),
    (3, "bun", "half", "yellow"), (4, "ponytail", "square", "purple"), (5, "short", "shades", "orange"),
    (3, "curly", "round", "green"), (1, "bun", None, "blue"),
]


def avatar(d, style, specs, back):
    """A round portrait (256): the doctor's head and shoulders on a coloured disc."""
    skin, hr, scrubs = wardrobe.DOCTORS[d][3], wardrobe.DOCTORS[d][4], wardrobe.DOCTORS[d][5]
    a = Art(256, 256, 5)
    a.circle(128, 128, 122, fill=c(back, L), stroke=OUTLINE)
    with a.frame(128 - 300 * 0.62, 128 - 205 * 0.62, 0, 0.62):
        a.sw = 6
        a.shaded([(180, 340), (420, 340), (432, 386), (168, 386)], scrubs, shade=10, hi=False)
        a.blob_rect(272, 262, 56, 90, 14, skin, shade=6, hi=False)
        for s in (-1, 1):
            a.blob_circle(300 + s * 104, 200, 24, skin, shade=4, hi=False)
        if style in ("ponytail", "bun"):
            hair(a, style, hr)
        a.blob_circle(300, 180, 104, skin, shade=12)
        for s in (-1, 1):
            a.ellipse(300 + s * 40, 190, 12, 16, fill=OUTLINE, stroke=None)
            a.circle(300 + s * 40 - 4, 184, 4, fill="#ffffff", stroke=None)
            a.ellipse(300 + s * 66, 226, 20, 12, fill=c("blush"), stroke=None, opacity=0.7)
        a.line_pts(arc_pts(300, 226, 34, 22, 20, 160, 10), sw=7)
        hair(a, style, hr)
        if specs:
            glasses(a, specs)
    a.sw = 5
    a.circle(128, 128, 122, fill=None, stroke=OUTLINE, sw=8)
    return a


FRAMES = ["blue", "green", "orange", "purple", "yellow"]


def frame_ring(k, pal):
    """Profile frame k (256): a ring with k + 1 stars around its top, for levels completed."""
    a = Art(256, 256, 5)
    a.circle(128, 132, 118, fill=None, stroke=c(pal, D), sw=26)
    a.circle(128, 128, 118, fill=None, stroke=OUTLINE, sw=32)
    a.circle(128, 128, 118, fill=None, stroke=c(pal), sw=22)
    a.line_pts(arc_pts(128, 128, 118, 118, 200, 250, 10), stroke=c(pal, L), sw=8)
    n = k + 1
    for i in range(n):
        ang = -90 + (i - (n - 1) / 2) * 24
        x = 128 + 118 * math.cos(math.radians(ang))
        y = 128 + 118 * math.sin(math.radians(ang))
        a.shaded(star_pts(x, y, 20, 9, round_k=0.15), "yellow", shade=2, hi=False, sw=3)
    return a


def badge_cover():
    """What lies over a badge not yet earned (128): a grey disc with a lock."""
    a = Art(128, 128, 4)
    a.circle(64, 64, 58, fill=c("gray"), stroke=OUTLINE)
    with a.frame(16, 16, 0, 1.0):
        a.line_pts(arc_pts(48, 44, 20, 24, 180, 360, 12), stroke=OUTLINE, sw=10)
        a.line_pts(arc_pts(48, 44, 20, 24, 180, 360, 12), stroke=c("steel"), sw=5)
        a.blob_rect(18, 42, 60, 46, 10, "dark", shade=4, hi=False)
    return a


def frame_empty():
    """The profile picture's frame before one is chosen (256): a plain white ring."""
    a = Art(256, 256, 5)
    a.circle(128, 128, 118, fill=None, stroke=OUTLINE, sw=28)
    a.circle(128, 128, 118, fill=None, stroke="#ffffff", sw=18)
    return a


def build_profile(root):
    out = os.path.join(root, "Wardrobe")
    pics = {"badge_cover": badge_cover(), "frame_none": frame_empty()}
    for i, look in enumerate(AVATARS):
        pics["avatar_%d" % i] = avatar(*look)
    for k, pal in enumerate(FRAMES):
        pics["frame_%d" % k] = frame_ring(k, pal)
    for name, art in pics.items():
        art.save(os.path.join(out, name + ".svg"), BY)
