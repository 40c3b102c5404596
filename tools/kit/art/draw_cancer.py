"""CANCER department pictures: the patient's chest and belly seen from the front on a 600 x 900
canvas (its conditions as overlays on the same canvas), the scanner's views, the pieces that
are lifted out or fitted, and the new tools (ultrasound probe, biopsy needle, skin marker,
drip bag, chemo port, skin graft knife, radiation head)."""

import math

from . import draw_marks, draw_tools
from .svgkit import OUTLINE, PAL, Art, ellipse_pts, rrect_pts, smooth

BY = __file__.rsplit("/", 1)[-1]
SW = 6
L, B, D = 0, 1, 2
# Where the conditions lie on the chest canvas (px); the levels place their targets there.
SPOTS = {"lump": (380, 330), "port": (200, 190), "field": (300, 450), "mole": (210, 600),
         "donor": (420, 760), "belly": (300, 620), "cut": (380, 330), "key1": (250, 520),
         "key2": (370, 540)}
CUT_HALF = 80  # the incision over the lump runs this far either side of its centre


def c(pal, tone=B):
    return PAL[pal][tone]


def chest_art():
    return Art(600, 900, SW)


def chest():
    """The patient lying on a blue sheet: shoulders at the top, the chest, the belly."""
    a = chest_art()
    a.shaded(rrect_pts(10, -40, 580, 980, 40), "gown", shade=10, hi=False)
    body = smooth([(40, 40), (130, 10), (300, 0), (470, 10), (560, 40), (548, 300), (520, 520),
                   (530, 760), (540, 940), (60, 940), (70, 760), (80, 520), (52, 300)], per=8)
    a.shaded(body, "skin", shade=20)
    a.line_pts([(150, 110), (230, 130), (290, 124)], stroke=c("skin", D), sw=4)  # collarbones
    a.line_pts([(450, 110), (370, 130), (310, 124)], stroke=c("skin", D), sw=4)
    for s in (-1, 1):  # the chest's curves
        a.line_pts([(300 + s * 40, 380), (300 + s * 110, 410), (300 + s * 190, 370)],
                   stroke=c("skin", D), sw=4)
        a.circle(300 + s * 110, 350, 9, fill=c("blush", D), stroke=None)
    a.circle(300, 640, 10, fill=c("skin", D), stroke=None)  # the belly button
    a.ellipse(220, 250, 60, 30, fill="#ffffff", stroke=None, opacity=0.25)
    return a


def lump(size):
    """The tumour: a raised, reddened lump; `size` 1 as found, smaller once treated."""
    def draw():
        a = chest_art()
        x, y = SPOTS["lump"]
        a.ellipse(x, y, 95 * size, 85 * size, fill=c("red", L), stroke=None, opacity=0.45)
        a.shaded(ellipse_pts(x, y, 58 * size, 50 * size), ("#f3a592", "#e27d6e", "#b85a50"),
                 shade=8)
        a.ellipse(x - 16 * size, y - 16 * size, 18 * size, 11 * size, fill="#ffffff",
                  stroke=None, opacity=0.4)
        return a
    return draw


def mole():
    """A dark, uneven patch of skin cancer on the belly."""
    a = chest_art()
    x, y = SPOTS["mole"]
    a.ellipse(x, y, 70, 60, fill=c("red", L), stroke=None, opacity=0.35)
    a.shaded(smooth([(x - 50, y - 10), (x - 20, y - 44), (x + 30, y - 36), (x + 52, y + 6),
                     (x + 20, y + 42), (x - 36, y + 34)], per=6), ("#8a5a44", "#5e3b2c",
                                                                    "#3c2419"), shade=6)
    a.circle(x + 10, y - 6, 10, fill="#2b1a12", stroke=None)
    return a


def wash(name, rx, ry, colour, opacity):
    def draw():
        a = chest_art()
        x, y = SPOTS[name]
        a.ellipse(x, y, rx, ry, fill=colour, stroke=None, opacity=opacity)
        return a
    return draw


def gel():
    """Clear scanning gel: a pale blue sheen with a shine."""
    a = chest_art()
    x, y = SPOTS["lump"]
    a.ellipse(x, y, 120, 110, fill="#bfe6fa", stroke=None, opacity=0.65)
    a.ellipse(x - 40, y - 40, 44, 20, fill="#ffffff", stroke=None, opacity=0.6)
    return a


def puncture():
    """The biopsy's small round plaster over the lump."""
    a = chest_art()
    x, y = SPOTS["lump"]
    a.shaded(ellipse_pts(x, y, 38, 38), "cream", shade=4)
    a.circle(x, y, 9, fill=c("blood", L), stroke=None, opacity=0.7)
    return a


def marks():
    """Radiation marks: a purple frame round the field and four small cross tattoos."""
    a = chest_art()
    x, y = SPOTS["field"]
    for k in range(-150, 150, 30):
        a.line(x + k, y - 150, x + k + 16, y - 150, stroke="#7a3fb8", sw=6)
        a.line(x + k, y + 150, x + k + 16, y + 150, stroke="#7a3fb8", sw=6)
        a.line(x - 150, y + k, x - 150, y + k + 16, stroke="#7a3fb8", sw=6)
        a.line(x + 150, y + k, x + 150, y + k + 16, stroke="#7a3fb8", sw=6)
    for dx, dy in ((0, -110), (0, 110), (-110, 0), (110, 0)):
        a.line(x + dx - 16, y + dy, x + dx + 16, y + dy, stroke="#3b2f4a", sw=6)
        a.line(x + dx, y + dy - 16, x + dx, y + dy + 16, stroke="#3b2f4a", sw=6)
    return a


def redness():
    """Sore pink skin where the beam worked."""
    a = chest_art()
    x, y = SPOTS["field"]
    a.shaded(rrect_pts(x - 140, y - 140, 280, 280, 80), "blush", shade=6, hi=False,
             outline=False)
    return a


def incision(closed, name="cut", half=CUT_HALF):
    def draw():
        a = chest_art()
        x, y = SPOTS[name]
        if not closed:
            a.shaded(ellipse_pts(x, y, half + 8, 20), "blood", shade=6, hi=False)
            a.ellipse(x, y, half - 12, 7, fill=c("blood", D), stroke=None)
        else:
            a.line(x - half, y, x + half, y, stroke=c("blush", D), sw=8)
            for k in range(-half + 16, half, 32):
                a.line(x + k - 6, y - 16, x + k + 6, y + 16, stroke="#2b3a8c", sw=5)
        return a
    return draw


def opened():
    """The opened cut: red tissue with the pale tumour lying in it."""
    a = chest_art()
    x, y = SPOTS["lump"]
    a.shaded(ellipse_pts(x, y, 110, 80), "blood", shade=10, hi=False)
    a.shaded(ellipse_pts(x, y, 52, 40), ("#f6dcc8", "#e8b9a0", "#c48d74"), shade=6)
    return a


def port_in():
    """The chemo port under the skin: a round raised dome with its thin line going up."""
    a = chest_art()
    x, y = SPOTS["port"]
    a.line_pts([(x + 10, y - 30), (x + 40, y - 90), (x + 80, y - 130)], stroke=c("skin", D),
               sw=10)
    a.shaded(ellipse_pts(x, y, 46, 40), "skin", shade=10)
    a.circle(x, y, 18, fill=c("skin", L), stroke=c("skin", D), sw=4)
    return a


def drip_line():
    """The drip's clear tube from the port across to the bag's stand at the right, the needle
    taped."""
    a = chest_art()
    x, y = SPOTS["port"]
    tube = smooth([(x, y), (x + 130, y - 50), (x + 270, y - 30), (x + 400, y + 50)],
                  closed=False, per=6)
    a.line_pts(tube, stroke="#cfe8f5", sw=12)
    a.line_pts(tube, stroke=OUTLINE, sw=3, opacity=0.6)
    a.shaded(rrect_pts(x - 40, y - 26, 80, 52, 10), "cream", shade=4, hi=False)
    return a


def wound():
    """Where the patch of skin cancer was cut out: a raw round wound."""
    a = chest_art()
    x, y = SPOTS["mole"]
    a.shaded(ellipse_pts(x, y, 66, 56), "blood", shade=6, hi=False)
    a.ellipse(x, y, 40, 32, fill=c("blood", D), stroke=None, opacity=0.6)
    return a


def graft():
    """The new skin laid over the wound, a little paler than the skin round it."""
    a = chest_art()
    x, y = SPOTS["mole"]
    a.shaded(ellipse_pts(x, y, 70, 60), ("#fde8d6", "#f7d2b6", "#e5af8e"), shade=6)
    for k in range(-40, 50, 20):
        a.circle(x + k, y + (k % 3) * 8 - 8, 3, fill=c("blush", D), stroke=None)
    return a


def donor():
    """The thin pink strip where skin was taken for the graft."""
    a = chest_art()
    x, y = SPOTS["donor"]
    a.shaded(rrect_pts(x - 80, y - 40, 160, 80, 30), "blush", shade=6, hi=False)
    return a


def graft_stitched():
    a = graft()
    x, y = SPOTS["mole"]
    for k in range(12):
        t = 2 * math.pi * k / 12
        px, py = x + 70 * math.cos(t), y + 60 * math.sin(t)
        a.line(px - 8 * math.cos(t), py - 8 * math.sin(t), px + 10 * math.cos(t),
               py + 10 * math.sin(t), stroke="#2b3a8c", sw=5)
    return a


def keyholes():
    return draw_marks.keyhole_cuts(chest_art(), [SPOTS[n] for n in ("key1", "key2")])


def plasters():
    return draw_marks.keyhole_plasters(chest_art(), [SPOTS[n] for n in ("key1", "key2")])


def dressing(name, w=150, h=130):
    def draw():
        a = chest_art()
        x, y = SPOTS[name]
        a.shaded(rrect_pts(x - w / 2, y - h / 2, w, h, 18), "white", shade=6)
        a.rect(x - w / 2 + 22, y - h / 2 + 22, w - 44, h - 44, 10, fill=c("cream"),
               stroke=None)
        return a
    return draw


CHEST_CONDITIONS = {
    "cancer_chest": chest, "cancer_lump": lump(1.0), "cancer_lump_small": lump(0.55),
    "cancer_mole": mole, "cancer_gel": gel, "cancer_puncture": puncture, "cancer_marks": marks,
    "cancer_redness": redness, "cancer_cut": incision(False),
    "cancer_cut_closed": incision(True), "cancer_open": opened, "cancer_port_in": port_in,
    "cancer_port_cut": incision(False, "port", 46),
    "cancer_port_closed": incision(True, "port", 46), "cancer_line": drip_line,
    "cancer_mole_cut": incision(False, "mole", 70),
    "cancer_mole_closed": incision(True, "mole", 70), "cancer_wound": wound, "cancer_graft": graft, "cancer_graft_stitched": graft_stitched,
    "cancer_donor": donor, "cancer_keyholes": keyholes, "cancer_plasters": plasters,
    "cancer_antiseptic_lump": wash("lump", 150, 140, "#d98a3a", 0.45),
    "cancer_antiseptic_port": wash("port", 120, 110, "#d98a3a", 0.45),
    "cancer_antiseptic_mole": wash("mole", 130, 120, "#d98a3a", 0.45),
    "cancer_antiseptic_belly": wash("belly", 190, 170, "#d98a3a", 0.45),
    "cancer_numb_lump": wash("lump", 120, 110, "#bfe6fa", 0.6),
    "cancer_numb_port": wash("port", 100, 90, "#bfe6fa", 0.6),
    "cancer_numb_mole": wash("mole", 110, 100, "#bfe6fa", 0.6),
    "cancer_cream": wash("field", 170, 170, "#fff6d8", 0.7),
    "cancer_dressing_lump": dressing("lump"), "cancer_dressing_mole": dressing("mole", 170, 150),
}


# --- the scanner's views and pieces ------------------------------------------------------

def scan(n, finding="lump"):
    """An ultrasound view: a fan of grey speckle on black; the lump shows as a dark round
    shape outlined in yellow once found (n 1-2 searching, 3 found, 4 close). `finding`
    'small' shows it shrunk after treatment, 'clear' shows none."""
    def draw():
        a = Art(400, 400, 5)
        a.rect(0, 0, 400, 400, 24, fill="#0c1018", stroke=OUTLINE)
        fan = [(200, 40)] + [(200 + 170 * k / 10, 340 - abs(k) * 4) for k in range(-10, 11)]
        a.poly(fan, fill="#5f6b78", stroke=None, opacity=0.9)
        for k in range(7):
            a.line(120 + 25 * k, 120 + 30 * (k % 3), 150 + 25 * k, 126 + 30 * (k % 3),
                   stroke="#9aa6b2", sw=4, opacity=0.7)
        if finding == "clear" or n < 3:
            if n == 2:
                a.ellipse(260, 250, 26, 20, fill="#2a323c", stroke=None, opacity=0.7)
            return a
        r = 46 if n == 4 else 34
        if finding == "small":
            r *= 0.5
        cx = 220 if n == 4 else 240
        a.ellipse(cx, 240, r, r * 0.85, fill="#1b2028", stroke="#ffe27a", sw=5)
        a.ellipse(cx - r * 0.3, 240 - r * 0.3, r * 0.3, r * 0.2, fill="#3a4450", stroke=None)
        return a
    return draw


def tumour_piece():
    a = Art(200, 200, SW)
    a.shaded(ellipse_pts(100, 100, 62, 52), ("#f6dcc8", "#e8b9a0", "#c48d74"), shade=8)
    a.circle(80, 86, 8, fill="#c48d74", stroke=None)
    return a


def port_piece():
    """The port as it goes in: a purple disc with its silicone dome and a short tail."""
    a = Art(240, 240, SW)
    a.line_pts([(150, 110), (200, 60), (228, 30)], stroke=c("sky", D), sw=14)
    a.shaded(ellipse_pts(110, 130, 80, 70), "purple", shade=8)
    a.shaded(ellipse_pts(110, 126, 40, 34), "white", shade=4)
    return a


def graft_piece():
    a = Art(240, 240, SW)
    a.shaded(smooth([(40, 100), (110, 50), (200, 80), (210, 160), (120, 200), (40, 170)],
                    per=6), ("#fde8d6", "#f7d2b6", "#e5af8e"), shade=6)
    return a


PIECES = {
    **{"cancer_scan_%d" % n: scan(n) for n in range(1, 5)},
    "cancer_scan_small": scan(4, "small"), "cancer_scan_clear": scan(4, "clear"),
    "cancer_tumour": tumour_piece, "cancer_port": port_piece, "cancer_graft_piece": graft_piece,
}


# --- tools ------------------------------------------------------------------------------

def ultrasound_probe(a):
    """A white probe with a wide blue face pointing top left, its cable trailing."""
    with a.frame(128, 128, -45):
        a.blob_rect(-30, -110, 60, 26, 10, "blue")
        a.blob_rect(-22, -88, 44, 120, 18, "white")
        a.line_pts([(0, 32), (20, 80), (-10, 120)], stroke=c("dark"), sw=a.sw * 2.2)
        a.mark("tip", 0, -110)


def biopsy_needle(a):
    """A long hollow needle on a green grip with a plunger ring."""
    with a.frame(128, 128, -45):
        a.blob_rect(-4, -120, 8, 110, 3, "steel", hi=False)
        a.blob_rect(-20, -14, 40, 80, 14, "green")
        a.shaded(ellipse_pts(0, 90, 26, 26), "green", shade=4)
        a.circle(0, 90, 11, fill="#ffffff", stroke=OUTLINE, sw=a.sw * 0.7)
        a.mark("tip", 0, -120)


def skin_marker(a):
    """A fat purple pen with its cap off."""
    with a.frame(128, 128, -45):
        a.poly([(-12, -90), (0, -116), (12, -90)], fill="#7a3fb8", stroke=OUTLINE)
        a.blob_rect(-20, -92, 40, 180, 16, "purple")
        a.blob_rect(-20, 30, 40, 20, 6, "white", hi=False)
        a.mark("tip", 0, -114)


def drip_bag(a):
    """A clear bag of yellow medicine with its label and a tube from the bottom."""
    a.shaded(rrect_pts(70, 30, 116, 150, 24), "ice", shade=6)
    a.rect(84, 80, 88, 90, 16, fill=c("yellow", L), stroke=None, opacity=0.9)
    a.rect(100, 96, 56, 30, 6, fill="#ffffff", stroke=OUTLINE, sw=a.sw * 0.6)
    a.circle(128, 22, 10, fill=None, stroke=OUTLINE, sw=a.sw)
    a.line_pts([(128, 180), (128, 214), (150, 236)], stroke=c("sky", D), sw=a.sw * 2)
    a.mark("tip", 150, 236)


def chemo_port(a):
    """The port held in forceps."""
    with a.frame(128, 128, -45):
        a.blob_rect(-6, -20, 12, 140, 5, "steel", hi=False)
        a.shaded(ellipse_pts(0, -70, 50, 44), "purple", shade=6)
        a.shaded(ellipse_pts(0, -72, 24, 20), "white", shade=3)
        a.mark("tip", 0, -70)


def dermatome(a):
    """The graft knife: a wide steel head on an orange handle."""
    with a.frame(128, 128, -45):
        a.blob_rect(-44, -118, 88, 34, 8, "steel")
        a.line(-36, -118, 36, -118, stroke=c("dark"), sw=a.sw)
        a.blob_rect(-18, -86, 36, 170, 14, "orange")
        a.mark("tip", 0, -118)


def radiation_head(a):
    """The treatment machine's round head with a green aiming light."""
    a.shaded(ellipse_pts(128, 118, 96, 86), "gray", shade=10)
    a.shaded(ellipse_pts(128, 118, 52, 46), "dark", shade=6)
    a.circle(128, 118, 18, fill=c("green", L), stroke=OUTLINE, sw=a.sw * 0.7)
    a.line(128, 60, 128, 176, stroke=c("green"), sw=a.sw * 0.6)
    a.line(70, 118, 186, 118, stroke=c("green"), sw=a.sw * 0.6)
    a.mark("tip", 128, 118)


CANCER_TOOLS = {"ultrasound_probe": ultrasound_probe, "biopsy_needle": biopsy_needle,
                "skin_marker": skin_marker, "drip_bag": drip_bag, "chemo_port": chemo_port,
                "dermatome": dermatome, "radiation_head": radiation_head}


def build(tools_dir, patient_dir):
    """Writes the chest, its conditions, the scans and pieces, and the tools; returns the
    tools' tips."""
    for name, draw in CHEST_CONDITIONS.items():
        draw().save(f"{patient_dir}/{name}.svg", BY)
    for name, draw in PIECES.items():
        draw().save(f"{patient_dir}/{name}.svg", BY)
    return draw_tools.build(tools_dir, CANCER_TOOLS, BY)
