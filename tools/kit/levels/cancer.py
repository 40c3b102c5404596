"""The CANCER department's levels: assets/Department/4/4N.json, with their clips under
assets/Animations/Cancer/.

The patient lies seen from the front, chest and belly in the middle, the framed face under
the notice bar. Conditions share the chest's 600 x 900 px canvas (tools/kit/art/draw_cancer.py),
so a spot at picture pixel (px, py) lies at at(px, py). Scans are held up on the viewer over
the shoulder; the bedside monitor loops the scanner's views."""

from .. import choice_ui, steps
from ..art.draw_cancer import CUT_HALF, SPOTS
from ..bodies import CHEST
from ..level import (ANGRY, AUTO, BOTH, CLICK, CONFUSE, FADE_IN, FADE_OUT, INJECT, NORMAL, POP,
                     SCRUB, SMILE, SNIP, SPRAY, SQUEEZE, WHOOSH, Level)
from ..steps import P, Steps, germs, monitor, near, tap, tap_fade, write_department
from .dermatology import PLASTERS, choice_step
from .foot import reading_step

WRITER = "tools/kit/levels/cancer.py"
DEPARTMENT = 4
at = CHEST.world
VIEWER = (0.3, 2.0, 0)  # where scans are held up, over the shoulders
STAND = (3.6, 1.2, 0)  # where the drip bag hangs, beside the patient's shoulder
# The kidney dish for what is lifted out sits beside the belly.
STEPS = Steps("Cancer", viewer=("Viewer", "Views", VIEWER), dish=(3.7, -4.6, 0),
              dish_spots=[(3.15, -4.65), (3.7, -4.4), (4.25, -4.65)])
CLIPS = STEPS.clips  # asset path -> clip, written with the levels
arrive, rub, fit, lift_out = STEPS.arrive, STEPS.rub, STEPS.fit, STEPS.pick_out
animated_tool, zoom_step = STEPS.animated_tool, STEPS.zoom_step


def spot(name):
    return at(*SPOTS[name])


def cut_end(k, name="cut", half=CUT_HALF):
    """A point on an incision: k -1 its left end, 1 its right."""
    x, y = SPOTS[name]
    return at(x + k * half, y)


# -- step builders of this department --

def scans(lv, name, views, speed, notice, where, zoom=False, face=None):
    """Tap to scan: the scanner's views flip past on the viewer; with `zoom` the camera
    closes in on the last one meanwhile."""
    return STEPS.viewer(lv, name, views, speed, notice, "ultrasound_probe", where,
                        zoom_to=VIEWER if zoom else None, face=face)


def stitches(lv, name, cut_rid, closed, threads, cut="cut", half=CUT_HALF,
             notice="Tap, then draw each thread across the cut"):
    """Tap, then draw each thread across the incision from its ring to the other side."""
    ends = []
    for k in range(threads):
        t = -0.6 + 1.2 * k / (threads - 1) if threads > 1 else 0.0
        x, y, _ = cut_end(t, cut, half)
        ends.append(((x - 0.12, y + 0.45, 0), (x + 0.12, y - 0.45, 0)))
    return steps.stitches(lv, name, notice, ends, cut_rid, P(closed),
                          hint=cut_end(-0.5, cut, half))


def drip(lv, name, notice, line, shrink=None, grow=None, bag_at=STAND, face=SMILE):
    """Tap to start the drip: the bag hangs on its stand, the line fills and (with `shrink`)
    the lump gives way to its smaller picture `grow` as the medicine runs in."""
    s = fit(lv, name, "drip_bag", notice, "Sprites/Tools/drip_bag.svg", bag_at,
            name.lower() + "_bag", [], length=1.6, scale=1.0, face=face, keep=True)
    lv.sub(s, "Line", "SpriteFade", OperationObject=line, fadeSpeed=4, fade=FADE_IN,
           inputType=AUTO)
    if shrink is not None:
        lv.sub(s, "Shrink", "SpriteFade", OperationObject=shrink, fadeSpeed=3, fade=FADE_OUT,
               inputType=AUTO)
        lv.sub(s, "Smaller", "SpriteFade", OperationObject=grow, fadeSpeed=3, fade=FADE_IN,
               inputType=AUTO)
    return s


def heart_check(lv, name, where, frm=64, to=78):
    return reading_step(lv, name, "scanner", where, "Drag the meter onto the chest",
                        "Heart rate", "bpm", frm, to, seconds=2.4)


def dressing_choice(lv, name, where, face=SMILE):
    s = choice_step(lv, name, "bandage_roll",
                    "Use the arrows to look at the plasters, tap one, then tap the tick",
                    (2.6, -6.2, 0), isExpressionChange=True, faceExpression=face)
    patch = lv.prop(s, "Plaster", "", where, scale=1.3, layer="Items", active=True)
    choice_ui.chooser(lv, s, "Plasters", PLASTERS, patch.components[0]["id"])
    return s


VIEWS = ["cancer_scan_1", "cancer_scan_2", "cancer_scan_3", "cancer_scan_4"]


def base(name, description, tasks, time, coins, performance, face, screen=VIEWS):
    lv = Level(CHEST, name, description, tasks, time, coins, performance, head=face)
    monitor(lv, screen, (3.7, 3.1, 0))
    return lv


# -- the levels --

def level_40():
    """Scan and biopsy: a lump in the chest scanned and a small sample taken."""
    lv = base("Level_40", "She found a lump in her chest. Scan it and take a tiny sample to "
              "test.", ["Clean the skin", "Put on the gel", "Scan the lump", "Take a sample",
                        "Put on a plaster"], 55.5, 205, 90, 2)
    _, lump = lv.overlay("Lump", "cancer_lump", 1)
    _, anti = lv.overlay("Antiseptic", "cancer_antiseptic_lump", 2, alpha=0.0)
    _, gel = lv.overlay("Gel", "cancer_gel", 3, alpha=0.0)
    _, dot = lv.overlay("Puncture", "cancer_puncture", 4, alpha=0.0)
    rub(lv, "Step_Clean", "cotton_ball", spot("lump"), "Rub the skin clean, up and down", anti,
        FADE_IN, SCRUB)
    tap_fade(lv, "Step_Gel", "ointment_tube", "Tap to put scanning gel on the lump",
             spot("lump"), gel, FADE_IN, SQUEEZE, more=[(anti, FADE_OUT)])
    scans(lv, "Step_Scan", VIEWS, 0.5, "Tap to scan the lump", spot("lump"))
    arrive(lv, "Step_Sample", "biopsy_needle", spot("lump"), "Drag the needle onto the lump",
           gel, FADE_OUT, INJECT, face=ANGRY)
    tap_fade(lv, "Step_Plaster", "bandage_roll", "Tap to put a plaster on", spot("lump"), dot,
             FADE_IN, WHOOSH, face=SMILE)
    del lump
    return lv


def level_41():
    """Chemo drip: the medicine runs in through a line in the chest; the lump shrinks."""
    lv = base("Level_41", "Time for his medicine. Check his heart, hang the drip and watch "
              "the lump shrink.", ["Check the heart", "Clean the skin", "Numb the skin",
                                   "Start the drip", "Scan the lump again"], 62, 217, 96, 1)
    lump, lump_rid = lv.overlay("Lump", "cancer_lump", 1)
    _, small = lv.overlay("Smaller", "cancer_lump_small", 2, alpha=0.0)
    _, anti = lv.overlay("Antiseptic", "cancer_antiseptic_port", 3, alpha=0.0)
    _, numb = lv.overlay("Numb", "cancer_numb_port", 4, alpha=0.0)
    _, line = lv.overlay("Line", "cancer_line", 5, alpha=0.0)
    heart_check(lv, "Step_Heart", spot("field"))
    arrive(lv, "Step_Spray", "spray_bottle", spot("port"), "Drag the spray under the "
           "collarbone", anti, FADE_IN, SPRAY)
    arrive(lv, "Step_Numb", "syringe", spot("port"), "Drag the syringe under the collarbone",
           numb, FADE_IN, INJECT, face=ANGRY, more=[(anti, FADE_OUT)])
    drip(lv, "Step_Drip", "Tap to hang the drip", line, lump_rid, small)
    scans(lv, "Step_Check", ["cancer_scan_1", "cancer_scan_small"], 0.6,
          "Tap to scan the lump again", spot("lump"), zoom=True)
    del lump
    return lv


def level_42():
    """Tumour excision: the lump cut out and lifted into the dish, the cut stitched."""
    lv = base("Level_42", "The lump has to come out. Numb the skin, cut it out and stitch "
              "the cut.", ["Spray antiseptic", "Numb the skin", "Mark where to cut",
                           "Open the skin", "Lift the lump out", "Stitch the cut"],
              66, 229, 102, 3)
    lump, _ = lv.overlay("Lump", "cancer_lump", 1)
    _, anti = lv.overlay("Antiseptic", "cancer_antiseptic_lump", 2, alpha=0.0)
    _, numb = lv.overlay("Numb", "cancer_numb_lump", 3, alpha=0.0)
    _, mark = lv.overlay("Marked", "cancer_cut_closed", 4, alpha=0.0, color=[0.6, 0.3, 0.9, 0])
    cut, cut_rid = lv.overlay("Cut", "cancer_cut", 5, alpha=0.0)
    arrive(lv, "Step_Spray", "spray_bottle", spot("lump"), "Drag the spray onto the lump",
           anti, FADE_IN, SPRAY)
    arrive(lv, "Step_Numb", "syringe", spot("lump"), "Drag the syringe beside the lump", numb,
           FADE_IN, INJECT, face=ANGRY, more=[(anti, FADE_OUT)])
    rub(lv, "Step_Mark", "skin_marker", spot("lump"), "Mark the lump: rub left and right", mark, FADE_IN, CLICK, direction=BOTH)
    tap_fade(lv, "Step_Cut", "scalpel", "Tap to open the skin", cut_end(0), cut_rid, FADE_IN,
             SNIP, more=[(mark, FADE_OUT), (numb, FADE_OUT)])
    lift_out(lv, "Step_Lift", "Drag the lump into the dish",
             [("cancer_tumour", spot("lump"))], replaces=lump)
    stitches(lv, "Step_Stitch", cut_rid, "cancer_cut_closed", 3)
    del cut
    return lv


def level_43():
    """Radiation mark-up: the field found on the scan, marked on the skin, the beam lined up."""
    lv = base("Level_43", "The beam must hit only the lump. Scan, mark the spot and line up "
              "the machine.", ["Scan the lump", "Mark the beam's field", "Line up the beam",
                               "Soothe the skin", "Check the scan"], 58, 241, 108, 4)
    lump, lump_rid = lv.overlay("Lump", "cancer_lump", 1)
    _, small = lv.overlay("Smaller", "cancer_lump_small", 2, alpha=0.0)
    _, marks = lv.overlay("Marks", "cancer_marks", 3, alpha=0.0)
    _, red = lv.overlay("Redness", "cancer_redness", 4, alpha=0.0)
    scans(lv, "Step_Scan", VIEWS, 0.45, "Tap to find the lump on the scan", spot("lump"),
          zoom=True)
    rub(lv, "Step_Mark", "skin_marker", spot("field"), "Mark the chest: rub up and down", marks, FADE_IN, CLICK)
    animated_tool(lv, "Step_Beam", "radiation_head", "Tap to line up the beam and treat the "
                  "lump", spot("lump"), "beam_43", 2.4, 0, sweep=0.5, face=NORMAL,
                  more=[(lump_rid, FADE_OUT), (small, FADE_IN), (red, FADE_IN)])
    rub(lv, "Step_Soothe", "cotton_ball", spot("field"), "Rub the cream onto the sore skin",
        red, FADE_OUT, SCRUB, face=SMILE)
    scans(lv, "Step_Check", ["cancer_scan_3", "cancer_scan_small"], 0.6, "Tap to check the "
          "lump on the scan", spot("lump"))
    del lump
    return lv


def level_44():
    """Port implant: a small port set under the collarbone for later drips."""
    lv = base("Level_44", "He needs many drips. Put a small port under his skin so each one "
              "is easy.", ["Kill the germs", "Clean and numb the skin", "Make a small cut",
                           "Fit the port", "Stitch the cut", "Pick a plaster"], 73, 253, 114, 5)
    _, anti = lv.overlay("Antiseptic", "cancer_antiseptic_port", 1, alpha=0.0)
    _, numb = lv.overlay("Numb", "cancer_numb_port", 2, alpha=0.0)
    port, _ = lv.overlay("Port", "cancer_port_in", 3, active=False)
    cut, cut_rid = lv.overlay("Cut", "cancer_port_cut", 4, alpha=0.0)
    p = spot("port")
    germs(lv, "Step_Germs", "cotton_swab", [near(p, -0.7, 0.3), near(p, 0.8, -0.2),
                                            near(p, 0.1, -0.9)],
          "Touch a germ with the swab, then tap the germ")
    arrive(lv, "Step_Spray", "spray_bottle", p, "Drag the spray under the collarbone", anti,
           FADE_IN, SPRAY)
    arrive(lv, "Step_Numb", "syringe", p, "Drag the syringe under the collarbone", numb,
           FADE_IN, INJECT, face=ANGRY, more=[(anti, FADE_OUT)])
    tap_fade(lv, "Step_Cut", "scalpel", "Tap to make a small cut", p, cut_rid, FADE_IN, SNIP)
    s = fit(lv, "Step_Port", "chemo_port", "Tap to slide the port in", P("cancer_port"), p,
            "port_44", [port.id], scale=0.6)
    s.step_fields.update(isExpressionChange=True, faceExpression=CONFUSE)
    stitches(lv, "Step_Stitch", cut_rid, "cancer_port_closed", 2, cut="port", half=46)
    dressing_choice(lv, "Step_Plaster", p)
    del cut
    return lv


def level_45():
    """Skin graft: a patch of skin cancer cut out and covered with new skin."""
    lv = base("Level_45", "A patch of skin cancer on her belly. Cut it out and cover it with "
              "new skin.", ["Look closer", "Clean and numb it", "Cut the patch out",
                            "Take new skin", "Lay the new skin", "Stitch it in place"],
              60.5, 265, 120, 6)
    mole, mole_rid = lv.overlay("Patch", "cancer_mole", 1)
    _, anti = lv.overlay("Antiseptic", "cancer_antiseptic_mole", 2, alpha=0.0)
    _, numb = lv.overlay("Numb", "cancer_numb_mole", 3, alpha=0.0)
    _, wound = lv.overlay("Wound", "cancer_wound", 4, alpha=0.0)
    _, taken = lv.overlay("Donor", "cancer_donor", 5, alpha=0.0)
    graft, graft_rid = lv.overlay("Graft", "cancer_graft", 6, active=False)
    zoom_step(lv, "Step_Closer", "Looking closer at the dark patch", spot("mole"), 4.6,
              anti)
    arrive(lv, "Step_Numb", "syringe", spot("mole"), "Drag the syringe beside the dark patch",
           numb, FADE_IN, INJECT, face=ANGRY, more=[(anti, FADE_OUT)])
    animated_tool(lv, "Step_Cut", "scalpel", "Tap to cut the dark patch out", spot("mole"),
                  "cut_45", 2.0, 6, more=[(mole_rid, FADE_OUT), (wound, FADE_IN),
                                          (numb, FADE_OUT)])
    rub(lv, "Step_Take", "dermatome", spot("donor"), "Slide the graft knife along the skin, "
        "up and down", taken, FADE_IN, SCRUB)
    fit(lv, "Step_Lay", "forceps", "Tap to lay the new skin on the wound",
        P("cancer_graft_piece"), spot("mole"), "graft_45", [graft.id], scale=0.55)
    s = tap(lv, "Step_Stitch", "suture_needle", "Tap, then draw the thread across the edge",
            spot("mole"), face=NORMAL)
    x, y, _ = spot("mole")
    lv.stitch(s, "Stitch", (x - 0.9, y + 0.3, 0), (x - 0.3, y - 0.3, 0), graft_rid,
              P("cancer_graft_stitched"), clipIndex=SNIP, duration=0.3)
    del mole
    return lv


def level_46():
    """Skin cancer removal: the dark patch checked, cut out with a margin and the cut closed."""
    lv = base("Level_46", "A dark patch that keeps growing. Check it, cut it out and close the "
              "skin.", ["Look closer and kill the germs", "Mark round the patch",
                        "Numb and cut it out", "Lift it out", "Stitch the cut",
                        "Pick a plaster"], 77, 277, 126, 3)
    mole, mole_rid = lv.overlay("Patch", "cancer_mole", 1)
    _, anti = lv.overlay("Antiseptic", "cancer_antiseptic_mole", 2, alpha=0.0)
    _, numb = lv.overlay("Numb", "cancer_numb_mole", 3, alpha=0.0)
    _, mark = lv.overlay("Marked", "cancer_mole_closed", 4, alpha=0.0, color=[0.6, 0.3, 0.9, 0])
    cut, cut_rid = lv.overlay("Cut", "cancer_mole_cut", 5, alpha=0.0)
    m = spot("mole")
    zoom_step(lv, "Step_Closer", "Looking closer at the dark patch", m, 4.6, anti)
    germs(lv, "Step_Germs", "cotton_swab", [near(m, -0.8, 0.5), near(m, 0.9, 0.1),
                                            near(m, 0.0, -0.9)],
          "Touch a germ with the swab, then tap the germ")
    rub(lv, "Step_Mark", "skin_marker", m, "Mark the patch: rub left and right", mark,
        FADE_IN, CLICK, direction=BOTH)
    arrive(lv, "Step_Numb", "syringe", m, "Drag the syringe beside the dark patch", numb,
           FADE_IN, INJECT, face=ANGRY, more=[(anti, FADE_OUT)])
    animated_tool(lv, "Step_Cut", "scalpel", "Tap to cut round the patch", m, "cut_46", 2.0, 6,
                  more=[(cut_rid, FADE_IN), (mark, FADE_OUT), (numb, FADE_OUT)])
    lift_out(lv, "Step_Lift", "Drag the dark patch into the dish", [("cancer_tumour", m)],
             replaces=mole)
    stitches(lv, "Step_Stitch", cut_rid, "cancer_mole_closed", 3, cut="mole", half=70)
    dressing_choice(lv, "Step_Plaster", m)
    del cut, mole_rid
    return lv


def level_47():
    """Keyhole removal: the lump reached through two small holes with the camera."""
    lv = base("Level_47", "A lump deep in the belly. Reach it through two tiny holes and lift "
              "it out.", ["Check the heart", "Clean and numb the belly", "Make the keyholes",
                          "Look inside", "Free and lift out the lump", "Cover the keyholes"],
              71.5, 289, 132, 4)
    _, anti = lv.overlay("Antiseptic", "cancer_antiseptic_belly", 1, alpha=0.0)
    _, numb = lv.overlay("Numb", "cancer_numb_lump", 2, alpha=0.0, offset=(-0.8, -2.9))
    _, holes = lv.overlay("Keyholes", "cancer_keyholes", 3, alpha=0.0)
    _, tape = lv.overlay("Plasters", "cancer_plasters", 4, alpha=0.0)
    b = spot("belly")
    heart_check(lv, "Step_Heart", spot("field"))
    arrive(lv, "Step_Spray", "spray_bottle", b, "Drag the spray onto the belly", anti, FADE_IN,
           SPRAY)
    arrive(lv, "Step_Numb", "syringe", b, "Drag the syringe to the belly", numb, FADE_IN,
           INJECT, face=ANGRY, more=[(anti, FADE_OUT)])
    tap_fade(lv, "Step_Keyholes", "scalpel", "Tap to make the keyholes", spot("key1"), holes,
             FADE_IN, SNIP, more=[(numb, FADE_OUT)])
    scans(lv, "Step_Inside", VIEWS, 0.45, "Tap to put the camera in", spot("key2"), zoom=True)
    animated_tool(lv, "Step_Free", "forceps", "Tap to free the lump", spot("key2"), "free_47",
                  2.0, 6, face=NORMAL)
    lift_out(lv, "Step_Lift", "Drag the lump into the dish", [("cancer_tumour", spot("key1"))])
    tap_fade(lv, "Step_Cover", "tape_roll", "Tap to cover the keyholes", spot("key2"), tape,
             FADE_IN, CLICK, face=SMILE, more=[(holes, FADE_OUT)])
    return lv


def level_48():
    """The big one: the lump scanned and sampled, cut out, a port fitted and the drip run."""
    lv = base("Level_48", "The whole treatment: scan and test the lump, take it out, then fit a "
              "port and start the drip.", ["Scan and sample the lump", "Open the skin",
                                           "Lift the lump out", "Stitch the cut",
                                           "Fit the port", "Start the drip"],
              67, 301, 138, 5)
    lump, lump_rid = lv.overlay("Lump", "cancer_lump", 1)
    _, gel = lv.overlay("Gel", "cancer_gel", 2, alpha=0.0)
    _, numb = lv.overlay("Numb", "cancer_numb_lump", 3, alpha=0.0)
    cut, cut_rid = lv.overlay("Cut", "cancer_cut", 4, alpha=0.0)
    _, opened = lv.overlay("Open", "cancer_open", 5, alpha=0.0)
    port, _ = lv.overlay("Port", "cancer_port_in", 6, active=False)
    _, line = lv.overlay("Line", "cancer_line", 7, alpha=0.0)
    s = scans(lv, "Step_Scan", VIEWS, 0.4, "Tap to scan the lump", spot("lump"), zoom=True)
    lv.sub(s, "Gel", "SpriteFade", OperationObject=gel, fadeSpeed=3, fade=FADE_IN,
           inputType=AUTO, active=True)
    arrive(lv, "Step_Sample", "biopsy_needle", spot("lump"), "Drag the needle onto the lump",
           gel, FADE_OUT, INJECT, face=ANGRY, more=[(numb, FADE_IN)])
    zoom_step(lv, "Step_Open", "Opening the skin over the lump", spot("lump"), 4.6, opened,
              icon="scalpel")
    lift_out(lv, "Step_Lift", "Drag the lump into the dish", [("cancer_tumour", spot("lump"))],
             replaces=lump)
    s = tap_fade(lv, "Step_Close", "suture_needle", "Tap to close the opening", spot("lump"),
                 opened, FADE_OUT, POP, face=NORMAL, more=[(cut_rid, FADE_IN),
                                                           (numb, FADE_OUT)])
    x, y, _ = cut_end(0)
    lv.stitch(s, "Stitch", (x - 0.12, y + 0.45, 0), (x + 0.12, y - 0.45, 0), cut_rid,
              P("cancer_cut_closed"), clipIndex=SNIP, duration=0.3)
    fit(lv, "Step_Port", "chemo_port", "Tap to slide the port in", P("cancer_port"),
        spot("port"), "port_48", [port.id], scale=0.6)
    drip(lv, "Step_Drip", "Tap to hang the drip", line)
    del cut, lump_rid
    return lv


LEVELS = [level_40, level_41, level_42, level_43, level_44, level_45, level_46, level_47,
          level_48]


def generate(out):
    write_department(out, DEPARTMENT, LEVELS, WRITER, CLIPS)
