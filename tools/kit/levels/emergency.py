"""The Emergency department's levels: assets/Department/5/5N.json, with their clips under
assets/Animations/Emergency/.

Most patients come in with an injured forearm lying across the middle, hand to the right,
the framed face under the notice bar; injuries share the arm's 1000 x 600 px canvas
(tools/kit/art/draw_emergency.py), so a spot at picture pixel (px, py) lies at at(px, py).
The nosebleed and the metal in the eye are treated on face close-ups of their own patients
(face(px, py) on the 600 px canvas) and the heart stop on the chest (chest(px, py)), with the
heart monitor beside it."""

from .. import choice_ui, steps
from ..art.draw_emergency import CHEST_SPOTS, CUT_HALF, EYE_SPOTS, NOSE_SPOTS, SLINGS, SPOTS
from ..bodies import ARM, CHEST, EYE_FACE, NOSE_FACE
from ..level import (ANGRY, AUTO, CONFUSE, FADE_IN, FADE_OUT, INJECT, NORMAL, POP, SCRUB,
                     SMILE, SPRAY, WATER, WHOOSH, Level)
from ..steps import P, Steps, germs, near, tap_fade, write_department
from .cancer import dressing_choice
from .dermatology import choice_step, ui
from .foot import reading_step

WRITER = "tools/kit/levels/emergency.py"
DEPARTMENT = 5
at = ARM.world
face = NOSE_FACE.world  # the face close-ups share one framing
chest = CHEST.world
LIGHTBOX = (0.3, 1.7, 0)  # where X-ray films are held up, over the arm
DISH = (3.3, -3.7, 0)  # the kidney dish for picked-out glass, under the hand
# The bedside heart monitor, left of the chest under the portrait: the top right is where a
# reading step's panel shows its count.
MONITOR = (-4.05, -0.1, 0)
STEPS = Steps("Emergency", viewer=("Lightbox", "Films", LIGHTBOX), dish=DISH,
              dish_spots=[(2.75, -3.75), (3.3, -3.5), (3.85, -3.75)])
CLIPS = STEPS.clips  # asset path -> clip, written with the levels
arrive, rub = STEPS.arrive, STEPS.rub


def spot(name):
    return at(*SPOTS[name])


def gash_at(k):
    """A point on the gash: k -1 its left end, 1 its right end."""
    x, y = SPOTS["cut"]
    return at(x + k * CUT_HALF, y)


# -- step builders --

def xrays(lv, name, films, speed, notice, zoom=False):
    """Tap to take the X-rays: the films flip past on the light box; with `zoom` the camera
    closes in on the last one meanwhile."""
    return STEPS.viewer(lv, name, films, speed, notice, "xray_camera", LIGHTBOX,
                        zoom_to=LIGHTBOX if zoom else None)


def pick_glass(lv, name, shards):
    """Each shard carried by the finger into the dish; the shards drawn in the arm go as the
    loose ones appear."""
    return STEPS.pick_out(lv, name, "Drag each piece of glass into the dish",
                          [("glass_shard_%d" % k, spot("glass_%d" % k)) for k in (1, 2, 3)],
                          replaces=shards, face=ANGRY, scale=0.6, piece="Shard")


def stitches(lv, name, gash_rid, threads):
    """Tap, then draw each thread across the gash from its ring to the other side."""
    ends = []
    for k in range(threads):
        x, y, _ = gash_at(-0.7 + 1.4 * k / max(1, threads - 1))
        ends.append(((x - 0.1, y + 0.45, 0), (x + 0.1, y - 0.45, 0)))
    return steps.stitches(lv, name, "Tap, then draw each thread across the cut", ends,
                          gash_rid, P("arm_gash_closed"), hint=gash_at(-0.5))


def fit(lv, name, icon, notice, picture, path_name, reveal, length=1.6):
    """Tap: the piece flies in from the bottom right and settles on the arm, then `reveal`
    (object ids) shows in its place."""
    x, y = ARM.origin
    return STEPS.fit(lv, name, icon, notice, picture, (x, y, 0), path_name, reveal,
                     length=length, scale=1, hint=spot("break"), grow=1.08)


def heart_monitors(lv):
    """The bedside heart monitor: a flat line with its alarm blinking, and (hidden until the
    heart beats again) a steady trace; returns both objects."""
    shown = []
    for name, pictures, delay, active in (("Monitor", ["ecg_flat1", "ecg_flat2"], 0.45, True),
                                          ("MonitorBeat", ["ecg_beat1", "ecg_beat2",
                                                           "ecg_beat3"], 0.3, False)):
        o = lv.root.child(name, pos=MONITOR, scale=0.42, active=active)
        rid = o.add("SpriteRenderer", sprite=P(pictures[0]), sortingLayer="Items",
                    sortingOrder=3)
        lv.flipbook(o, rid, [P(x) for x in pictures], delay)
        shown.append(o)
    return shown


def sling_choice(lv, name):
    """The patient picks the sling's colour: each choice shows its sling on the arm."""
    s = choice_step(lv, name, "sling", "Tap a sling for her to wear", ui(-300, -700),
                    isExpressionChange=True, faceExpression=SMILE)
    slings = [lv.overlay("Sling", "arm_sling", 7, active=False)[0].id] + [
        lv.overlay("Sling_" + k, "arm_sling_" + k, 7, active=False)[0].id for k in SLINGS]
    choice_ui.panel(lv, s, "Slings", slings, [(k.capitalize(), "Items/sling_%s.svg" % k)
                                               for k in ["white"] + SLINGS])
    return s


def base(name, description, tasks, time, coins, performance, face, body=ARM):
    return Level(body, name, description, tasks, time, coins, performance, head=face)


# -- the levels --

def level_50():
    """Glass shards: a fall through a window; the glass picked out, cleaned and wrapped."""
    lv = base("Level_50", "He fell through a glass door. Pick out the glass, clean the cuts "
              "and wrap the arm.", ["Pick out the glass", "Clean the cuts", "Spray antiseptic",
                                    "Wrap the arm"], 52, 235, 105, 1)
    _, cuts = lv.overlay("Cuts", "arm_glass_cuts", 1)
    shards, _ = lv.overlay("Glass", "arm_glass", 3)
    _, anti = lv.overlay("Antiseptic", "arm_cream", 4, alpha=0.0)
    _, band = lv.overlay("Bandage", "arm_bandage", 7, alpha=0.0)
    pick_glass(lv, "Step_Glass", shards)
    rub(lv, "Step_Clean", "gauze", spot("glass_2"), "Rub the cuts clean with gauze", cuts,
        FADE_OUT, SCRUB)
    arrive(lv, "Step_Spray", "spray_bottle", spot("glass_2"), "Drag the spray onto the arm",
           anti, FADE_IN, SPRAY, face=ANGRY)
    tap_fade(lv, "Step_Wrap", "bandage_roll", "Tap to wrap the arm", spot("glass_2"), band,
             FADE_IN, WHOOSH, face=SMILE)
    return lv


def level_51():
    """Burn dressing: a scald cooled under water for long enough, creamed and dressed."""
    lv = base("Level_51", "Hot tea spilled on her arm. Cool the burn, soothe it and put on a "
              "clean dressing.", ["Cool the burn", "Rub on burn cream", "Put on the dressing",
                                  "Wrap the arm"], 53, 247, 111, 2)
    lv.overlay("Healing", "arm_burn_healing", 1)
    _, burn = lv.overlay("Burn", "arm_burn", 2)
    _, blisters = lv.overlay("Blisters", "arm_burn_blisters", 3)
    _, water = lv.overlay("Water", "arm_water", 4, alpha=0.0)
    _, cream = lv.overlay("Cream", "arm_cream", 5, alpha=0.0)
    _, pad = lv.overlay("Dressing", "arm_dressing", 6, alpha=0.0)
    _, band = lv.overlay("Bandage", "arm_bandage", 7, alpha=0.0)
    b = spot("burn")
    # A burn is cooled for a while, not splashed: the count shows how long.
    reading_step(lv, "Step_Cool", "water_bottle", b, "Drag the cool water onto the burn",
                 "Cooling", "s", 0, 20, seconds=2.6,
                 fades=[(water, FADE_IN, 5), (blisters, FADE_OUT, 4)],
                 wait="Keep the water on the burn")
    s = rub(lv, "Step_Cream", "ointment_tube", b, "Rub the burn cream on, up and down", cream,
            FADE_IN, SCRUB)
    lv.sub(s, "Soothe", "SpriteFade", OperationObject=burn, fadeSpeed=4, fade=FADE_OUT,
           inputType=AUTO)
    lv.sub(s, "Dry", "SpriteFade", OperationObject=water, fadeSpeed=3, fade=FADE_OUT,
           inputType=AUTO)
    tap_fade(lv, "Step_Dressing", "gauze", "Tap to lay the dressing on", b, pad, FADE_IN, POP,
             face=NORMAL, more=[(cream, FADE_OUT)])
    tap_fade(lv, "Step_Wrap", "bandage_roll", "Tap to wrap the arm", b, band, FADE_IN, WHOOSH,
             face=SMILE)
    return lv


def level_52():
    """Dog bite: the bite washed, the germs killed, a shot against infection, a plaster."""
    lv = base("Level_52", "A dog bit him on the arm. Wash the bite, kill the germs and give "
              "him a shot.", ["Wash the bite", "Kill the germs", "Give the shot",
                              "Rub on ointment", "Choose a plaster"], 65, 259, 117, 3)
    lv.overlay("Marks", "arm_dog_bite_clean", 1)
    _, bite = lv.overlay("Bite", "arm_dog_bite", 2)
    _, shot = lv.overlay("Shot", "arm_gel", 4, alpha=0.0)
    _, cream = lv.overlay("Ointment", "arm_cream", 5, alpha=0.0)
    b = spot("bite")
    rub(lv, "Step_Wash", "sponge", b, "Wash the bite with the sponge, up and down", bite,
        FADE_OUT, WATER)
    germs(lv, "Step_Germs", "cotton_swab", [near(b, -0.9, 0.3), near(b, 0.8, -0.3),
                                            near(b, 0.0, 0.6)],
          "Touch a germ with the swab, then tap the germ")
    arrive(lv, "Step_Shot", "syringe", near(b, -2.2, 0), "Drag the syringe to the arm", shot,
           FADE_IN, INJECT, face=ANGRY)
    rub(lv, "Step_Ointment", "ointment_tube", b, "Rub the ointment over the bite", cream,
        FADE_IN, SCRUB)
    dressing_choice(lv, "Step_Plaster", b)
    return lv


def level_53():
    """Broken arm: found on the X-rays, numbed, set, cooled, splinted, a sling of her colour."""
    lv = base("Level_53", "She fell off her bike and broke her arm. X-ray it, set the bone "
              "and splint it.", ["Take the X-rays", "Numb the arm", "Set the bone",
                                 "Cool the swelling", "Put on the splint", "Choose a sling"],
              62, 271, 123, 7)
    _, bruise = lv.overlay("Bruise", "arm_break", 1)
    _, numb = lv.overlay("Numb", "arm_gel", 2, alpha=0.0)
    splint, _ = lv.overlay("Splint", "arm_splint", 6, active=False)
    k = spot("break")
    xrays(lv, "Step_Xray", ["arm_xray_1", "arm_xray_break"], 0.6,
          "Tap to find the break on the X-rays")
    arrive(lv, "Step_Numb", "syringe", k, "Drag the syringe to the break", numb, FADE_IN,
           INJECT, face=ANGRY)
    s = xrays(lv, "Step_Set", ["arm_xray_break", "arm_xray_set"], 0.7,
              "Tap to pull the bone straight", zoom=True)
    s.step_fields.update(isExpressionChange=True, faceExpression=ANGRY)
    arrive(lv, "Step_Ice", "ice_pack", k, "Drag the ice pack onto the swelling", bruise,
           FADE_OUT, WATER, face=NORMAL)
    fit(lv, "Step_Splint", "splint", "Tap to put the splint on", P("arm_splint"), "splint_53",
        [splint.id])
    sling_choice(lv, "Step_Sling")
    return lv


def level_54():
    """Stab wound: the blood wiped, the gash cleaned and numbed, stitched and dressed."""
    lv = base("Level_54", "A kitchen knife slipped and cut his arm deep. Stop the blood, "
              "stitch the cut and dress it.", ["Wipe the blood", "Spray antiseptic",
                                               "Numb the cut", "Stitch the cut",
                                               "Dress the arm"], 61, 283, 129, 5)
    _, gash = lv.overlay("Gash", "arm_gash", 1)
    _, bleed = lv.overlay("Blood", "arm_blood", 2)
    _, anti = lv.overlay("Antiseptic", "arm_cream", 3, alpha=0.0)
    _, numb = lv.overlay("Numb", "arm_gel", 4, alpha=0.0)
    _, pad = lv.overlay("Dressing", "arm_dressing", 6, alpha=0.0)
    c = spot("cut")
    rub(lv, "Step_Wipe", "gauze", c, "Press the gauze on and rub away the blood", bleed,
        FADE_OUT, SCRUB)
    arrive(lv, "Step_Spray", "spray_bottle", c, "Drag the spray onto the cut", anti, FADE_IN,
           SPRAY, face=ANGRY)
    arrive(lv, "Step_Numb", "syringe", near(c, 0, 0.9), "Drag the syringe beside the cut",
           numb, FADE_IN, INJECT, face=ANGRY)
    stitches(lv, "Step_Stitch", gash, 3)
    tap_fade(lv, "Step_Dress", "gauze", "Tap to dress the stitched cut", c, pad, FADE_IN, POP,
             face=SMILE, more=[(anti, FADE_OUT)])
    return lv


def level_55():
    """Nosebleed: the lip wiped, a look inside, the nose held cold until the bleed stops,
    sprayed and plugged."""
    lv = base("Level_55", "A ball hit her nose and it will not stop bleeding. Stop the bleed "
              "and keep it stopped.", ["Wipe the blood", "Look at the nose",
                                       "Hold the cold pack on", "Spray the nose",
                                       "Plug the nostrils"], 60, 295, 135, 6, body=NOSE_FACE)
    lv.overlay("Nose", "face_nose", 1)
    _, red = lv.overlay("Sore", "face_nose_red", 2, alpha=0.0)
    _, bleed = lv.overlay("Bleed", "face_nosebleed", 3)
    _, smear = lv.overlay("Smear", "face_nose_smear", 4)
    _, plugs = lv.overlay("Plugs", "face_nose_plugs", 5, alpha=0.0)
    nose = face(*NOSE_SPOTS["nose"])
    rub(lv, "Step_Wipe", "gauze", face(*NOSE_SPOTS["chin"]), "Wipe the blood off, up and "
        "down", smear, FADE_OUT, SCRUB, face=ANGRY)
    s = STEPS.zoom_step(lv, "Step_Look", "Looking where the blood comes from", nose, 4.2, red)
    s.step_fields.update(isExpressionChange=True, faceExpression=CONFUSE)
    # Pressure and cold stop a nosebleed, given time: the count shows how long.
    reading_step(lv, "Step_Cold", "ice_pack", face(*NOSE_SPOTS["bridge"]),
                 "Drag the cold pack onto the top of her nose", "Holding", "s", 0, 10,
                 seconds=2.6, fades=[(bleed, FADE_OUT, 4)], wait="Hold it there")
    arrive(lv, "Step_Spray", "spray_bottle", nose, "Drag the nose spray to her nose", red,
           FADE_OUT, SPRAY, face=NORMAL)
    tap_fade(lv, "Step_Plug", "cotton_ball", "Tap to put a cotton plug in each nostril", nose,
             plugs, FADE_IN, POP, face=SMILE)
    return lv


def level_56():
    """CPR: the heart has stopped; chest presses, the chest dried for the pads, a shock, and
    the heart beats."""
    lv = base("Level_56", "He fell down in the street and his heart has stopped. Press, "
              "shock and bring him back!", ["Read the heart monitor", "Press on the chest",
                                            "Dry the chest", "Put on the pads",
                                            "Shock the heart", "Check the heart rate"],
              68, 307, 141, 4, body=CHEST)
    flat, beat = heart_monitors(lv)
    _, pale = lv.overlay("Pale", "chest_pale", 1)
    _, press = lv.overlay("Press", "chest_press", 2, alpha=0.0)
    _, pads = lv.overlay("Pads", "chest_pads", 3, alpha=0.0)
    centre = chest(*CHEST_SPOTS["press"])
    s = STEPS.viewer(lv, "Step_Monitor", ["ecg_flat", "ecg_flat1", "ecg_flat"], 0.5,
                     "Tap to read the heart monitor", "scanner", MONITOR)
    s.step_fields.update(isExpressionChange=True, faceExpression=CONFUSE)
    reading_step(lv, "Step_Press", "cpr_hands", centre, "Drag the hands onto the middle of "
                 "the chest", "Presses", "", 0, 30, seconds=3.0, fades=[(press, FADE_IN, 6)],
                 wait="Keep pressing, hard and fast")
    # The pads only stick to dry skin.
    rub(lv, "Step_Dry", "towel", centre, "Dry the chest with the towel, up and down", press,
        FADE_OUT, SCRUB)
    arrive(lv, "Step_Pads", "defibrillator", chest(*CHEST_SPOTS["pad_top"]), "Drag the pads "
           "onto his chest", pads, FADE_IN, POP)
    s = STEPS.viewer(lv, "Step_Shock", ["ecg_shock", "ecg_beat"], 0.8, "Tap to shock the "
                     "heart", "defibrillator", centre, zoom_to=LIGHTBOX)
    lv.sub(s, "Colour", "SpriteFade", OperationObject=pale, fadeSpeed=4, fade=FADE_OUT,
           inputType=AUTO, Delay=0.6, CanActivateObjectOnComplete=True,
           ObjectToActivate=[beat.id], CanDisableObjectOnComplete=True,
           ObjectToDisable_onComplete=[flat.id])
    s.step_fields.update(isExpressionChange=True, faceExpression=SMILE)
    reading_step(lv, "Step_Rate", "scanner", centre, "Drag the meter onto the chest",
                 "Heart rate", "bpm", 40, 72, seconds=2.4)
    return lv


def level_57():
    """Metal in the eye: the eye numbed, the chips found close up and lifted out, the eye
    rinsed for long enough and patched."""
    lv = base("Level_57", "A chip of metal flew into her eye at work. Numb it, find the bits, "
              "take them out and rinse it.", ["Numb the eye", "Look for the metal",
                                              "Pick out the bits", "Rinse the eye",
                                              "Patch the eye"], 58, 319, 147, 1,
              body=EYE_FACE)
    _, red = lv.overlay("Sore", "face_eye_red", 1)
    grit, grit_rid = lv.overlay("Grit", "face_eye_grit", 10, alpha=0.0)
    _, tears = lv.overlay("Tears", "face_eye_tears", 11, alpha=0.0)
    _, patch = lv.overlay("Patch", "face_eye_patch", 12, alpha=0.0)
    eye = face(*EYE_SPOTS["eye"])
    arrive(lv, "Step_Drops", "eye_drops", near(eye, 0, 0.4), "Drag the numbing drops over "
           "the eye", tears, FADE_IN, WATER, face=ANGRY)
    s = STEPS.zoom_step(lv, "Step_Look", "Looking for the bits of metal", eye, 4.2, grit_rid)
    s.step_fields.update(isExpressionChange=True, faceExpression=CONFUSE)
    STEPS.pick_out(lv, "Step_Pick", "Drag each bit of metal into the dish",
                   [("grit_%d" % k, face(*EYE_SPOTS["grit_%d" % k])) for k in (1, 2, 3)],
                   replaces=grit, scale=0.4, size=(0.9, 0.9))
    # An eye is rinsed for a while, not splashed: the count shows how long.
    reading_step(lv, "Step_Rinse", "water_bottle", eye, "Drag the water onto the eye",
                 "Rinsing", "s", 0, 15, seconds=2.6, fades=[(red, FADE_OUT, 4)],
                 wait="Keep rinsing the eye")
    tap_fade(lv, "Step_Patch", "tape_roll", "Tap to tape a patch over the eye", eye, patch,
             FADE_IN, POP, face=SMILE, more=[(tears, FADE_OUT)])
    return lv


def level_58():
    """The big one: a car crash: glass, a deep cut and a broken arm, all in one."""
    lv = base("Level_58", "A car crash: glass in the arm, a deep cut and a broken bone. Fix it "
              "all.", ["Pick out the glass", "Wipe the blood",
                       "X-ray and set the bone", "Numb and stitch the cut",
                       "Put on the splint", "Put on the sling"], 68, 331, 153, 2)
    _, bruise = lv.overlay("Bruise", "arm_break", 1)
    _, gash = lv.overlay("Gash", "arm_gash", 2)
    _, bleed = lv.overlay("Blood", "arm_blood", 3)
    shards, _ = lv.overlay("Glass", "arm_glass", 4)
    _, numb = lv.overlay("Numb", "arm_gel", 5, alpha=0.0)
    splint, _ = lv.overlay("Splint", "arm_splint", 6, active=False)
    _, sling = lv.overlay("Sling", "arm_sling", 7, alpha=0.0)
    c = spot("cut")
    pick_glass(lv, "Step_Glass", shards)
    rub(lv, "Step_Wipe", "gauze", c, "Rub away the blood with gauze", bleed, FADE_OUT, SCRUB)
    xrays(lv, "Step_Xray", ["arm_xray_1", "arm_xray_break"], 0.45,
          "Tap to find the break on the X-rays")
    arrive(lv, "Step_Numb", "syringe", near(c, 0, 0.9), "Drag the syringe beside the cut",
           numb, FADE_IN, INJECT, face=ANGRY)
    s = xrays(lv, "Step_Set", ["arm_xray_break", "arm_xray_set"], 0.5,
              "Tap to pull the bone straight", zoom=True)
    lv.sub(s, "Settle", "SpriteFade", OperationObject=bruise, fadeSpeed=3, fade=FADE_OUT,
           inputType=AUTO, Delay=0.3)
    stitches(lv, "Step_Stitch", gash, 3)
    fit(lv, "Step_Splint", "splint", "Tap to put the splint on", P("arm_splint"), "splint_58",
        [splint.id], length=1.4)
    tap_fade(lv, "Step_Sling", "sling", "Tap to put the arm in a sling", spot("break"), sling,
             FADE_IN, WHOOSH, face=SMILE)
    return lv


LEVELS = [level_50, level_51, level_52, level_53, level_54, level_55, level_56, level_57,
          level_58]


def generate(out):
    write_department(out, DEPARTMENT, LEVELS, WRITER, CLIPS)
