"""The KNEE department's levels: assets/Department/3/3N.json, with their clips under
assets/Animations/Knee/.

The straight leg lies in the middle seen from the front, the framed face under the notice bar.
Conditions share the leg's 600 x 900 px canvas (tools/kit/art/draw_knee.py), so a spot at
picture pixel (px, py) lies at at(px, py). X-ray films are held up on a light box over the
thigh; the bedside monitor loops films or the joint camera's view."""

from ..art.draw_knee import CUT_HALF, SPOTS
from ..bodies import KNEE
from ..level import (ANGRY, AUTO, CLICK, FADE_IN, FADE_OUT, INJECT, NORMAL, POP, SCRUB, SMILE,
                     SNIP, SPRAY, WATER, WHOOSH, Level)
from ..steps import P, Steps, germs, monitor, near, stitches, tap, tap_fade, write_department

WRITER = "tools/kit/levels/knee.py"
DEPARTMENT = 3
at = KNEE.world
LIGHTBOX = (0.3, 1.7, 0)  # where films are held up, over the thigh
STEPS = Steps("Knee", viewer=("Lightbox", "Films", LIGHTBOX), dish=(3.7, -4.6, 0),
              dish_spots=[(3.15, -4.65), (3.7, -4.4), (4.25, -4.65)], zoom_icon="arthroscope")
CLIPS = STEPS.clips  # asset path -> clip, written with the levels
arrive, rub, fit, pick_out = STEPS.arrive, STEPS.rub, STEPS.fit, STEPS.pick_out
animated_tool, zoom_step = STEPS.animated_tool, STEPS.zoom_step


def spot(name):
    return at(*SPOTS[name])


def cut_end(k):
    """A point on the incision line: k -1 its top, 1 its bottom."""
    x, y = SPOTS["cut"]
    return at(x + 80, y + k * CUT_HALF)


# -- step builders of this department --

def xrays(lv, name, films, speed, notice, zoom=False):
    """Tap to take the X-rays: the films flip past on the light box; with `zoom` the camera
    closes in on the last one meanwhile."""
    return STEPS.viewer(lv, name, films, speed, notice, "xray_camera", LIGHTBOX,
                        zoom_to=LIGHTBOX if zoom else None)


def skin_stitches(lv, name, cut_rid, threads):
    """Tap, then draw each thread across the incision from its ring to the other side."""
    ends = []
    for k in range(threads):
        t = -0.6 + 1.2 * k / max(1, threads - 1) if threads > 1 else 0.0
        x, y, _ = cut_end(t)
        ends.append(((x - 0.45, y + 0.12, 0), (x + 0.45, y - 0.12, 0)))
    return stitches(lv, name, "Tap, then draw each thread across the cut", ends, cut_rid,
                    P("knee_cut_closed"), hint=cut_end(-0.5))


def ligament_stitch(lv, name, torn_rid):
    """Tap, then draw the thread along the torn ligament to join its ends."""
    s = tap(lv, name, "suture_needle", "Tap, then draw the thread across the tear",
            spot("kneecap"), face=NORMAL)
    x, y, _ = spot("kneecap")
    lv.sub(s, "ShowTear", "SpriteFade", OperationObject=torn_rid, fadeSpeed=8, fade=FADE_IN,
           inputType=AUTO)
    lv.stitch(s, "Stitch", (x - 0.4, y + 0.4, 0), (x + 0.4, y - 0.6, 0), torn_rid,
              P("knee_ligament_fixed"), clipIndex=SNIP, duration=0.3)
    return s


FILMS = ["xray_1", "xray_2", "xray_3", "xray_4"]
INSIDE = ["knee_inside_1", "knee_inside_2", "knee_inside_3", "knee_inside_4"]


def base(name, description, tasks, time, coins, performance, face, screen=FILMS):
    lv = Level(KNEE, name, description, tasks, time, coins, performance, head=face)
    monitor(lv, screen, (3.7, 2.9, 0))
    return lv


# -- the levels --

def level_30():
    """X-ray sequence: a grazed knee after a fall, cleaned, X-rayed, cooled and wrapped."""
    lv = base("Level_30", "A fall on the stairs. Clean the graze, X-ray the knee and wrap it "
              "up.", ["Pick out the grit", "Clean the graze", "Take the X-rays", "Cool the knee",
               "Wrap the knee"],
              56.5, 175, 75, 1)
    _, scrape = lv.overlay("Scrape", "knee_scrape", 1)
    _, cold = lv.overlay("Ice", "knee_ice", 2, alpha=0.0)
    _, band = lv.overlay("Bandage", "knee_bandage", 3, alpha=0.0)
    k = spot("kneecap")
    pick_out(lv, "Step_Grit", "Drag each bit of grit into the dish",
             [("grit_1", near(k, -0.6, 0.2)), ("grit_2", near(k, 0.5, 0.35)),
              ("grit_3", near(k, 0.1, -0.5))])
    rub(lv, "Step_Clean", "gauze", spot("kneecap"), "Rub the graze clean with gauze", scrape,
        FADE_OUT, SCRUB)
    xrays(lv, "Step_Xray", FILMS, 0.5, "Tap to take the X-rays")
    s = arrive(lv, "Step_Ice", "ice_pack", spot("kneecap"), "Drag the ice pack onto the knee",
               cold, FADE_IN, WATER, face=ANGRY)
    lv.sub(s, "Lift", "SpriteFade", OperationObject=cold, fadeSpeed=3, fade=FADE_OUT,
           inputType=AUTO, Delay=0.2)
    tap_fade(lv, "Step_Wrap", "bandage_roll", "Tap to wrap the knee", spot("kneecap"), band,
             FADE_IN, WHOOSH, face=SMILE)
    return lv


def level_31():
    """Fluid drain: the puffy knee cleaned, numbed, drained and checked on an X-ray."""
    lv = base("Level_31", "The knee is puffed up with fluid. Clean it, numb it and drain it.",
              ["Spray antiseptic", "Numb the knee", "Drain the fluid", "Check the X-ray",
               "Wrap the knee"], 59.5, 187, 81, 2)
    _, puff = lv.overlay("Fluid", "knee_fluid", 1)
    _, anti = lv.overlay("Antiseptic", "knee_antiseptic", 2, alpha=0.0)
    _, swell = lv.overlay("Swelling", "knee_swelling", 3)
    _, band = lv.overlay("Bandage", "knee_bandage", 4, alpha=0.0)
    arrive(lv, "Step_Spray", "spray_bottle", spot("kneecap"), "Drag the spray onto the knee",
           anti, FADE_IN, SPRAY)
    arrive(lv, "Step_Numb", "syringe", spot("fluid"), "Drag the syringe to the swelling",
           swell, FADE_OUT, INJECT, face=ANGRY)
    rub(lv, "Step_Drain", "suction_tube", spot("fluid"), "Move the drain up and down over the "
        "fluid", puff, FADE_OUT, WATER)
    xrays(lv, "Step_Xray", ["xray_1", "xray_2"], 0.6, "Tap to check the X-ray", zoom=True)
    tap_fade(lv, "Step_Wrap", "bandage_roll", "Tap to wrap the knee", spot("kneecap"), band,
             FADE_IN, WHOOSH, face=SMILE)
    return lv


def level_32():
    """Kneecap: a slipped kneecap found on the films, numbed and pushed home, then braced."""
    lv = base("Level_32", "The kneecap slipped out of place. Find it on the X-ray, put it back "
              "and brace the knee.", ["Take the X-rays", "Numb the knee", "Put the kneecap back",
                                      "Cool the knee", "Fit the brace"], 54, 199, 87, 3)
    _, cap_out = lv.overlay("CapOut", "knee_cap_out", 1)
    _, cap_in = lv.overlay("CapIn", "knee_cap_in", 2, alpha=0.0)
    _, swell = lv.overlay("Swelling", "knee_swelling", 3)
    _, numb = lv.overlay("Numb", "knee_gel", 4, alpha=0.0)
    brace, _ = lv.overlay("Brace", "knee_brace", 6, active=False)
    xrays(lv, "Step_Xray", ["xray_1", "xray_2", "xray_cap_out"], 0.5,
          "Tap to find the kneecap on the X-rays")
    arrive(lv, "Step_Numb", "syringe", spot("outer"), "Drag the syringe beside the kneecap",
           numb, FADE_IN, INJECT, face=ANGRY)
    tap_fade(lv, "Step_Push", "forceps", "Tap to push the kneecap back", spot("outer"), cap_in,
             FADE_IN, POP, more=[(cap_out, FADE_OUT)])
    arrive(lv, "Step_Ice", "ice_pack", spot("kneecap"), "Drag the ice pack onto the knee",
           swell, FADE_OUT, WATER)
    fit(lv, "Step_Brace", "knee_brace", "Tap to fit the brace", P("knee_brace"),
        spot("kneecap"), "brace_32", [brace.id], length=1.6, scale=KNEE.scale)
    return lv


def level_33():
    """Brace fitting: a bruised, strained knee looked at closely, creamed and braced."""
    lv = base("Level_33", "A strained knee after football. Cool the bruise, check the X-rays "
              "and fit a brace.", ["Cool the bruise", "Take the X-rays", "Look closer",
                                   "Rub in the gel", "Fit the brace"], 59.5, 211, 93, 4)
    _, bruise = lv.overlay("Bruise", "knee_bruise", 1)
    _, gel = lv.overlay("Gel", "knee_gel", 2, alpha=0.0)
    _, swell = lv.overlay("Swelling", "knee_swelling", 3, alpha=0.0)
    brace, _ = lv.overlay("Brace", "knee_brace", 6, active=False)
    arrive(lv, "Step_Ice", "ice_pack", spot("kneecap"), "Drag the ice pack onto the bruise",
           bruise, FADE_OUT, WATER, face=ANGRY)
    xrays(lv, "Step_Xray", ["xray_1", "xray_3", "xray_4"], 0.45, "Tap to take the X-rays",
          zoom=True)
    zoom_step(lv, "Step_Closer", "Looking closer at the strain", spot("kneecap"), 4.6,
              swell, icon="magnifier")
    rub(lv, "Step_Gel", "cotton_ball", spot("kneecap"), "Rub the gel in, up and down", gel,
        FADE_IN, SCRUB)
    fit(lv, "Step_Brace", "knee_brace", "Tap to fit the brace", P("knee_brace"),
        spot("kneecap"), "brace_33", [brace.id], length=1.8, scale=KNEE.scale)
    return lv


def level_34():
    """Arthroscopy: two keyhole cuts, the camera in, the torn cartilage trimmed away."""
    lv = base("Level_34", "Torn cartilage catches in the knee. Make two small cuts and trim it "
              "with the camera.", ["Kill the germs", "Clean and numb the knee",
                                   "Make the keyholes", "Look inside", "Trim the cartilage",
                                   "Cover the keyholes"],
              69, 223, 99, 5, screen=INSIDE)
    _, anti = lv.overlay("Antiseptic", "knee_antiseptic", 1, alpha=0.0)
    _, numb = lv.overlay("Numb", "knee_gel", 2, alpha=0.0)
    _, holes = lv.overlay("Keyholes", "knee_portals", 3, alpha=0.0)
    _, tape = lv.overlay("Plasters", "knee_plasters", 4, alpha=0.0)
    k = spot("kneecap")
    germs(lv, "Step_Germs", "cotton_swab", [near(k, -0.8, 0.6), near(k, 0.8, 0.2),
                                            near(k, -0.2, -0.9)],
          "Touch a germ with the swab, then tap the germ")
    arrive(lv, "Step_Spray", "spray_bottle", spot("kneecap"), "Drag the spray onto the knee",
           anti, FADE_IN, SPRAY)
    arrive(lv, "Step_Numb", "syringe", spot("portal1"), "Drag the syringe under the kneecap",
           numb, FADE_IN, INJECT, face=ANGRY)
    tap_fade(lv, "Step_Keyholes", "scalpel", "Tap to make the keyholes", spot("portal1"), holes,
             FADE_IN, SNIP)
    s = tap(lv, "Step_Inside", "arthroscope", "Tap to put the camera in", spot("portal2"))
    box = lv.prop(s, "Screen", P(INSIDE[0]), LIGHTBOX, scale=1.1, layer="Items")
    rid = next(c["id"] for c in box.components if c["type"] == "SpriteRenderer")
    box.component(rid)["fields"]["sortingOrder"] = 12
    lv.sequence(s, "View", [rid], [P(x) for x in INSIDE], 0.5, CanActivateObjectOnStart=True,
                ObjectToActivate_OnStart=[box.id], Delay=0.2)
    back, cid = lv.close_look(s, "LookCloser", LIGHTBOX, 4.8, delay=0.4)
    back.component(cid)["fields"].update(CanDisableObjectOnComplete=True,
                                         ObjectToDisable_onComplete=[box.id])
    animated_tool(lv, "Step_Trim", "arthroscope", "Tap to trim the torn cartilage",
                  spot("portal2"), "scope_34", 2.2, 6, [], face=NORMAL)
    tap_fade(lv, "Step_Cover", "tape_roll", "Tap to cover the keyholes", spot("portal2"), tape,
             FADE_IN, CLICK, face=SMILE, more=[(holes, FADE_OUT)])
    return lv


def level_35():
    """Ligament repair: the tear found, the knee opened, the ligament stitched, closed."""
    lv = base("Level_35", "A torn ligament makes the knee give way. Open it, stitch the "
              "ligament and close.", ["Read the X-rays", "Clean and open the knee",
                                      "Look inside", "Join the ligament", "Close the joint",
                                      "Stitch the cut"], 63.3, 235, 105, 6)
    _, anti = lv.overlay("Antiseptic", "knee_antiseptic", 1, alpha=0.0)
    cut, cut_rid = lv.overlay("Cut", "knee_cut", 2, alpha=0.0)
    _, opened = lv.overlay("Open", "knee_open", 3, alpha=0.0)
    _, torn = lv.overlay("Ligament", "knee_ligament_torn", 4, alpha=0.0)
    xrays(lv, "Step_Xray", ["xray_1", "xray_3", "xray_gap"], 0.45, "Tap to read the X-rays")
    arrive(lv, "Step_Spray", "spray_bottle", spot("kneecap"), "Drag the spray onto the knee",
           anti, FADE_IN, SPRAY, face=ANGRY)
    tap_fade(lv, "Step_Cut", "scalpel", "Tap to open the knee", cut_end(0), cut_rid, FADE_IN,
             SNIP)
    zoom_step(lv, "Step_Closer", "Opening up and looking closer", spot("kneecap"), 4.6,
              opened)
    ligament_stitch(lv, "Step_Join", torn)
    tap_fade(lv, "Step_Close", "forceps", "Tap to close the joint", spot("kneecap"), opened,
             FADE_OUT, POP, more=[(torn, FADE_OUT)])
    skin_stitches(lv, "Step_Stitch", cut_rid, 2)
    del cut
    return lv


def level_36():
    """A cracked shin bone: the crack on film, the knee opened, a pin drilled in, closed."""
    lv = base("Level_36", "A crack in the bone under the knee. Find it, pin it and close up.",
              ["Read the X-rays", "Numb the knee", "Mark and open the knee",
               "Drill in the pin", "Stitch the cut", "Fit the brace"], 63, 247, 111, 7)
    _, numb = lv.overlay("Numb", "knee_gel", 1, alpha=0.0)
    _, mark = lv.overlay("Marked", "knee_marked", 2, alpha=0.0)
    cut, cut_rid = lv.overlay("Cut", "knee_cut", 3, alpha=0.0)
    brace, _ = lv.overlay("Brace", "knee_brace", 6, active=False)
    xrays(lv, "Step_Xray", ["xray_1", "xray_2", "xray_crack"], 0.45,
          "Tap to find the crack on the X-rays", zoom=True)
    arrive(lv, "Step_Numb", "syringe", spot("kneecap"), "Drag the syringe to the knee", numb,
           FADE_IN, INJECT, face=ANGRY)
    tap_fade(lv, "Step_Mark", "scalpel", "Tap to mark where to cut", cut_end(0), mark, FADE_IN,
             CLICK)
    tap_fade(lv, "Step_Cut", "scalpel", "Tap to open the knee", cut_end(0), cut_rid, FADE_IN,
             SNIP, more=[(mark, FADE_OUT)])
    animated_tool(lv, "Step_Drill", "drill", "Tap to drill the pin in", cut_end(0.4),
                  "drill_36", 2.0, 8, [])
    skin_stitches(lv, "Step_Stitch", cut_rid, 2)
    fit(lv, "Step_Brace", "knee_brace", "Tap to fit the brace", P("knee_brace"),
        spot("kneecap"), "brace_36", [brace.id], length=1.6, scale=KNEE.scale)
    del cut
    return lv


def level_37():
    """Knee replacement: the worn joint sawn smooth and a new one fitted."""
    lv = base("Level_37", "The knee joint is worn out. Open it, shape the bone and fit a new "
              "joint.", ["Read the X-rays", "Clean and numb the knee", "Open the knee",
                         "Saw the bone", "Fit the new joint", "Close up and check"], 68, 259, 117, 1)
    _, anti = lv.overlay("Antiseptic", "knee_antiseptic", 1, alpha=0.0)
    _, numb = lv.overlay("Numb", "knee_gel", 2, alpha=0.0)
    cut, cut_rid = lv.overlay("Cut", "knee_cut", 3, alpha=0.0)
    _, opened = lv.overlay("Open", "knee_open", 4, alpha=0.0)
    joint, joint_rid = lv.overlay("Implant", "knee_implant_in", 5, active=False)
    xrays(lv, "Step_Xray", ["xray_1", "xray_2", "xray_gap"], 0.4, "Tap to read the X-rays")
    arrive(lv, "Step_Spray", "spray_bottle", spot("kneecap"), "Drag the spray onto the knee",
           anti, FADE_IN, SPRAY)
    arrive(lv, "Step_Numb", "syringe", spot("kneecap"), "Drag the syringe to the knee", numb,
           FADE_IN, INJECT, face=ANGRY)
    zoom_step(lv, "Step_Open", "Opening the knee", spot("kneecap"), 4.6, opened,
              icon="scalpel")
    animated_tool(lv, "Step_Saw", "bone_saw", "Tap to saw the bone ends smooth", spot("kneecap"),
                  "saw_37", 2.2, 0, [], sweep=0.6, spin=20)
    fit(lv, "Step_Implant", "joint_implant", "Tap to fit the new joint", P("knee_implant"),
        spot("kneecap"), "implant_37", [joint.id])
    s = tap_fade(lv, "Step_Stitch", "suture_needle", "Tap to close the joint", spot("kneecap"),
                 opened, FADE_OUT, POP, face=NORMAL, more=[(joint_rid, FADE_OUT)])
    lv.sub(s, "ShowCut", "SpriteFade", OperationObject=cut_rid, fadeSpeed=6, fade=FADE_IN,
           inputType=AUTO)
    x, y, _ = cut_end(0)
    lv.stitch(s, "Stitch", (x - 0.45, y + 0.12, 0), (x + 0.45, y - 0.12, 0), cut_rid,
              P("knee_cut_closed"), clipIndex=SNIP, duration=0.3)
    s2 = xrays(lv, "Step_Check", ["xray_1", "xray_implant"], 0.6, "Tap to check the new joint")
    s2.step_fields.update(isExpressionChange=True, faceExpression=SMILE)
    del cut, joint
    return lv


def level_38():
    """The big one: a bad fall: fluid drained, the ligament joined, the joint replaced."""
    lv = base("Level_38", "A bad fall: a swollen knee, a torn ligament and a broken joint. "
              "Fix it all.", ["Drain the fluid", "Read the X-rays",
                              "Numb and open the knee", "Join the ligament",
                              "Drill and fit a new joint", "Close up and brace"],
              75.5, 271, 123, 2)
    _, puff = lv.overlay("Fluid", "knee_fluid", 1)
    _, numb = lv.overlay("Numb", "knee_gel", 2, alpha=0.0)
    cut, cut_rid = lv.overlay("Cut", "knee_cut", 3, alpha=0.0)
    _, opened = lv.overlay("Open", "knee_open", 4, alpha=0.0)
    _, torn = lv.overlay("Ligament", "knee_ligament_torn", 5, alpha=0.0)
    joint, joint_rid = lv.overlay("Implant", "knee_implant_in", 6, active=False)
    brace, _ = lv.overlay("Brace", "knee_brace", 8, active=False)
    rub(lv, "Step_Drain", "suction_tube", spot("fluid"), "Move the drain up and down over the "
        "fluid", puff, FADE_OUT, WATER)
    xrays(lv, "Step_Xray", ["xray_1", "xray_3", "xray_crack", "xray_gap"], 0.4,
          "Tap to read the X-rays", zoom=True)
    arrive(lv, "Step_Numb", "syringe", spot("kneecap"), "Drag the syringe to the knee", numb,
           FADE_IN, INJECT, face=ANGRY)
    s = zoom_step(lv, "Step_Open", "Opening the knee", spot("kneecap"), 4.6, opened,
                  icon="scalpel")
    lv.sub(s, "ShowCut", "SpriteFade", OperationObject=cut_rid, fadeSpeed=2.5, fade=FADE_IN,
           inputType=AUTO, active=True, Delay=0.3)
    ligament_stitch(lv, "Step_Join", torn)
    s = animated_tool(lv, "Step_Drill", "drill", "Tap to drill the bone", spot("kneecap"),
                      "drill_38", 2.0, 8, [])
    lv.sub(s, "HideTear", "SpriteFade", OperationObject=torn, fadeSpeed=6, fade=FADE_OUT,
           inputType=AUTO)
    fit(lv, "Step_Implant", "joint_implant", "Tap to fit the new joint", P("knee_implant"),
        spot("kneecap"), "implant_38", [joint.id], length=1.6)
    s = tap_fade(lv, "Step_Stitch", "suture_needle", "Tap to close the joint", spot("kneecap"),
                 opened, FADE_OUT, POP, face=NORMAL, more=[(joint_rid, FADE_OUT)])
    x, y, _ = cut_end(0)
    lv.stitch(s, "Stitch", (x - 0.45, y + 0.12, 0), (x + 0.45, y - 0.12, 0), cut_rid,
              P("knee_cut_closed"), clipIndex=SNIP, duration=0.3)
    fit(lv, "Step_Brace", "knee_brace", "Tap to fit the brace", P("knee_brace"),
        spot("kneecap"), "brace_38", [brace.id], length=1.4, scale=KNEE.scale)
    del cut, joint
    return lv


LEVELS = [level_30, level_31, level_32, level_33, level_34, level_35, level_36, level_37,
          level_38]


def generate(out):
    write_department(out, DEPARTMENT, LEVELS, WRITER, CLIPS)
