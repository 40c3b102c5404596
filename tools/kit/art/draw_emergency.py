"""Emergency department pictures: the injuries on the forearm's 1000 x 600 canvas (the arm
drawn by draw_skin), glass shards to pick out, the forearm's X-ray films, the nosebleed on
the face close-up's 600 x 600 canvas, the heart stop on the chest's 600 x 900 canvas
(draw_cancer) with the heart monitor's traces, and the new tools (splint, sling,
defibrillator paddles, the hands that press the chest)."""

import os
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


def bite_holes():
    """Where the teeth went in: two arcs of six, the lower jaw's a little wider."""
    x, y = SPOTS["bite"]
    for k in range(6):
        t = -0.8 + 1.6 * k / 5
        for side in (-1, 1):
            yield x + 100 * t, y + side * (50 - 20 * t * t)


def puncture(a, x, y, rim, hole, size):
    """One tooth mark: a dark hole in a red rim, outlined so it reads at a glance."""
    a.ellipse(x, y, 17 * size, 13 * size, fill=rim, stroke=OUTLINE, sw=3)
    a.ellipse(x + size, y + size, 9 * size, 6 * size, fill=hole, stroke=None)


def bite():
    """Two arcs of tooth marks, bleeding a little, with red round them."""
    a = arm_art()
    x, y = SPOTS["bite"]
    a.ellipse(x, y, 150, 96, fill=c("red", L), stroke=None, opacity=0.4)
    for px, py in bite_holes():
        puncture(a, px, py, c("red"), c("blood", D), 1.0)
        a.ellipse(px + 1, py + 1, 5, 3.5, fill=OUTLINE, stroke=None)
    return a


def bite_clean():
    """The washed bite: the tooth marks still show, pink-rimmed, no longer bleeding."""
    a = arm_art()
    for px, py in bite_holes():
        puncture(a, px, py, c("blush", D), c("red", D), 0.8)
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


def sling(pal="white"):
    """The sling's cloth cradling the forearm: it sags under the arm, its hem runs along the
    top, the strap goes up to the neck from the knot at the left, folds gather at the point."""
    def draw():
        a = arm_art()
        # the strap up to the neck, behind the cloth
        a.shaded([(128, 0), (186, 0), (196, 170), (138, 178)], pal, shade=8, hi=False)
        cloth = smooth([(150, 162), (420, 240), (700, 330), (890, 410), (900, 440),
                        (760, 488), (460, 540), (210, 540), (146, 500)], per=8)
        a.shaded(cloth, pal, shade=26, hi=False)
        # the hem: a folded-over band along the top edge
        a.line_pts(smooth([(170, 190), (430, 262), (700, 348), (872, 420)], False, 8),
                   stroke=c(pal, D), sw=14)
        a.line_pts(smooth([(176, 178), (430, 250), (700, 336), (868, 408)], False, 8),
                   stroke=c(pal, L), sw=5)
        # folds fanning out from the point towards the knot
        for ctrl in (((860, 436), (640, 430), (360, 420), (200, 400)),
                     ((850, 448), (620, 468), (380, 486), (220, 470)),
                     ((820, 462), (600, 500), (420, 524), (300, 520))):
            a.line_pts(smooth(list(ctrl), False, 8), stroke=c(pal, D), sw=5)
        # the knot and its two ends
        for x, deg in ((138, 20), (188, -20)):
            a.blob_ellipse(x, 218, 18, 40, pal, deg=deg, hi=False, shade=5)
        a.blob_circle(160, 172, 34, pal, shade=8)
        a.line(146, 160, 170, 188, stroke=c(pal, D), sw=4)
        return a
    return draw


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


# The sling colours a patient may choose from besides the plain white one.
SLINGS = ["blue", "pink"]


ARM_INJURIES = {
    **{"arm_sling_%s" % k: sling(k) for k in SLINGS},
    "arm_glass_cuts": glass_cuts, "arm_glass": glass_shards, "arm_burn": burn(1),
    "arm_burn_blisters": burn(2), "arm_burn_healing": burn(0), "arm_water": water,
    "arm_dressing": dressing, "arm_dog_bite": bite, "arm_dog_bite_clean": bite_clean,
    "arm_break": bruise_break, "arm_splint": splint_on, "arm_sling": sling(),
    "arm_gash": gash(False), "arm_gash_closed": gash(True), "arm_blood": blood,
}


# -- the nosebleed, on the face close-up (draw_skin's 600 x 600 canvas) --

NOSE = (300, 292)  # the tip of the nose; the nostrils sit under it
NOSE_SPOTS = {"nose": NOSE, "bridge": (300, 236), "lip": (300, 352), "chin": (300, 408)}


def face_art():
    return Art(600, 600, 6)


def nostrils(a):
    x, y = NOSE
    return [(x - 17, y + 10), (x + 17, y + 10)]


def nose():
    """The nose the face close-up leaves out, drawn so the bleed has somewhere to come from."""
    a = face_art()
    x, y = NOSE
    a.line_pts(smooth([(x - 6, y - 62), (x - 14, y - 20), (x - 28, y + 6), (x - 14, y + 16),
                       (x, y + 12), (x + 14, y + 16), (x + 28, y + 6)], 6),
               stroke=c("skin", D), sw=5)
    return a


def nosebleed():
    """Blood running from both nostrils over the lip."""
    a = face_art()
    for k, (x, y) in enumerate(nostrils(a)):
        a.shaded(smooth([(x - 7, y), (x - 9, y + 28), (x - 4 + 6 * k, y + 50), (x + 3, y + 54),
                         (x + 8, y + 30), (x + 7, y)], 4), "blood", shade=3, hi=False, sw=3)
        a.circle(x, y + 58 + 6 * k, 6, fill=c("blood"), stroke=None)
    return a


def nose_smear():
    """Blood smeared on the lip and chin."""
    a = face_art()
    for (x, y, rx, ry) in ((300, 352, 52, 14), (288, 396, 26, 12), (316, 414, 20, 10)):
        a.ellipse(x, y, rx, ry, fill=c("blood"), stroke=None, opacity=0.65)
    return a


def nose_red():
    """The sore, swollen inside of the nose: redness round the nostrils."""
    a = face_art()
    x, y = NOSE
    a.ellipse(x, y, 50, 30, fill=c("red", L), stroke=None, opacity=0.55)
    return a


def nose_plugs():
    """A small cotton plug in each nostril."""
    a = face_art()
    for x, y in nostrils(a):
        a.blob_ellipse(x, y + 8, 11, 9, "white", hi=False, sw=3)
    return a


# -- something in the eye (the patient's right eye, on the viewer's left) --

EYE = (236, 282)  # draw_patient's eye; its white is 27 x 33 px
EYE_SPOTS = {"eye": EYE, "grit_1": (222, 268), "grit_2": (252, 286), "grit_3": (226, 304)}


def eye_red():
    """The sore eye: red all round it."""
    a = face_art()
    x, y = EYE
    a.ellipse(x, y, 56, 58, fill=c("red", L), stroke=None, opacity=0.55)
    return a


def eye_grit():
    """Dark specks of metal on the eye."""
    a = face_art()
    for k in (1, 2, 3):
        x, y = EYE_SPOTS["grit_%d" % k]
        a.circle(x, y, 7, fill=c("steel", D), stroke=OUTLINE, sw=2.5)
    return a


def eye_tears():
    """A wet eye: a shine on it and tears running down the cheek."""
    a = face_art()
    x, y = EYE
    a.ellipse(x, y + 30, 30, 8, fill=c("sky"), stroke=None, opacity=0.8)
    for dx, length in ((-12, 40), (10, 26)):
        a.line(x + dx, y + 36, x + dx - 4, y + 36 + length, stroke=c("sky", D), sw=7)
        a.circle(x + dx - 4, y + 40 + length, 7, fill=c("sky"), stroke=None)
    return a


def eye_patch():
    """A padded white patch over the eye, taped on."""
    a = face_art()
    x, y = EYE
    a.shaded(ellipse_pts(x, y, 50, 56), "white", shade=6, sw=4)
    for dy in (-26, 26):
        with a.frame(x, y + dy, -20):
            a.blob_rect(-62, -9, 124, 18, 6, "cream", hi=False, sw=3)
    return a


FACE_INJURIES = {"face_eye_red": eye_red, "face_eye_grit": eye_grit,
                 "face_eye_tears": eye_tears, "face_eye_patch": eye_patch,
                 "face_nose": nose, "face_nosebleed": nosebleed, "face_nose_smear": nose_smear,
                 "face_nose_red": nose_red, "face_nose_plugs": nose_plugs}


# -- the heart stop, on the chest (draw_cancer's 600 x 900 canvas) --

CHEST_SPOTS = {"press": (300, 330), "pad_top": (210, 210), "pad_side": (430, 470)}


def chest_art():
    return Art(600, 900, 6)


def chest_pads():
    """The two defibrillator pads, under the right collarbone and on the left side, wired."""
    a = chest_art()
    for k, key in enumerate(("pad_top", "pad_side")):
        x, y = CHEST_SPOTS[key]
        a.shaded(rrect_pts(x - 62, y - 46, 124, 92, 22), "white", shade=6, sw=4)
        a.circle(x, y, 20, fill=c("gray"), stroke=OUTLINE, sw=3)
        a.line_pts(smooth([(x + 62, y), (x + 110, y + 30), (596, y + 60 - 40 * k)], 6),
                   stroke=c("red") if k else c("dark", L), sw=6)
    return a


def chest_pale():
    """The grey-blue of skin without a heartbeat, over the whole chest."""
    a = chest_art()
    a.rect(40, 10, 520, 880, 60, fill="#9fb4d6", stroke=None, opacity=0.55)
    return a


def chest_press():
    """Where the hands go: the middle of the chest, over the breastbone."""
    a = chest_art()
    x, y = CHEST_SPOTS["press"]
    a.circle(x, y, 58, fill=c("red", L), stroke=None, opacity=0.35)
    return a


CHEST_INJURIES = {"chest_pads": chest_pads, "chest_pale": chest_pale,
                  "chest_press": chest_press}


def ecg(trace):
    """The heart monitor's screen: `trace` 'flat' a flat line with the alarm lit, 'shock' the
    flat line broken by the shock's spike, 'beat' a steady heartbeat; a number after 'flat'
    or 'beat' moves the bright sweep along (for the monitor's loop)."""
    kind, sweep = trace.rstrip("0123456789"), int(trace[-1]) if trace[-1].isdigit() else 0
    def draw():
        a = Art(400, 400, 5)
        a.rect(0, 0, 400, 400, 24, fill="#10241e", stroke=OUTLINE)
        for y in (100, 200, 300):
            a.line(20, y, 380, y, stroke="#1f4a3c", sw=2)
        green = "#7dff9a"
        if kind == "flat":
            a.line(24, 220, 376, 220, stroke=green, sw=6)
            a.circle(350, 50, 20, fill="#ff5a5a" if sweep % 2 == 0 else "#6a2a2a",
                     stroke=None)
        elif kind == "shock":
            a.line_pts([(24, 220), (170, 220), (190, 40), (210, 360), (230, 220), (376, 220)],
                       stroke=green, sw=6)
            a.circle(350, 50, 20, fill="#ffd23d", stroke=None)
        else:
            pts = []
            for b in range(3):
                x0 = 24 + b * 120
                pts += [(x0, 220), (x0 + 40, 220), (x0 + 52, 190), (x0 + 62, 220),
                        (x0 + 70, 90), (x0 + 80, 270), (x0 + 90, 220), (x0 + 120, 220)]
            a.line_pts(pts, stroke=green, sw=6)
            a.circle(350, 50, 20, fill="#7dff9a" if sweep % 2 == 0 else "#2a6a3c",
                     stroke=None)
        if sweep:
            a.rect(24 + 110 * (sweep - 1), 60, 24, 300, 8, fill="#10241e", stroke=None,
                   opacity=0.8)
        return a
    return draw


ECG = ["ecg_flat", "ecg_shock", "ecg_beat", "ecg_flat1", "ecg_flat2", "ecg_beat1", "ecg_beat2",
       "ecg_beat3"]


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
    **{name: ecg(name[4:]) for name in ECG},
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
    a.shaded(smooth([(36, 70), (220, 70), (138, 198), (118, 198)], per=6), "white", shade=8)
    a.line(60, 90, 196, 90, stroke=c("white", D), sw=a.sw)
    for x in (104, 152):
        a.line(x, 104, 128 + (x - 128) * 0.3, 178, stroke=c("white", D), sw=a.sw * 0.6)
    a.blob_circle(128, 64, 20, "white", shade=5)
    a.mark("tip", 128, 128)


def defibrillator(a):
    """The defibrillator's two paddles, their grips up, wired together."""
    for x, deg in ((84, -12), (172, 12)):
        with a.frame(x, 128, deg):
            a.blob_rect(-40, 20, 80, 56, 14, "steel")
            a.blob_rect(-18, -70, 36, 96, 12, "orange")
            a.rect(-14, -46, 28, 10, 4, fill=c("orange", D), stroke=None)
    a.line_pts(smooth([(84, 60), (128, 26), (172, 60)], 6), stroke=c("dark"), sw=a.sw * 1.4)
    a.mark("tip", 128, 190)


def hands(a):
    """Two hands laid one on the other, fingers laced, heel of the hand down."""
    a.blob_ellipse(128, 150, 78, 60, "skin")
    for k in range(4):
        a.blob_rect(70 + k * 30, 62, 24, 70, 12, "skin", hi=False)
    a.blob_ellipse(128, 130, 70, 46, "skin", hi=False)
    a.line(96, 130, 160, 130, stroke=c("skin", D), sw=a.sw)
    a.mark("tip", 128, 168)


def sling_icon(pal):
    """A choice button's folded sling in one colour."""
    def draw():
        a = Art(256, 256, 5)
        a.shaded(smooth([(30, 60), (226, 60), (140, 206), (116, 206)], per=6), pal, shade=10)
        a.line(52, 80, 204, 80, stroke=c(pal, D), sw=8)
        for x in (100, 156):
            a.line(x, 96, 128 + (x - 128) * 0.3, 186, stroke=c(pal, D), sw=4)
        a.blob_circle(128, 56, 22, pal, shade=6)
        return a
    return draw


ITEMS = {"sling_%s" % k: sling_icon(k) for k in ["white"] + SLINGS}


def eye_drops(a):
    """A squeeze bottle of numbing eye drops, its nozzle down."""
    with a.frame(128, 116, -20):
        a.blob_rect(-38, -70, 76, 110, 20, "teal")
        a.blob_rect(-30, -30, 60, 40, 8, "white", hi=False)
        a.shaded([(-16, 40), (16, 40), (6, 84), (-6, 84)], "white", shade=3)
        a.line(-12, -12, 12, -12, stroke=c("teal", D), sw=a.sw)
        a.mark("tip", 0, 86)


EMERGENCY_TOOLS = {"eye_drops": eye_drops, "splint": splint, "sling": sling_tool,
                   "defibrillator": defibrillator, "cpr_hands": hands}


def build(tools_dir, patient_dir):
    """Writes the injuries, the pieces and films, and the tools; returns the tools' tips."""
    for name, draw in ARM_INJURIES.items():
        draw().save(f"{patient_dir}/{name}.svg", BY)
    for name, draw in {**FACE_INJURIES, **CHEST_INJURIES, **PIECES}.items():
        draw().save(f"{patient_dir}/{name}.svg", BY)
    items_dir = os.path.join(os.path.dirname(patient_dir), "Items")
    os.makedirs(items_dir, exist_ok=True)
    for name, draw in ITEMS.items():
        draw().save(f"{items_dir}/{name}.svg", BY)
    return draw_tools.build(tools_dir, EMERGENCY_TOOLS, BY)
