"""KNEE department pictures: the straight leg seen from the front on a 600 x 900 canvas (the
knee in the middle, its surgical conditions as overlays on the same canvas), X-ray films,
the camera's view inside the joint, the knee implant, and the new tools (X-ray camera,
arthroscope, knee brace, joint implant)."""

import math

from . import draw_marks, draw_tools
from .svgkit import OUTLINE, PAL, Art, ellipse_pts, rrect_pts, smooth

BY = __file__.rsplit("/", 1)[-1]
SW = 6
L, B, D = 0, 1, 2
# Where the conditions lie on the leg canvas (px); the levels place their targets there.
SPOTS = {"kneecap": (300, 440), "fluid": (300, 330), "inner": (225, 480), "outer": (375, 480),
         "cut": (300, 450), "portal1": (245, 520), "portal2": (355, 520), "shin": (300, 700),
         "thigh": (300, 200)}
CUT_HALF = 110  # the incision runs this far above and below its centre


def c(pal, tone=B):
    return PAL[pal][tone]


def leg_art():
    return Art(600, 900, SW)


def leg_outline():
    """The leg's edge: thigh at the top, the knee's widening, the shin tapering down."""
    left = [(150, -20), (160, 200), (178, 360), (170, 450), (188, 540), (210, 700), (226, 920)]
    right = [(600 - x, y) for x, y in reversed(left)]
    return smooth(left + right, closed=True, per=8)


def leg():
    """The patient's leg on a blue drape, the kneecap's round bump in the middle."""
    a = leg_art()
    a.shaded(rrect_pts(20, -40, 560, 980, 40), "gown", shade=10, hi=False)
    a.shaded(leg_outline(), "skin", shade=20)
    x, y = SPOTS["kneecap"]
    a.ellipse(x, y, 70, 80, fill=c("skin", L), stroke=c("skin", D), sw=4)
    a.ellipse(x - 14, y - 20, 26, 20, fill="#ffffff", stroke=None, opacity=0.35)
    for s in (-1, 1):  # the creases either side of the joint
        a.line(x + s * 92, y + 70, x + s * 62, y + 100, stroke=c("skin", D), sw=4)
    return a


def swelling():
    a = leg_art()
    x, y = SPOTS["kneecap"]
    a.ellipse(x, y - 10, 150, 150, fill=c("red", L), stroke=None, opacity=0.5)
    a.ellipse(x, y - 10, 100, 100, fill=c("red"), stroke=None, opacity=0.25)
    return a


def fluid():
    """The puffy, shiny pocket of fluid above the kneecap."""
    a = leg_art()
    x, y = SPOTS["fluid"]
    a.ellipse(x, y, 140, 88, fill=c("red", L), stroke=None, opacity=0.45)
    a.shaded(ellipse_pts(x, y, 118, 70), ("#fde6cf", "#f7caa6", "#e7a985"), shade=12)
    a.ellipse(x, y, 84, 46, fill="#ffe9a8", stroke=None, opacity=0.45)
    a.ellipse(x - 34, y - 26, 44, 18, fill="#ffffff", stroke=None, opacity=0.6)
    return a


def bruise():
    a = leg_art()
    for dx, dy, r in ((-80, -30, 40), (70, 40, 34), (-40, 80, 28), (60, -70, 22)):
        x, y = SPOTS["kneecap"]
        a.ellipse(x + dx, y + dy, r * 1.3, r, fill=c("purple"), stroke=None, opacity=0.45)
        a.ellipse(x + dx, y + dy, r * 0.7, r * 0.5, fill=c("purple", D), stroke=None,
                  opacity=0.35)
    return a


def scrape():
    """The graze from the fall: raw pink skin with dried blood and dirt in it."""
    a = leg_art()
    x, y = SPOTS["kneecap"]
    a.shaded(smooth([(x - 90, y - 40), (x - 20, y - 90), (x + 80, y - 60), (x + 100, y + 30),
                     (x + 30, y + 90), (x - 70, y + 70)], per=6), "blush", shade=8, hi=False)
    for dx, dy, r in ((-40, -10, 26), (30, 30, 22), (10, -40, 18), (-20, 50, 16), (60, -10, 14)):
        a.ellipse(x + dx, y + dy, r * 1.4, r, fill=c("blood"), stroke=c("blood", D), sw=3)
    for dx, dy in ((-60, 20), (40, 60), (-10, 10), (70, 30), (0, -70), (-50, -40)):
        a.circle(x + dx, y + dy, 7, fill=c("mud", D), stroke=None)
    return a


def antiseptic():
    a = leg_art()
    x, y = SPOTS["kneecap"]
    a.ellipse(x, y, 160, 190, fill="#d98a3a", stroke=None, opacity=0.45)
    return a


def gel():
    """Numbing gel or cooling cream, a pale blue sheen over the knee."""
    a = leg_art()
    x, y = SPOTS["kneecap"]
    a.ellipse(x, y, 140, 160, fill="#bfe6fa", stroke=None, opacity=0.6)
    a.ellipse(x - 40, y - 50, 50, 24, fill="#ffffff", stroke=None, opacity=0.5)
    return a


def marked():
    a = leg_art()
    x, y = SPOTS["cut"]
    for k in range(-CUT_HALF, CUT_HALF, 24):
        a.line(x + 80, y + k, x + 80, y + k + 12, stroke="#7a3fb8", sw=7)
    return a


def incision(closed):
    def draw():
        a = leg_art()
        x, y = SPOTS["cut"]
        x += 80
        if not closed:
            a.shaded(ellipse_pts(x, y, 22, CUT_HALF + 8), "blood", shade=6, hi=False)
            a.ellipse(x, y, 7, CUT_HALF - 12, fill=c("blood", D), stroke=None)
        else:
            a.line(x, y - CUT_HALF, x, y + CUT_HALF, stroke=c("blush", D), sw=8)
            for k in range(-CUT_HALF + 20, CUT_HALF, 36):
                a.line(x - 16, y + k - 6, x + 16, y + k + 6, stroke="#2b3a8c", sw=5)
        return a
    return draw


def joint_open():
    """The opened knee: the thigh bone's round end over the shin bone, the joint's gap, the
    kneecap folded aside."""
    a = leg_art()
    x, y = SPOTS["kneecap"]
    a.shaded(ellipse_pts(x, y, 150, 170), "blood", shade=10, hi=False)
    a.shaded(smooth([(x - 110, y - 170), (x - 120, y - 40), (x - 60, y - 8), (x, y - 30),
                     (x + 60, y - 8), (x + 120, y - 40), (x + 110, y - 170)], per=6),
             "cream", shade=10)
    a.shaded(rrect_pts(x - 120, y + 24, 240, 130, 30), "cream", shade=10)
    a.rect(x - 110, y + 10, 220, 14, 7, fill=c("sky", L), stroke=None, opacity=0.9)
    return a


def ligament(torn):
    def draw():
        a = leg_art()
        x, y = SPOTS["kneecap"]
        col = "#f6f0dc"
        if torn:
            a.line_pts([(x - 70, y - 70), (x - 40, y - 38), (x - 20, y - 20)], stroke=col, sw=22)
            a.line_pts([(x + 20, y + 40), (x + 50, y + 70), (x + 70, y + 100)], stroke=col,
                       sw=22)
            a.circle(x - 20, y - 20, 12, fill=c("red"), stroke=None)
            a.circle(x + 20, y + 40, 12, fill=c("red"), stroke=None)
        else:
            a.line_pts([(x - 70, y - 70), (x, y + 10), (x + 70, y + 100)], stroke=col, sw=22)
            a.circle(x, y + 10, 14, fill=c("teal"), stroke=OUTLINE, sw=4)
        return a
    return draw


def cap(out):
    """The kneecap: slipped out to the side (red round it), or back in its groove."""
    def draw():
        a = leg_art()
        x, y = SPOTS["kneecap"]
        if out:
            a.ellipse(x, y, 70, 80, fill=c("skin", D), stroke=None, opacity=0.7)
            a.ellipse(x + 105, y + 10, 90, 90, fill=c("red", L), stroke=None, opacity=0.5)
            a.shaded(ellipse_pts(x + 110, y + 10, 62, 74), "skin", shade=10)
        else:
            a.shaded(ellipse_pts(x, y, 70, 80), "skin", shade=10)
            a.ellipse(x - 14, y - 20, 26, 20, fill="#ffffff", stroke=None, opacity=0.4)
        return a
    return draw


def portals():
    return draw_marks.keyhole_cuts(leg_art(), [SPOTS[n] for n in ("portal1", "portal2")])


def plasters():
    return draw_marks.keyhole_plasters(leg_art(), [SPOTS[n] for n in ("portal1", "portal2")])


def implant_in():
    """The new joint: steel caps on the bone ends with a white spacer between."""
    a = leg_art()
    x, y = SPOTS["kneecap"]
    a.shaded(smooth([(x - 112, y - 100), (x - 118, y - 30), (x - 60, y + 2), (x, y - 18),
                     (x + 60, y + 2), (x + 118, y - 30), (x + 112, y - 100)], per=6),
             "steel", shade=10)
    a.shaded(rrect_pts(x - 118, y + 6, 236, 26, 10), "white", shade=4, hi=False)
    a.shaded(rrect_pts(x - 122, y + 30, 244, 40, 12), "steel", shade=6)
    return a


def brace():
    """A hinged brace: two padded blue cuffs, steel side bars with the round hinge."""
    a = leg_art()
    x, y = SPOTS["kneecap"]
    for cy, w in ((y - 170, 300), (y + 170, 260)):
        a.shaded(rrect_pts(x - w / 2, cy - 40, w, 80, 30), "blue", shade=8)
        a.rect(x - w / 2 + 20, cy - 8, w - 40, 16, 8, fill=c("blue", D), stroke=None)
    for s in (-1, 1):
        a.shaded(rrect_pts(x + s * 150 - 12, y - 200, 24, 400, 10), "steel", shade=4, hi=False)
        a.shaded(ellipse_pts(x + s * 150, y, 34, 34), "gray", shade=6)
        a.circle(x + s * 150, y, 12, fill=c("dark"), stroke=None)
    return a


def bandage():
    a = leg_art()
    x, y = SPOTS["kneecap"]
    for k, dy in enumerate((-150, -75, 0, 75, 150)):
        w = 330 - 20 * abs(k - 2)
        with a.frame(x, y + dy, -5 + 2.5 * k):
            a.shaded(rrect_pts(-w / 2, -38, w, 76, 26), "white", shade=6, hi=False)
    return a


def ice():
    a = leg_art()
    x, y = SPOTS["kneecap"]
    a.shaded(rrect_pts(x - 120, y - 90, 240, 180, 50), "ice", shade=10)
    for dx, dy in ((-50, -30), (30, -10), (-10, 40), (60, 40)):
        a.shaded(rrect_pts(x + dx - 20, y + dy - 20, 40, 40, 8), "sky", shade=4, hi=False, sw=3)
    return a


LEG_CONDITIONS = {
    "knee_leg": leg, "knee_swelling": swelling, "knee_fluid": fluid, "knee_bruise": bruise,
    "knee_scrape": scrape, "knee_antiseptic": antiseptic, "knee_gel": gel, "knee_marked": marked,
    "knee_cut": incision(False), "knee_cut_closed": incision(True), "knee_open": joint_open,
    "knee_ligament_torn": ligament(True), "knee_ligament_fixed": ligament(False),
    "knee_cap_out": cap(True), "knee_cap_in": cap(False), "knee_portals": portals,
    "knee_plasters": plasters, "knee_implant_in": implant_in, "knee_brace": brace,
    "knee_bandage": bandage, "knee_ice": ice,
}


# --- films, camera views and pieces ----------------------------------------------------

def xray(view, finding=None):
    """An X-ray film of the knee: the thigh bone's end, the shin bone and the kneecap in pale
    grey on dark film; `view` turns the bones (0 front, 1 slightly turned, 2 side, 3 bent);
    `finding` marks what the level is about."""
    def draw():
        a = Art(400, 400, 5)
        a.rect(0, 0, 400, 400, 24, fill="#0f1d2b", stroke=OUTLINE)
        bone, soft = "#e3edf4", "#2c3e50"
        lean = (0, 8, 16, 30)[view]
        a.ellipse(200, 200, 150, 190, fill=soft, stroke=None, opacity=0.9)
        with a.frame(200, 200, lean):
            a.poly(smooth([(-60, -210), (-66, -60), (-80, -20), (0, -10), (80, -20), (66, -60),
                           (60, -210)], per=6), fill=bone, stroke=None)
            a.poly(rrect_pts(-74, 18, 148, 200, 26), fill=bone, stroke=None)
            a.poly(rrect_pts(92, 10, 26, 190, 12), fill="#b9c7d3", stroke=None)  # the thin bone
        cap_x = 200 + (0, 24, 90, 104)[view]
        if finding == "cap_out":
            cap_x += 70
        a.ellipse(cap_x, 180, 34, 42, fill="#f4f9fc", stroke=None, opacity=0.85)
        if finding == "crack":
            a.line_pts([(150, 250), (180, 270), (200, 262), (236, 284)], stroke="#ff7f7f", sw=7)
        elif finding == "gap":
            a.rect(130, 194, 140, 22, 8, fill="#ffe27a", stroke=None, opacity=0.8)
        elif finding == "implant":
            a.rect(124, 164, 152, 30, 10, fill="#ffffff", stroke="#9fb0bf", sw=3)
            a.rect(130, 214, 140, 26, 10, fill="#ffffff", stroke="#9fb0bf", sw=3)
        return a
    return draw


def inside(n):
    """What the arthroscope's camera sees: a round pink view of the joint, a torn shred of
    cartilage (n 1-3 shows it trimmed away bit by bit; 4 smooth)."""
    def draw():
        a = Art(400, 400, 5)
        a.rect(0, 0, 400, 400, 24, fill="#101418", stroke=OUTLINE)
        a.shaded(ellipse_pts(200, 200, 170, 170), "pink", shade=12)
        a.shaded(smooth([(40, 240), (120, 200), (200, 214), (280, 196), (360, 240),
                         (360, 380), (40, 380)], per=6), "cream", shade=10)
        for k in range(max(0, 3 - n + 1)):
            a.shaded(smooth([(170 + 30 * k, 206), (190 + 30 * k, 150), (210 + 30 * k, 204)],
                            per=4), "white", shade=4, hi=False, sw=3)
        a.circle(200, 200, 170, fill=None, stroke="#101418", sw=16)
        return a
    return draw


def implant_piece():
    a = Art(320, 320, SW)
    a.shaded(smooth([(50, 60), (44, 130), (110, 160), (160, 140), (210, 160), (276, 130),
                     (270, 60)], per=6), "steel", shade=8)
    a.shaded(rrect_pts(44, 176, 232, 30, 10), "white", shade=4, hi=False)
    a.shaded(rrect_pts(40, 206, 240, 48, 14), "steel", shade=6)
    return a


PIECES = {
    **{"xray_%d" % n: xray(n - 1) for n in range(1, 5)},
    "xray_crack": xray(0, "crack"), "xray_cap_out": xray(0, "cap_out"),
    "xray_gap": xray(1, "gap"), "xray_implant": xray(0, "implant"),
    **{"knee_inside_%d" % n: inside(n) for n in range(1, 5)},
    "knee_implant": implant_piece,
}


# --- tools ------------------------------------------------------------------------------

def xray_camera(a):
    """A hand-held X-ray camera: a grey box with a round yellow lens pointing top left."""
    with a.frame(130, 130, -45):
        a.blob_rect(-40, -70, 80, 110, 18, "gray")
        a.shaded(ellipse_pts(0, -86, 34, 22), "yellow", shade=6)
        a.blob_rect(-14, 40, 28, 80, 10, "dark", hi=False)
        a.circle(0, -20, 12, fill=c("red"), stroke=OUTLINE, sw=a.sw * 0.7)
        a.mark("tip", 0, -90)


def arthroscope(a):
    """A thin steel camera rod on a blue handle, its cable curling away."""
    with a.frame(128, 128, -45):
        a.blob_rect(-7, -126, 14, 120, 5, "steel", hi=False)
        a.blob_rect(-22, -12, 44, 96, 16, "blue")
        a.circle(0, -126, 8, fill=c("sky", L), stroke=OUTLINE, sw=a.sw * 0.7)
        a.line_pts([(0, 84), (14, 110), (-10, 124)], stroke=c("dark"), sw=a.sw * 2.2)
        a.mark("tip", 0, -126)


def knee_brace(a):
    """The brace as it lies on the tray: two blue cuffs joined by steel bars and a hinge."""
    for cy in (70, 186):
        a.shaded(rrect_pts(44, cy - 28, 168, 56, 22), "blue", shade=8)
    for x in (62, 194):
        a.shaded(rrect_pts(x - 9, 60, 18, 136, 8), "steel", shade=3, hi=False)
        a.shaded(ellipse_pts(x, 128, 22, 22), "gray", shade=5)
    a.mark("tip", 128, 128)


def joint_implant(a):
    """The knee implant held in forceps."""
    with a.frame(128, 128, -45):
        a.blob_rect(-6, -30, 12, 150, 5, "steel", hi=False)
        a.shaded(smooth([(-56, -120), (-58, -70), (-20, -52), (0, -60), (20, -52), (58, -70),
                         (56, -120)], per=6), "steel", shade=6)
        a.blob_rect(-56, -50, 112, 18, 6, "white", hi=False)
        a.mark("tip", 0, -80)


KNEE_TOOLS = {"xray_camera": xray_camera, "arthroscope": arthroscope, "knee_brace": knee_brace,
              "joint_implant": joint_implant}


def build(tools_dir, patient_dir):
    """Writes the leg, its conditions, the films and pieces, and the tools; returns the
    tools' tips."""
    for name, draw in LEG_CONDITIONS.items():
        draw().save(f"{patient_dir}/{name}.svg", BY)
    for name, draw in PIECES.items():
        draw().save(f"{patient_dir}/{name}.svg", BY)
    return draw_tools.build(tools_dir, KNEE_TOOLS, BY)
