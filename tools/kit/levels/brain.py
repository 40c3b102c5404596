"""The BRAIN department's levels: assets/Department/2/2N.json, with their clips under
assets/Animations/Brain/.

The shaved head lies in the middle seen from above, the framed face under the notice bar.
Conditions share the head's 900 px canvas (tools/kit/art/draw_brain.py), so a spot at picture
pixel (px, py) lies at at(px, py). Levels 0 and 3 send a step event per finished step, so
each of their steps is one stage a player can be seen to reach."""

from ..art.draw_brain import SPOTS
from ..bodies import PORTRAIT, Body
from ..clips import clip, keys
from ..level import (ANGRY, AUTO, CLICK, FADE_IN, FADE_OUT, INJECT, NORMAL, POP, SCRUB, SMILE,
                     SNIP, SPRAY, WATER, WHOOSH, Level)
from ..steps import P, Steps, monitor, stitches, tap, tap_fade, write_department

WRITER = "tools/kit/levels/brain.py"
DEPARTMENT = 2
HEAD = Body("head", "Sprites/Patient/brain_head.svg", (0.3, -0.6), (900, 900), face=PORTRAIT)
at = HEAD.world
LIGHTBOX = (0.3, 0.2, 0)  # where scan slides are held up, over the head
STEPS = Steps("Brain", landing=1.6, viewer=("Lightbox", "Slides", LIGHTBOX),
              zoom_icon="head_scanner")
CLIPS = STEPS.clips  # asset path -> clip, written with the levels
arrive, rub = STEPS.arrive, STEPS.rub
animated_tool, zoom_step = STEPS.animated_tool, STEPS.zoom_step


def spot(name):
    return at(*SPOTS[name])


# -- step builders of this department --

def scan_reading(lv, name, slides, speed, notice, zoom_to=None):
    """Tap to hold the scans up: they flip past on the lightbox; with `zoom_to` the camera
    closes in on the finding meanwhile."""
    return STEPS.viewer(lv, name, slides, speed, notice, "head_scanner", LIGHTBOX,
                        zoom_to=zoom_to)


def heartbeat(lv):
    """The bedside monitor's trace, looping beside the patient (decoration)."""
    monitor(lv, ["scan_%d" % n for n in (1, 2, 3, 4, 3, 2)], (3.6, 3.0, 0), delay=0.4,
            scale=0.45)


def base(name, description, tasks, time, coins, performance, face):
    lv = Level(HEAD, name, description, tasks, time, coins, performance, head=face)
    heartbeat(lv)
    return lv


# -- the levels --

def level_20():
    """Scan reading: the headache patient's scans, read and explained (a funnel level)."""
    lv = base("Level_20", "Bad headaches for a week. Read the scans, find the cause and calm "
              "the pressure.", ["Hold up the scans", "Clean the scalp", "Place the sensors",
                                "Ease the swelling", "Dress the head"], 54.5, 145, 60, 1)
    _, swelling = lv.overlay("Swelling", "brain_swelling", 1)
    _, gel = lv.overlay("Gel", "brain_gel", 2, alpha=0.0)
    _, sensors = lv.overlay("Sensors", "brain_electrodes", 3, alpha=0.0)
    _, band = lv.overlay("Bandage", "brain_bandage", 7, alpha=0.0)
    scan_reading(lv, "Step_Scans", ["scan_1", "scan_2", "scan_3", "scan_4"], 0.5,
                 "Tap to hold the scans up to the light")
    rub(lv, "Step_Gel", "cotton_ball", spot("nerve"), "Rub the gel onto the scalp, upwards",
        gel, FADE_IN, SCRUB)
    tap_fade(lv, "Step_Sensors", "head_scanner", "Tap to place the sensors", at(450, 260),
             sensors, FADE_IN, CLICK)
    arrive(lv, "Step_Ease", "syringe", spot("opening"), "Drag the syringe to the swelling",
           swelling, FADE_OUT, INJECT, face=ANGRY)
    tap_fade(lv, "Step_Dress", "bandage_roll", "Tap to wrap the head", at(450, 380), band,
             FADE_IN, WHOOSH, face=SMILE)
    return lv


def level_21():
    """Skull opening: mark, drill the burr holes, saw the flap free and lift it."""
    lv = base("Level_21", "The skull must be opened to reach a bleed. Mark the spot, drill and "
              "saw it open.", ["Clean the scalp", "Mark the circle", "Drill the holes",
                               "Saw the bone", "Lift the flap"], 53.5, 157, 66, 2)
    _, dirt = lv.overlay("ScalpBlood", "brain_scalp_blood", 1)
    marked, mark_rid = lv.overlay("Marked", "brain_marked", 2, alpha=0.0)
    burrs, _ = lv.overlay("Burrs", "brain_burrs", 3, active=False)
    opened, open_rid = lv.overlay("Open", "brain_open", 4, alpha=0.0)
    rub(lv, "Step_Clean", "gauze", spot("wound"), "Rub the scalp clean with gauze", dirt,
        FADE_OUT, SCRUB)
    tap_fade(lv, "Step_Mark", "scalpel", "Tap to mark where to open", spot("opening"),
             mark_rid, FADE_IN, CLICK)
    animated_tool(lv, "Step_Drill", "drill", "Tap to drill the holes", spot("burr2"),
                  "drill_21", 2.2, 8, [burrs.id])
    animated_tool(lv, "Step_Saw", "bone_saw", "Tap to saw round the circle", spot("opening"),
                  "saw_21", 2.4, 0, [], spin=-300, spin_ease="linear")
    s = tap_fade(lv, "Step_Lift", "forceps", "Tap to lift the bone flap", spot("opening"),
                 open_rid, FADE_IN, POP, face=NORMAL)
    s.step_fields.update(ObjToChangeStatus=[marked.id])
    return lv


def level_22():
    """Tumour removal: scan, zoom in, open, take the tumour out and close."""
    lv = base("Level_22", "A scan showed a small tumour. Find it, take it out and close the "
              "skull.", ["Read the scans", "Numb the scalp", "Open the skull",
                         "Look closer", "Remove the tumour", "Close the skull"], 67, 169, 72, 3)
    _, numb = lv.overlay("Numb", "brain_gel", 1, alpha=0.0)
    _, opened = lv.overlay("Open", "brain_open", 2, alpha=0.0)
    _, tum = lv.overlay("Tumour", "brain_tumour", 3)
    _, back = lv.overlay("SkullBack", "brain_skull_back", 6, alpha=0.0)
    lv.overlays["Tumour"][0].active = False
    scan_reading(lv, "Step_Scans", ["scan_1", "scan_2", "scan_tumour"], 0.5,
                 "Tap to read the scans", zoom_to=LIGHTBOX)
    arrive(lv, "Step_Numb", "syringe", spot("nerve"), "Drag the syringe to the scalp", numb,
           FADE_IN, INJECT, face=ANGRY)
    s = tap_fade(lv, "Step_Open", "bone_saw", "Tap to open the skull", spot("opening"), opened,
                 FADE_IN, SNIP)
    lv.sub(s, "ShowTumour", "SpriteFade", OperationObject=tum, fadeSpeed=6, fade=FADE_IN,
           inputType=AUTO, CanActivateObjectOnStart=True,
           ObjectToActivate_OnStart=[lv.overlays["Tumour"][0].id])
    s = lv.step("Step_Closer", "head_scanner", _input=AUTO, isNoticetask=True,
                TaskNotice="Looking closer at the tumour")
    lv.close_look(s, "Zoom", spot("opening"), 4.2, active=True, extra=0.6)
    arrive(lv, "Step_Remove", "forceps", spot("opening"), "Drag the forceps to the tumour", tum,
           FADE_OUT, POP)
    tap_fade(lv, "Step_Close", "implant", "Tap to put the bone back", spot("opening"), back,
             FADE_IN, CLICK, face=SMILE)
    return lv


def level_23():
    """Clot: the second funnel level; a bleed found on the scans, drained and sealed."""
    lv = base("Level_23", "A fall left a clot under the skull. Find it, drain it and seal the "
              "spot.", ["Read the scans", "Numb the scalp", "Drill a hole", "Drain the clot",
                        "Seal the spot", "Dress the head"], 58.5, 181, 78, 4)
    _, numb = lv.overlay("Numb", "brain_gel", 1, alpha=0.0)
    burrs, _ = lv.overlay("Burrs", "brain_burrs", 2, active=False)
    # The clot lies under the bone: it shows once the hole is drilled.
    clot_obj, clot = lv.overlay("Clot", "brain_clot", 3, active=False)
    _, sealed = lv.overlay("Sealed", "brain_skull_back", 5, alpha=0.0)
    _, band = lv.overlay("Bandage", "brain_bandage", 7, alpha=0.0)
    scan_reading(lv, "Step_Scans", ["scan_2", "scan_3", "scan_clot"], 0.5,
                 "Tap to find the clot on the scans")
    arrive(lv, "Step_Numb", "syringe", spot("nerve"), "Drag the syringe to the scalp", numb,
           FADE_IN, INJECT, face=ANGRY)
    animated_tool(lv, "Step_Drill", "drill", "Tap to drill a small hole", spot("burr3"),
                  "drill_23", 2.0, 6, [burrs.id, clot_obj.id])
    rub(lv, "Step_Drain", "suction_tube", spot("opening"), "Hold the suction over the clot and "
        "move it up and down", clot, FADE_OUT, WATER)
    tap_fade(lv, "Step_Seal", "implant", "Tap to seal the hole", spot("opening"), sealed,
             FADE_IN, CLICK)
    tap_fade(lv, "Step_Dress", "bandage_roll", "Tap to wrap the head", at(450, 380), band,
             FADE_IN, WHOOSH, face=SMILE)
    return lv


def level_24():
    """Nerve repair: open, zoom onto the cut nerve, join it with a stitch."""
    lv = base("Level_24", "A cut nerve stops the patient smiling. Open up, join the nerve and "
              "close.", ["Numb the scalp", "Open the skull", "Look closer", "Join the nerve",
                         "Close the skull", "Dress the head"], 58, 193, 84, 5)
    _, numb = lv.overlay("Numb", "brain_gel", 1, alpha=0.0)
    _, opened = lv.overlay("Open", "brain_open", 2, alpha=0.0)
    cut, cut_rid = lv.overlay("Nerve", "brain_nerve_cut", 3, alpha=0.0)
    _, back = lv.overlay("SkullBack", "brain_skull_back", 6, alpha=0.0)
    _, band = lv.overlay("Bandage", "brain_bandage", 7, alpha=0.0)
    arrive(lv, "Step_Numb", "syringe", spot("nerve"), "Drag the syringe to the scalp", numb,
           FADE_IN, INJECT, face=ANGRY)
    animated_tool(lv, "Step_Saw", "bone_saw", "Tap to saw the skull open", spot("opening"),
                  "saw_24", 2.2, 0, [], spin=-300, spin_ease="linear")
    zoom_step(lv, "Step_Closer", "Opening up and looking closer", spot("opening"), 4.5,
              opened)
    o = lv.overlays["Nerve"][0]
    s = tap(lv, "Step_Join", "suture_needle", "Tap, then draw the thread across the cut",
            spot("opening"), face=NORMAL)
    x, y, _ = spot("opening")
    lv.sub(s, "ShowNerve", "SpriteFade", OperationObject=cut_rid, fadeSpeed=8, fade=FADE_IN,
           inputType=AUTO)
    lv.stitch(s, "Stitch", (x - 0.45, y + 0.2, 0), (x + 0.55, y - 0.2, 0), cut_rid,
              P("brain_nerve_fixed"), clipIndex=SNIP, duration=0.3)
    tap_fade(lv, "Step_Close", "implant", "Tap to put the bone back", spot("opening"), back,
             FADE_IN, CLICK)
    tap_fade(lv, "Step_Dress", "bandage_roll", "Tap to wrap the head", at(450, 380), band,
             FADE_IN, WHOOSH, face=SMILE)
    del o
    return lv


def level_25():
    """Head wound stitches: clean, numb, stitch the gash closed, dress."""
    lv = base("Level_25", "A deep cut on the scalp. Clean it, numb it and stitch it closed.",
              ["Clean the blood", "Spray antiseptic", "Numb the wound", "Stitch the cut",
               "Dress the head"], 58, 205, 90, 6)
    _, blood = lv.overlay("Blood", "brain_scalp_blood", 2)
    cut, cut_rid = lv.overlay("Wound", "brain_wound", 1)
    _, gel = lv.overlay("Antiseptic", "brain_gel", 3, alpha=0.0)
    wx, wy = HEAD.local(*SPOTS["wound"])
    nx, ny = HEAD.local(*SPOTS["nerve"])
    _, numb = lv.overlay("Numb", "brain_gel", 4, offset=(wx - nx, wy - ny), alpha=0.0)
    _, band = lv.overlay("Bandage", "brain_bandage", 7, alpha=0.0)
    rub(lv, "Step_Clean", "gauze", spot("wound"), "Rub the blood away with gauze", blood,
        FADE_OUT, SCRUB)
    arrive(lv, "Step_Spray", "spray_bottle", spot("nerve"), "Drag the spray onto the scalp", gel,
           FADE_IN, SPRAY, face=ANGRY)
    arrive(lv, "Step_Numb", "syringe", spot("wound"), "Drag the syringe to the cut", numb,
           FADE_IN, INJECT)
    x, y, _ = spot("wound")
    stitches(lv, "Step_Stitch", "Tap, then draw each thread across the cut",
             [((x - 0.55, y + 0.55, 0), (x - 0.25, y - 0.35, 0)),
              ((x + 0.05, y + 0.45, 0), (x + 0.35, y - 0.45, 0))], cut_rid,
             P("brain_wound_closed"))
    tap_fade(lv, "Step_Dress", "bandage_roll", "Tap to wrap the head", at(450, 380), band,
             FADE_IN, WHOOSH, face=SMILE)
    return lv


def level_26():
    """Implant: a plate fitted over a damaged patch of skull."""
    lv = base("Level_26", "A cracked patch of skull needs a metal plate. Open, fit the implant "
              "and close.", ["Read the scans", "Numb the scalp", "Open the skull",
                             "Fit the implant", "Stitch the scalp", "Dress the head"],
              61, 217, 96, 1)
    _, numb = lv.overlay("Numb", "brain_gel", 1, alpha=0.0)
    _, opened = lv.overlay("Open", "brain_open", 2, alpha=0.0)
    plate, _ = lv.overlay("Plate", "brain_skull_back", 5, active=False)
    cut, cut_rid = lv.overlay("Wound", "brain_wound", 6, active=False)
    _, band = lv.overlay("Bandage", "brain_bandage", 8, alpha=0.0)
    scan_reading(lv, "Step_Scans", ["scan_1", "scan_3", "scan_4"], 0.45,
                 "Tap to read the scans", zoom_to=LIGHTBOX)
    arrive(lv, "Step_Numb", "syringe", spot("nerve"), "Drag the syringe to the scalp", numb,
           FADE_IN, INJECT, face=ANGRY)
    tap_fade(lv, "Step_Open", "bone_saw", "Tap to open the skull", spot("opening"), opened,
             FADE_IN, SNIP)
    s = tap(lv, "Step_Implant", "implant", "Tap to fit the implant", spot("opening"))
    x, y, _ = spot("opening")
    prop = lv.prop(s, "Implant", P("brain_implant"), (x + 3, y + 3, 0), scale=0.9)
    path = "Animations/Brain/implant_26"
    CLIPS[path + ".json"] = clip(1.8, [
        keys("position", "", [(0, [x + 3, y + 3, 0]), (1.0, [x, y, 0])], ease="out"),
        keys("scale", "", [(0, [0.9, 0.9, 1]), (1.0, [0.9, 0.9, 1]), (1.4, [1.1, 1.1, 1]),
                           (1.8, [1.0, 1.0, 1])], ease="outback")])
    lv.animation(s, "Fit", [(prop, path)], CanActivateObjectOnComplete=True,
                 ObjectToActivate=[plate.id, cut.id], CanDisableObjectOnComplete=True,
                 ObjectToDisable_onComplete=[prop.id])
    stitches(lv, "Step_Stitch", "Tap, then draw the thread across the cut",
             [((at(600, 560)[0] - 0.3, at(600, 560)[1] + 0.5, 0),
               (at(600, 560)[0] + 0.1, at(600, 560)[1] - 0.45, 0))], cut_rid,
             P("brain_wound_closed"))
    tap_fade(lv, "Step_Dress", "bandage_roll", "Tap to wrap the head", at(450, 380), band,
             FADE_IN, WHOOSH, face=SMILE)
    return lv


def level_27():
    """Drain after a knock: burr holes drilled, the bleed sucked out under the zoom."""
    lv = base("Level_27", "After a knock, blood pools under the skull. Drill, drain it and "
              "stitch the scalp.", ["Shave and numb the scalp", "Drill the holes",
                                    "Look closer", "Drain the blood", "Stitch the scalp",
                                    "Dress the head"], 70, 229, 102, 2)
    _, hair = lv.overlay("Stubble", "brain_scalp_blood", 1)
    _, numb = lv.overlay("Numb", "brain_gel", 2, alpha=0.0)
    burrs, _ = lv.overlay("Burrs", "brain_burrs", 3, active=False)
    _, clot = lv.overlay("Clot", "brain_clot", 4, alpha=0.0)
    cut, cut_rid = lv.overlay("Wound", "brain_wound", 6)
    _, band = lv.overlay("Bandage", "brain_bandage", 8, alpha=0.0)
    rub(lv, "Step_Shave", "gauze", spot("wound"), "Rub the scalp clean", hair, FADE_OUT, SCRUB)
    arrive(lv, "Step_Numb", "syringe", spot("nerve"), "Drag the syringe to the scalp", numb,
           FADE_IN, INJECT, face=ANGRY)
    animated_tool(lv, "Step_Drill", "drill", "Tap to drill the holes", spot("burr1"),
                  "drill_27", 2.0, 8, [burrs.id])
    zoom_step(lv, "Step_Closer", "Looking closer at the bleed", spot("opening"), 4.5, clot)
    rub(lv, "Step_Drain", "suction_tube", spot("opening"), "Move the suction up and down over "
        "the blood", clot, FADE_OUT, WATER)
    x, y, _ = spot("wound")
    stitches(lv, "Step_Stitch", "Tap, then draw each thread across the cut",
             [((x - 0.55, y + 0.55, 0), (x - 0.25, y - 0.35, 0)),
              ((x + 0.05, y + 0.45, 0), (x + 0.35, y - 0.45, 0))], cut_rid,
             P("brain_wound_closed"))
    tap_fade(lv, "Step_Dress", "bandage_roll", "Tap to wrap the head", at(450, 380), band,
             FADE_IN, WHOOSH, face=SMILE)
    return lv


def level_28():
    """The big one: scans, open, tumour out, nerve joined, plate, stitches, dressing."""
    lv = base("Level_28", "A tumour presses on a nerve. Find it, remove it, repair the nerve "
              "and close up.", ["Read the scans", "Numb and open the skull",
                                "Look closer", "Remove the tumour", "Join the nerve",
                                "Plate and dress the head"], 70.5, 241, 108, 3)
    _, numb = lv.overlay("Numb", "brain_gel", 1, alpha=0.0)
    _, opened = lv.overlay("Open", "brain_open", 2, alpha=0.0)
    _, nerve_rid = lv.overlay("Nerve", "brain_nerve_cut", 3, alpha=0.0)
    _, tum = lv.overlay("Tumour", "brain_tumour", 4, alpha=0.0)
    plate, _ = lv.overlay("Plate", "brain_skull_back", 6, active=False)
    _, band = lv.overlay("Bandage", "brain_bandage", 8, alpha=0.0)
    scan_reading(lv, "Step_Scans", ["scan_1", "scan_2", "scan_3", "scan_tumour"], 0.4,
                 "Tap to read the scans")
    arrive(lv, "Step_Numb", "syringe", spot("nerve"), "Drag the syringe to the scalp", numb,
           FADE_IN, INJECT, face=ANGRY)
    animated_tool(lv, "Step_Saw", "bone_saw", "Tap to saw the skull open", spot("opening"),
                  "saw_28", 2.2, 0, [], spin=-300, spin_ease="linear")
    s = zoom_step(lv, "Step_Closer", "Opening up and looking closer", spot("opening"), 4.5,
                  opened)
    lv.sub(s, "ShowTumour", "SpriteFade", OperationObject=tum, fadeSpeed=2.5, fade=FADE_IN,
           inputType=AUTO, active=True, Delay=0.6)
    arrive(lv, "Step_Remove", "forceps", spot("opening"), "Drag the forceps to the tumour", tum,
           FADE_OUT, POP)
    s = tap(lv, "Step_Join", "suture_needle", "Tap, then draw the thread across the nerve",
            spot("opening"), face=NORMAL)
    x, y, _ = spot("opening")
    lv.sub(s, "ShowNerve", "SpriteFade", OperationObject=nerve_rid, fadeSpeed=8, fade=FADE_IN,
           inputType=AUTO)
    lv.stitch(s, "Stitch", (x - 0.45, y + 0.2, 0), (x + 0.55, y - 0.2, 0), nerve_rid,
              P("brain_nerve_fixed"), clipIndex=SNIP, duration=0.3)
    s = tap(lv, "Step_Plate", "implant", "Tap to fit the plate", spot("opening"))
    prop = lv.prop(s, "Implant", P("brain_implant"), (x + 3, y + 3, 0), scale=0.9)
    path = "Animations/Brain/implant_28"
    CLIPS[path + ".json"] = clip(1.6, [
        keys("position", "", [(0, [x + 3, y + 3, 0]), (0.9, [x, y, 0])], ease="out")])
    lv.animation(s, "Fit", [(prop, path)], CanActivateObjectOnComplete=True,
                 ObjectToActivate=[plate.id], CanDisableObjectOnComplete=True,
                 ObjectToDisable_onComplete=[prop.id])
    tap_fade(lv, "Step_Dress", "bandage_roll", "Tap to wrap the head", at(450, 380), band,
             FADE_IN, WHOOSH, face=SMILE)
    return lv


LEVELS = [level_20, level_21, level_22, level_23, level_24, level_25, level_26, level_27,
          level_28]


def generate(out):
    write_department(out, DEPARTMENT, LEVELS, WRITER, CLIPS)
