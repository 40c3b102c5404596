"""Emergency department pictures: the injuries on the forearm's 1000 x 600 canvas (the arm
drawn by draw_skin), glass shards to pick out, the forearm's X-ray films, and the new tools
(splint and sling)."""

import random

from . import draw_tools
from .draw_skin import ARM_H, ARM_W
from .svgkit import OUTLINE, PAL, Art, ellipse_pts, rrect_pts, smooth

BY = __file__.rsplit("/", 1)[-1]
L, B, D = 0, 1, 2
# Where the injuries lie on the arm canvas (px); the levels place their targets there.
SPOTS = {"glass_1": (380, 280), "glass_2": (520, 330), "glass_3": (640, 270),
         "burn": (520, 300), "bite": (600, 310), "break": (470, 300), "cut": (520, 300)}
CUT_HALF = 150  # the gash runs this far either side of its centre, along the arm


def c(pal, tone=B):
    return PAL[pal][tone]


def arm_art():
    return Art(ARM_W, ARM_H, 6)


def shard_pts(x, y, s, seed):
    rnd = random.Random(seed)
    return [(x - 0.5 * s, y + 0.6 * s), (x + rnd.uniform(-0.2, 0.2) * s, y - 0.9 * s),
            (x + 0.55 * s, y + 0.3 * s)]


def glass_cuts():
    """Small bleeding nicks round where the shards went in."""
    a = arm_art()
    for k in (1, 2, 3):
        x, y = SPOTS["glass_%d" % k]
        a.ellipse(x, y + 10, 54, 30, fill=c("red", L), stroke=None, opacity=0.55)
        a.ellipse(x, y + 14, 18, 7, fill=c("blood", D), stroke=None)
    return a


def glass_shards():
    """The shards sticking out of the arm, glinting pale blue."""
    a = arm_art()
    for k in (1, 2, 3):
        x, y = SPOTS["glass_%d" % k]
        a.shaded(shard_pts(x, y - 20, 64, k), "ice", shade=4, hi=False, sw=4)
    return a


def shard_piece(seed):
    def draw():
        a = Art(160, 160, 5)
        a.shaded(shard_pts(80, 86, 80, seed), "ice", shade=6, hi=False)
        a.line(70, 60, 80, 110, stroke="#ffffff", sw=5)
        return a
    return draw


def burn(level):
    """The burn: red skin (1), with shiny blisters (2), or healing pink (0)."""
    def draw():
        a = arm_art()
        x, y = SPOTS["burn"]
        pal = "blush" if level == 0 else "red"
        a.shaded(smooth([(x - 170, y - 60), (x - 40, y - 100), (x + 140, y - 80),
                         (x + 180, y + 20), (x + 60, y + 100), (x - 150, y + 80)], per=6),
                 pal, shade=10, hi=False)
        if level == 2:
            for dx, dy, r in ((-90, -20, 30), (10, 30, 36), (100, -30, 26), (40, -50, 18)):
                a.shaded(ellipse_pts(x + dx, y + dy, r, r * 0.8), "cream", shade=4, hi=False,
                         sw=3)
                a.ellipse(x + dx - r * 0.3, y + dy - r * 0.3, r * 0.35, r * 0.2, fill="#ffffff",
                          stroke=None, opacity=0.7)
        return a
    return draw


def water():
    """Cool water running over the arm."""
    a = arm_art()
    x, y = SPOTS["burn"]
    a.ellipse(x, y, 240, 130, fill="#9fd8f5", stroke=None, opacity=0.45)
    for dx in (-150, -60, 30, 120):
        a.line(x + dx, y - 110, x + dx + 20, y + 110, stroke="#ffffff", sw=8)
    return a


def dressing():
    """A square white pad taped over the wound."""
    a = arm_art()
    x, y = SPOTS["burn"]
    a.shaded(rrect_pts(x - 150, y - 100, 300, 200, 18), "white", shade=6, hi=False)
    for dx in (-170, 150):
        a.shaded(rrect_pts(x + dx, y - 120, 20, 240, 6), "cream", shade=3, hi=False, sw=3)
    return a


def bite():
    """Two arcs of tooth marks, bleeding a little, with red round them."""
    a = arm_art()
    x, y = SPOTS["bite"]
    a.ellipse(x, y, 140, 90, fill=c("red", L), stroke=None, opacity=0.5)
    for k in range(6):
        t = -0.8 + 1.6 * k / 5
        for side in (-1, 1):
            a.ellipse(x + 100 * t, y + side * (50 - 20 * t * t), 11, 8, fill=c("blood", D),
                      stroke=None)
    return a


def bite_clean():
    """The washed bite: only faint pink marks left."""
    a = arm_art()
    x, y = SPOTS["bite"]
    for k in range(6):
        t = -0.8 + 1.6 * k / 5
        for side in (-1, 1):
            a.ellipse(x + 100 * t, y + side * (50 - 20 * t * t), 9, 6, fill=c("blush", D),
                      stroke=None)
    return a


def bruise_break():
    """The broken forearm: purple bruising and swelling over the bend."""
    a = arm_art()
    x, y = SPOTS["break"]
    a.ellipse(x, y, 180, 110, fill=c("red", L), stroke=None, opacity=0.45)
    for dx, dy, r in ((-40, -10, 60), (50, 20, 46), (0, 40, 30)):
        a.ellipse(x + dx, y + dy, r * 1.4, r, fill=c("purple"), stroke=None, opacity=0.5)
    return a


def splint_on():
    """A padded blue splint along the forearm, held by two straps."""
    a = arm_art()
    a.shaded(rrect_pts(230, 200, 560, 210, 40), "blue", shade=10)
    a.rect(260, 290, 500, 24, 12, fill=c("blue", D), stroke=None)
    for x in (320, 680):
        a.shaded(rrect_pts(x - 30, 180, 60, 250, 12), "gray", shade=4, hi=False)
    return a


def sling():
    """The sling's triangle of cloth under the arm, tied off at the left."""
    a = arm_art()
    a.shaded([(150, 160), (900, 420), (150, 520)], "white", shade=10, hi=False)
    a.circle(160, 170, 30, fill=c("white", D), stroke=OUTLINE, sw=4)
    return a


def gash(closed):
    def draw():
        a = arm_art()
        x, y = SPOTS["cut"]
        if not closed:
            a.shaded(ellipse_pts(x, y, CUT_HALF + 10, 26), "blood", shade=6, hi=False)
            a.ellipse(x, y, CUT_HALF - 14, 8, fill=c("blood", D), stroke=None)
        else:
            a.line(x - CUT_HALF, y, x + CUT_HALF, y, stroke=c("blush", D), sw=8)
            for k in range(-CUT_HALF + 20, CUT_HALF, 40):
                a.line(x + k - 6, y - 18, x + k + 6, y + 18, stroke="#2b3a8c", sw=5)
        return a
    return draw


def blood():
    """Blood smeared round the gash."""
    a = arm_art()
    x, y = SPOTS["cut"]
    for dx, dy, r in ((-120, 30, 40), (-20, -40, 50), (90, 40, 44), (150, -20, 30)):
        a.ellipse(x + dx, y + dy, r * 1.4, r, fill=c("blood"), stroke=None, opacity=0.7)
    return a


ARM_INJURIES = {
    "arm_glass_cuts": glass_cuts, "arm_glass": glass_shards, "arm_burn": burn(1),
    "arm_burn_blisters": burn(2), "arm_burn_healing": burn(0), "arm_water": water,
    "arm_dressing": dressing, "arm_dog_bite": bite, "arm_dog_bite_clean": bite_clean,
    "arm_break": bruise_break, "arm_splint": splint_on, "arm_sling": sling,
    "arm_gash": gash(False), "arm_gash_closed": gash(True), "arm_blood": blood,
}


def arm_xray(finding):
    """An X-ray film of the forearm's two long bones; `finding` 'break' shows the snapped one,
    'set' the same bone lined up again, None a plain view."""
    def draw():
        a = Art(400, 400, 5)
        a.rect(0, 0, 400, 400, 24, fill="#0f1d2b", stroke=OUTLINE)
        bone = "#e3edf4"
        a.ellipse(200, 200, 180, 120, fill="#2c3e50", stroke=None, opacity=0.9)
        a.poly(rrect_pts(30, 150, 340, 36, 16), fill=bone, stroke=None)
        if finding == "break":
            a.poly(rrect_pts(30, 214, 160, 32, 14), fill=bone, stroke=None)
            with a.frame(290, 240, 12):
                a.poly(rrect_pts(-80, -16, 160, 32, 14), fill=bone, stroke=None)
            a.line_pts([(196, 206), (206, 230), (198, 254)], stroke="#ff7f7f", sw=7)
        else:
            a.poly(rrect_pts(30, 214, 340, 32, 14), fill=bone, stroke=None)
            if finding == "set":
                a.circle(200, 230, 30, fill=None, stroke="#7fe08a", sw=6)
        return a
    return draw


PIECES = {
    **{"glass_shard_%d" % k: shard_piece(k) for k in (1, 2, 3)},
    "arm_xray_1": arm_xray(None), "arm_xray_break": arm_xray("break"),
    "arm_xray_set": arm_xray("set"),
}


def splint(a):
    """A padded blue splint board lying slanted on the tray."""
    with a.frame(128, 128, -45):
        a.blob_rect(-34, -110, 68, 220, 26, "blue")
        a.blob_rect(-10, -90, 20, 180, 8, "sky", hi=False)
        for y in (-60, 60):
            a.blob_rect(-44, y - 12, 88, 24, 8, "gray", hi=False)
        a.mark("tip", 0, 0)


def sling_tool(a):
    """The folded sling: a white cloth triangle with its knot."""
    a.shaded([(36, 70), (220, 70), (128, 210)], "white", shade=8)
    a.line(60, 90, 196, 90, stroke=c("white", D), sw=a.sw)
    a.circle(128, 64, 18, fill=c("white", D), stroke=OUTLINE, sw=a.sw * 0.7)
    a.mark("tip", 128, 128)


EMERGENCY_TOOLS = {"splint": splint, "sling": sling_tool}


def build(tools_dir, patient_dir):
    """Writes the injuries, the pieces and films, and the tools; returns the tools' tips."""
    for name, draw in ARM_INJURIES.items():
        draw().save(f"{patient_dir}/{name}.svg", BY)
    for name, draw in PIECES.items():
        draw().save(f"{patient_dir}/{name}.svg", BY)
    return draw_tools.build(tools_dir, EMERGENCY_TOOLS, BY)
