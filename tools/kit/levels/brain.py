"""The BRAIN department's levels: assets/Department/2/2N.json, with their clips under
assets/Animations/Brain/.

The shaved head lies in the middle seen from above, the framed face under the notice bar.
Conditions share the head's 900 px canvas (tools/kit/art/draw_brain.py), so a spot at picture
pixel (px, py) lies at at(px, py). Levels 0 and 3 send a step event per finished step, so
each of their steps is one stage a player can be seen to reach."""

from ..art.draw_brain import OPEN_R, SPOTS
from ..bodies import PORTRAIT, Body
from ..clips import clip, keys, shake
from ..level import (ANGRY, AUTO, CLICK, CLICK_IN, DRAG, FADE_IN, FADE_OUT, INJECT, NORMAL, POP, SCRUB,
                     SMILE, SNIP, SPRAY, SQUEEZE, TOOL_HOME, UP, WATER, WHOOSH, Level, hand)

WRITER = "tools/kit/levels/brain.py"
DEPARTMENT = 2
HEAD = Body("head", "Sprites/Patient/brain_head.svg", (0.3, -0.6), (900, 900), face=PORTRAIT)
at = HEAD.world
LIGHTBOX = (0.3, 0.2, 0)  # where scan slides are held up, over the head
CLIPS = {}  # asset path -> clip, written with the levels


def P(name):
    return "Sprites/Patient/%s.svg" % name


def spot(name):
    return at(*SPOTS[name])


# -- step builders shared by the levels --

def arrive(lv, name, tool, where, notice, overlay, fade, clip_index, scale=0.85, face=None,
           seconds=None):
    """The tool is carried onto `where`; once there the overlay fades by itself."""
    f = dict(_input=AUTO, isNoticetask=True, TaskNotice=notice)
    if face is not None:
        f.update(isExpressionChange=True, faceExpression=face)
    s = lv.tray_step(name, tool, **f)
    t, _ = lv.tool(s, tool, scale=scale)
    lv.target(s, name + "Target", where, (1.6, 1.6))
    mark = lv.marker(s, where)
    lv.sub(s, "Work", "SpriteFade", OperationObject=overlay, fadeSpeed=seconds or 4, fade=fade,
           inputType=AUTO, playSFX=True, clipIndex=clip_index, duration=1.0)
    lv.hold_tool(s, t, mark)
    hand(s.step_fields, TOOL_HOME, where)
    return s


def rub(lv, name, tool, where, notice, overlay, fade, clip_index, direction=UP, scale=0.85):
    """The tool is rubbed over `where` (the way the notice says) until the overlay has faded."""
    s = lv.tray_step(name, tool, _input=DRAG, isNoticetask=True, TaskNotice=notice)
    t, tid = lv.tool(s, tool, direction=direction, scale=scale)
    lv.target(s, name + "Target", where, (1.8, 1.8))
    mark = lv.marker(s, where)
    lv.sub(s, "Rub", "SpriteFade", OperationObject=overlay, fadeSpeed=5, fade=fade,
           inputType=DRAG, dragInput=tid, showProgressBar=True, playSFX=True,
           clipIndex=clip_index, duration=0.6)
    lv.hold_tool(s, t, mark)
    hand(s.step_fields, TOOL_HOME, where)
    return s


def tap(lv, name, icon, notice, where, face=None):
    f = dict(_input=CLICK_IN, isNoticetask=True, TaskNotice=notice)
    if face is not None:
        f.update(isExpressionChange=True, faceExpression=face)
    s = lv.step(name, icon, **f)
    hand(s.step_fields, where, where, pulse=True)
    return s


def tap_fade(lv, name, icon, notice, where, overlay, fade, clip_index, face=None):
    s = tap(lv, name, icon, notice, where, face)
    lv.sub(s, "Show", "SpriteFade", OperationObject=overlay, fadeSpeed=6, fade=fade,
           inputType=AUTO, playSFX=True, clipIndex=clip_index, duration=0.5)
    return s


def lightbox(lv, step, first):
    """The slide holder over the head; returns its object and display."""
    o = lv.prop(step, "Lightbox", P(first), LIGHTBOX, scale=1.1, layer="Items")
    rid = next(c["id"] for c in o.components if c["type"] == "SpriteRenderer")
    o.component(rid)["fields"]["sortingOrder"] = 12
    return o, rid


def scan_reading(lv, name, slides, speed, notice, zoom_to=None, level_tag="", fade=False):
    """Tap to hold the scans up: they flip past on the lightbox; with `zoom_to` the camera
    closes in on the finding meanwhile."""
    s = tap(lv, name, "head_scanner", notice, LIGHTBOX)
    box, rid = lightbox(lv, s, slides[0])
    lv.sequence(s, "Slides", [rid], [P(x) for x in slides], speed, CanActivateObjectOnStart=True,
                ObjectToActivate_OnStart=[box.id], CanDisableObjectOnComplete=True,
                ObjectToDisable_onComplete=[box.id], Delay=0.2)
    if zoom_to:
        lv.zoom(s, "LookCloser", zoom_to, 4.8, 1.2, fade=fade, back=True,
                Delay=0.3 + speed * (len(slides) - 1), extra=0.2)
    return s


def tool_clip(path_name, start, work, length, beats, amount=0.12, turn=False):
    """A tool prop flying in from `start` to `work`, working there (shaking, or turning round
    the opening) and leaving; its end completes the sub-step."""
    t_in = 0.35
    t_out = length - 0.3
    pos = [keys("position", "", [(0, list(start)), (t_in, list(work))], ease="out")]
    if turn:
        rot = keys("rotation", "", [(t_in, [0, 0, 0]), (t_out, [0, 0, -300])], ease="linear")
        tracks = [keys("position", "", [(0, list(start)), (t_in, list(work)),
                                        (t_out, list(work)), (length, list(start))], ease="inout"),
                  rot]
    else:
        body = shake("", work, amount, t_out - t_in, beats)
        for k in body["keys"]:
            k["time"] = round(k["time"] + t_in, 3)
        tracks = [{"path": "", "property": "position",
                   "keys": pos[0]["keys"] + body["keys"][1:] +
                   [{"time": length, "value": list(start), "ease": 3}]}]
    data = clip(length, tracks)
    path = "Animations/Brain/%s" % path_name
    CLIPS[path + ".json"] = data
    return path


def animated_tool(lv, name, icon, notice, where, picture, path_name, length, beats, reveal,
                  turn=False, face=ANGRY, hint=None):
    """Tap to run the tool: a clip carries it in, works and takes it away; then `reveal`
    (object ids) shows."""
    s = tap(lv, name, icon, notice, hint or where, face)
    start = (where[0] + 2.4, where[1] - 2.6, 0)
    prop = lv.prop(s, name + "Tool", picture, start, scale=0.9)
    path = tool_clip(path_name, start, where, length, beats, turn=turn)
    lv.animation(s, "Animate", [(prop, path)], CanActivateObjectOnComplete=bool(reveal),
                 ObjectToActivate=list(reveal), CanDisableObjectOnComplete=True,
                 ObjectToDisable_onComplete=[prop.id])
    return s


def stitches(lv, name, notice, ends, cut_rid, closed):
    """Tap, then draw each thread across the cut from its ring to the other side."""
    s = tap(lv, name, "suture_needle", notice, ends[0][0], face=NORMAL)
    for k, (a, b) in enumerate(ends):
        lv.stitch(s, "Stitch%d" % (k + 1), a, b, cut_rid, closed, clipIndex=SNIP, duration=0.3)
    return s


def zoom_step(lv, name, notice, where, size, seconds, overlay, fade=True, icon="head_scanner",
              extra=0.3):
    """The view closes in on `where`; meanwhile `overlay` fades in (under the black)."""
    s = lv.step(name, icon, _input=AUTO, isNoticetask=True, TaskNotice=notice)
    lv.zoom(s, "Zoom", where, size, seconds, fade=fade, back=True, active=True, extra=extra)
    lv.sub(s, "Meanwhile", "SpriteFade", OperationObject=overlay, fadeSpeed=2.5, fade=FADE_IN,
           inputType=AUTO, active=True, Delay=0.3)
    return s


def heartbeat(lv):
    """The bedside monitor's trace, looping beside the patient (decoration)."""
    o = lv.root.child("Monitor", pos=(3.6, 3.0, 0), scale=0.45)
    rid = o.add("SpriteRenderer", sprite=P("scan_1"), sortingLayer="Items", sortingOrder=3)
    lv.flipbook(o, rid, [P("scan_%d" % n) for n in (1, 2, 3, 4, 3, 2)], 0.4)


def base(name, description, tasks, time, coins, performance, face):
    lv = Level(HEAD, name, description, tasks, time, coins, performance, head=face)
    heartbeat(lv)
    return lv


# -- the levels --

def level_20():
    """Scan reading: the headache patient's scans, read and explained (a funnel level)."""
    lv = base("Level_20", "Bad headaches for a week. Read the scans, find the cause and calm "
              "the pressure.", ["Hold up the scans", "Clean the scalp", "Place the sensors",
                                "Ease the swelling", "Dress the head"], 58, 50, 30, 1)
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
                               "Saw the bone", "Lift the flap"], 55, 60, 36, 2)
    _, dirt = lv.overlay("ScalpBlood", "brain_scalp_blood", 1)
    marked, mark_rid = lv.overlay("Marked", "brain_marked", 2, alpha=0.0)
    burrs, _ = lv.overlay("Burrs", "brain_burrs", 3, active=False)
    opened, open_rid = lv.overlay("Open", "brain_open", 4, alpha=0.0)
    rub(lv, "Step_Clean", "gauze", spot("wound"), "Rub the scalp clean with gauze", dirt,
        FADE_OUT, SCRUB)
    tap_fade(lv, "Step_Mark", "scalpel", "Tap to mark where to open", spot("opening"),
             mark_rid, FADE_IN, CLICK)
    animated_tool(lv, "Step_Drill", "drill", "Tap to drill the holes", spot("burr2"),
                  "Sprites/Tools/drill.svg", "drill_21", 2.2, 8, [burrs.id])
    animated_tool(lv, "Step_Saw", "bone_saw", "Tap to saw round the circle", spot("opening"),
                  "Sprites/Tools/bone_saw.svg", "saw_21", 2.4, 0, [], turn=True)
    s = tap_fade(lv, "Step_Lift", "forceps", "Tap to lift the bone flap", spot("opening"),
                 open_rid, FADE_IN, POP, face=NORMAL)
    s.step_fields.update(ObjToChangeStatus=[marked.id])
    return lv


def level_22():
    """Tumour removal: scan, zoom in, open, take the tumour out and close."""
    lv = base("Level_22", "A scan showed a small tumour. Find it, take it out and close the "
              "skull.", ["Read the scans", "Numb the scalp", "Open the skull",
                         "Look closer", "Remove the tumour", "Close the skull"], 64, 70, 40, 3)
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
    lv.zoom(s, "Zoom", spot("opening"), 4.2, 1.0, fade=False, back=True, active=True, extra=0.6)
    arrive(lv, "Step_Remove", "forceps", spot("opening"), "Drag the forceps to the tumour", tum,
           FADE_OUT, POP)
    tap_fade(lv, "Step_Close", "implant", "Tap to put the bone back", spot("opening"), back,
             FADE_IN, CLICK, face=SMILE)
    return lv


def level_23():
    """Clot: the second funnel level; a bleed found on the scans, drained and sealed."""
    lv = base("Level_23", "A fall left a clot under the skull. Find it, drain it and seal the "
              "spot.", ["Read the scans", "Numb the scalp", "Drill a hole", "Drain the clot",
                        "Seal the spot", "Dress the head"], 60, 70, 40, 4)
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
                  "Sprites/Tools/drill.svg", "drill_23", 2.0, 6, [burrs.id, clot_obj.id])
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
                         "Close the skull", "Dress the head"], 59, 70, 40, 5)
    _, numb = lv.overlay("Numb", "brain_gel", 1, alpha=0.0)
    _, opened = lv.overlay("Open", "brain_open", 2, alpha=0.0)
    cut, cut_rid = lv.overlay("Nerve", "brain_nerve_cut", 3, alpha=0.0)
    _, back = lv.overlay("SkullBack", "brain_skull_back", 6, alpha=0.0)
    _, band = lv.overlay("Bandage", "brain_bandage", 7, alpha=0.0)
    arrive(lv, "Step_Numb", "syringe", spot("nerve"), "Drag the syringe to the scalp", numb,
           FADE_IN, INJECT, face=ANGRY)
    animated_tool(lv, "Step_Saw", "bone_saw", "Tap to saw the skull open", spot("opening"),
                  "Sprites/Tools/bone_saw.svg", "saw_24", 2.2, 0, [], turn=True)
    zoom_step(lv, "Step_Closer", "Opening up and looking closer", spot("opening"), 4.5, 1.2,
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
               "Dress the head"], 58, 60, 36, 6)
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
              60, 80, 44, 1)
    _, numb = lv.overlay("Numb", "brain_gel", 1, alpha=0.0)
    _, opened = lv.overlay("Open", "brain_open", 2, alpha=0.0)
    plate, _ = lv.overlay("Plate", "brain_skull_back", 5, active=False)
    cut, cut_rid = lv.overlay("Wound", "brain_wound", 6, active=False)
    _, band = lv.overlay("Bandage", "brain_bandage", 8, alpha=0.0)
    scan_reading(lv, "Step_Scans", ["scan_1", "scan_3", "scan_4"], 0.45,
                 "Tap to read the scans", zoom_to=LIGHTBOX, fade=True)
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
              "stitch the scalp.", ["Shave the spot", "Numb the scalp", "Drill the holes",
                                    "Look closer", "Drain the blood", "Stitch the scalp",
                                    "Dress the head"], 70, 80, 44, 2)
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
                  "Sprites/Tools/drill.svg", "drill_27", 2.0, 8, [burrs.id])
    zoom_step(lv, "Step_Closer", "Looking closer at the bleed", spot("opening"), 4.5, 1.0, clot,
              fade=False)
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
              "and close up.", ["Read the scans", "Numb the scalp", "Saw the skull",
                                "Look closer", "Remove the tumour", "Join the nerve",
                                "Fit the plate", "Dress the head"], 70, 100, 50, 3)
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
                  "Sprites/Tools/bone_saw.svg", "saw_28", 2.2, 0, [], turn=True)
    s = zoom_step(lv, "Step_Closer", "Opening up and looking closer", spot("opening"), 4.5, 1.0,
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
    CLIPS.clear()
    for n, build in enumerate(LEVELS):
        out.json("Department/%d/%d%d.json" % (DEPARTMENT, DEPARTMENT, n), build().tree(), WRITER)
    for path, data in sorted(CLIPS.items()):
        out.json(path, data, WRITER)
