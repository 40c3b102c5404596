"""The DERMOTOLOGY department's levels: assets/Department/1/1N.json.

Two patients: the face close-up (acne, sunburn) fills the middle of the screen and shows the
expressions itself; the forearm (rash, moles, stings, scar, tattoo, ticks, eczema) lies across
the screen with the patient's framed face under the notice bar. Overlays share their body's
canvas, so a spot at picture pixel (px, py) lies at at(px, py). The choices (quiz answers,
panels, the chooser strip, lenses) sit on a canvas in the lower part of the screen, below the
patient, where the tray comes up in tool steps."""

from .. import choice_ui
from ..bodies import ARM, SKIN_FACE
from ..level import (ANGRY, AUTO, BOTH, CLICK_IN, CONFUSE, DOWN, DRAG, FADE_IN, FADE_OUT,
                     LEFT, NORMAL, POP, RIGHT, SCRUB, SMILE, SPRAY, SQUEEZE, TOOL_HOME, UP,
                     WATER, WHOOSH, YOYO, Level, hand, pointing)
from ..tray_tools import tip_offset
from ..steps import germs, write_department
from .foot import reading_step

WRITER = "tools/kit/levels/dermatology.py"
DEPARTMENT = 1
face = SKIN_FACE.world
arm = ARM.world

# Where a quiz shows the item it asks about (world), the hint hand pointing at it.
QUIZ_AT = (0, -4.3, 0)


def ui(x, y):
    """The world point of a canvas point (canvas units from the screen's centre)."""
    return (x / 100.0, y / 100.0, 0)


# -- shared step shapes --------------------------------------------------------------------

def rub_off(lv, s, name, overlay, tid, clip=SCRUB, speed=5, relay=None, bar=True, **fields):
    """A picture rubbed away with the step's tool (on its relay target, if given)."""
    extra = dict(dragColInput=relay) if relay else {}
    extra.update(fields)
    return lv.sub(s, name, "SpriteFade", OperationObject=overlay, fadeSpeed=speed, fade=FADE_OUT,
                  inputType=DRAG, dragInput=tid, LastTask=True, showProgressBar=bar, playSFX=True,
                  clipIndex=clip, duration=0.5, **extra)


def drag_step(lv, name, tool_name, spot, size, notice, direction=BOTH, scale=0.85, auto=False,
              **fields):
    """A tray step whose tool is dragged onto `spot`: for rubbing, or (auto) to start the
    step's sub-steps by itself. Returns the step, the tool and its DragInput id."""
    s = lv.tray_step(name, tool_name, _input=AUTO if auto else DRAG, isNoticetask=True,
                     TaskNotice=notice, **fields)
    tool, tid = lv.tool(s, tool_name, direction=direction, scale=scale)
    lv.target(s, name + "Target", spot, size)
    mark = lv.marker(s, spot)
    lv.hold_tool(s, tool, mark)
    hand(s.step_fields, TOOL_HOME, spot)
    return s, tool, tid


def relay_step(lv, name, tool_name, spots, notice, direction=BOTH, scale=0.85, size=(1.0, 1.0),
               **fields):
    """A tray step whose tool is rubbed over several spots, one relay target each."""
    s = lv.tray_step(name, tool_name, _input=DRAG, isNoticetask=True, TaskNotice=notice, **fields)
    tool, tid = lv.tool(s, tool_name, direction=direction, scale=scale)
    relays = [lv.relay(s, "Spot%d" % (i + 1), p, size, tid, i)[1] for i, p in enumerate(spots)]
    s.step_fields.update(Placeholder=tool.id, ObjToDisable=tool.id)
    hand(s.step_fields, TOOL_HOME, spots[0])
    return s, tid, relays


def warm_up(lv, step, rid):
    """The lasered skin turns warm and pink while the laser works, so the cooling step that
    follows has something to cool."""
    lv.sub(step, "WarmUp", "SpriteFade", OperationObject=rid, fadeSpeed=5, fade=FADE_IN,
           inputType=AUTO, active=True)


def cool_step(lv, name, spot, notice, fades=(), seconds=2.2, **fields):
    """The ice pack laid on `spot` cools it by itself; `fades` are pictures it calms away."""
    s, tool, _ = drag_step(lv, name, "ice_pack", spot, (1.8, 1.8), notice, scale=0.8, auto=True,
                           **fields)
    pack = lv.prop(s, "IcePackOn", "Sprites/Tools/ice_pack.svg", (spot[0] + 0.2, spot[1] - 0.1),
                   scale=0.75)
    pose = [spot[0] + 0.2, spot[1] - 0.1]
    lv.sub(s, "Chill", "TransformChange", OperationObject=pack.id, Speed=6, _anim=YOYO,
           Transforms=[{"position": pose, "rotation": [0, 0, -8], "scale": [0.75, 0.75]},
                       {"position": pose, "rotation": [0, 0, 8], "scale": [0.8, 0.8]}],
           isRotationChange=True, isScaleChange=True, inputType=AUTO, TimeToComplete=seconds,
           CanActivateObjectOnStart=True, ObjectToActivate_OnStart=[pack.id],
           CanDisableObjectOnComplete=True, ObjectToDisable_onComplete=[pack.id])
    for i, rid in enumerate(fades):
        lv.sub(s, "Calm%d" % (i + 1), "SpriteFade", OperationObject=rid, fadeSpeed=4,
               fade=FADE_OUT, inputType=AUTO)
    return s


def pour_step(lv, name, tool_name, spot, notice, kind, fades=(), clip=WATER, rot=150,
              **fields):
    """A bottle dragged onto `spot` pours or sprays by itself for a moment."""
    s, tool, _ = drag_step(lv, name, tool_name, spot, (1.8, 1.6), notice, scale=0.9, auto=True,
                           **fields)
    pouring = lv.prop(s, "Pouring", "Sprites/Tools/%s.svg" % tool_name,
                      (spot[0] + 1.3, spot[1] + 1.1), rot=(0, 0, 30), scale=0.9)
    lv.emitter(pouring, "Flow", tip_offset(tool_name), rot, kind)
    lv.sub(s, "Flow", "TransformChange", OperationObject=pouring.id, Speed=4,
           Transforms=[{"position": [spot[0] + 1.3, spot[1] + 1.1], "rotation": [0, 0, 30],
                        "scale": [0.9, 0.9]}],
           inputType=AUTO, TimeToComplete=1.8, CanActivateObjectOnStart=True,
           ObjectToActivate_OnStart=[pouring.id], CanDisableObjectOnComplete=True,
           ObjectToDisable_onComplete=[pouring.id], playSFX=True, clipIndex=clip, duration=1.6)
    for i, rid in enumerate(fades):
        lv.sub(s, "Wash%d" % (i + 1), "SpriteFade", OperationObject=rid, fadeSpeed=4,
               fade=FADE_OUT, inputType=AUTO)
    return s


def bandage_step(lv, spot, wrap, notice="Drag the bandage roll onto the arm"):
    """The bandage unrolls round the arm by itself once the roll touches it."""
    s, tool, _ = drag_step(lv, "Step_Bandage", "bandage_roll", spot, (2.0, 1.6), notice,
                           scale=0.8, auto=True, isExpressionChange=True, faceExpression=SMILE)
    lv.sub(s, "Unroll", "TransformChange", OperationObject=wrap[0].id, Speed=5,
           Transforms=[{"position": [0, 0], "rotation": [0, 0, 0], "scale": [1, 1]}],
           isScaleChange=True, inputType=AUTO, TimeToComplete=1.6,
           CanActivateObjectOnStart=True, ObjectToActivate_OnStart=[wrap[0].id],
           playSFX=True, clipIndex=WHOOSH, duration=0.5)
    wrap[0].scale = (0.1, 1, 1)
    return s


def choice_step(lv, name, icon, notice, point, **fields):
    """A step made of one tapping sub-step that starts with it; the hint hand pulses on
    `point` (a world point, the answer to tap first)."""
    s = lv.step(name, icon, _input=AUTO, isNoticetask=True, TaskNotice=notice, **fields)
    hand(s.step_fields, point, point, pulse=True)
    return s


def jar_results(lv, s, pictures, at):
    """The chosen jar, shown beside the patient: one inactive picture per choice."""
    return [lv.prop(s, "Chosen%d" % (k + 1), "Sprites/" + p, at, scale=0.9, layer="Items").id
            for k, p in enumerate(pictures)]


CREAMS = ["Items/cream_%d.svg" % k for k in range(1, 6)]
PLASTERS = ["Items/plaster_%d.svg" % k for k in range(1, 6)]


# -- FACE ------------------------------------------------------------------------------------

def level_10():
    lv = Level(SKIN_FACE, "Level_10", "Spots all over her face. Wash it, clear the spots, get "
               "rid of the germs and soothe the skin with a cream.",
               ["Wash the face", "Clear the spots", "Kill the germs", "Choose a cream",
                "Rub the cream in"], 72, 115, 45)
    oil = lv.overlay("Oil", "skin_oil", 2)
    red = lv.overlay("Redness", "skin_acne_red", 1)
    spots = [lv.overlay("Spot%d" % k, "skin_acne_%d" % k, 3) for k in range(1, 5)]
    cream = lv.overlay("Cream", "skin_cream", 5, alpha=0.0)
    centre = face(300, 330)

    # 1. Foam the face clean.
    s, tool, tid = drag_step(lv, "Step_Wash", "face_wash", centre, (4.5, 4.0),
                             "Drag the face wash onto her face and rub it around", scale=0.8)
    rub_off(lv, s, "Foam", oil[1], tid)

    # 2. The spots, one by one, with the swab.
    points = [face(190, 360), face(412, 372), face(300, 214), face(330, 432)]
    s, tid, relays = relay_step(lv, "Step_Spots", "cotton_swab", points,
                                "Drag the swab onto each red spot and rub it away",
                                isExpressionChange=True, faceExpression=ANGRY)
    for i, rid in enumerate(relays):
        rub_off(lv, s, "Clear%d" % (i + 1), spots[i][1], tid, clip=POP, speed=7, relay=rid,
                bar=False)

    # 3. The germs that made the spots.
    germs(lv, "Step_Germs", "spray_bottle", [face(200, 330), face(400, 340), face(310, 440)],
          "Touch a germ with the spray, then tap the germ")

    # 4. Pick a cream.
    s = choice_step(lv, "Step_Choose", "cream_jar", "Tap a cream to use on her skin",
                    ui(-300, -700))
    chosen = jar_results(lv, s, CREAMS[:3], (3.3, -3.6, 0))
    choice_ui.panel(lv, s, "Creams", chosen, [("Calm", CREAMS[0]), ("Clear", CREAMS[1]),
                                               ("Fresh", CREAMS[2])])

    # 5. Rub it in: the cream spreads and the redness goes.
    s, tool, tid = drag_step(lv, "Step_Cream", "cream_jar", centre, (4.5, 4.0),
                             "Drag the cream onto her face and rub it in", scale=0.8,
                             isExpressionChange=True, faceExpression=SMILE)
    lv.rub_in(s, "Spread", cream[1], tid, SQUEEZE)
    rub_off(lv, s, "Soothe", red[1], tid, clip=SQUEEZE, bar=False)
    return lv


def level_13():
    lv = Level(SKIN_FACE, "Level_13", "Sunburnt at the beach. Peel off the loose skin, cool the "
               "burn, test her eyes and find her a hat.",
               ["Remove the peeling skin", "Cool the burn", "Measure the heat", "Spread aloe gel",
                "Test her eyes", "Choose a sun hat"], 74.5, 151, 63)
    burn = lv.overlay("Sunburn", "skin_sunburn", 1)
    flakes = [lv.overlay("Flake%d" % k, "skin_peel_%d" % k, 3) for k in (1, 2, 3)]
    aloe = lv.overlay("Aloe", "skin_aloe", 5, alpha=0.0)
    hats = [lv.overlay("Hat%d" % k, "skin_hat_%d" % k, 10, active=False)[0].id for k in (1, 2, 3)]

    # 1. Lift the loose flakes off with the tweezers, drawing left.
    points = [face(214, 380), face(300, 318), face(392, 388)]
    s, tid, relays = relay_step(lv, "Step_Peel", "tweezers", points,
                                "Drag the tweezers onto each loose flake and pull left",
                                direction=LEFT, isExpressionChange=True, faceExpression=ANGRY)
    for i, rid in enumerate(relays):
        rub_off(lv, s, "Lift%d" % (i + 1), flakes[i][1], tid, clip=POP, speed=7, relay=rid,
                bar=False)

    # 2. The ice pack takes the heat out.
    cool_step(lv, "Step_Cool", face(300, 340), "Drag the ice pack onto her red face",
              fades=[burn[1]], seconds=2.4)

    # 3. How hot is the skin now?
    reading_step(lv, "Step_Heat", "scanner", face(404, 350), "Drag the meter onto her cheek",
                 "Skin heat", "°C", 39, 34)

    # 4. Aloe gel, rubbed in upwards.
    s, tool, tid = drag_step(lv, "Step_Aloe", "aloe_bottle", face(300, 330), (4.5, 4.0),
                             "Drag the aloe gel onto her face and rub upwards", direction=UP,
                             scale=0.8)
    lv.rub_in(s, "Gel", aloe[1], tid, SQUEEZE)

    # 5. The sun dazzled her: try lenses until the chart is sharp.
    s = choice_step(lv, "Step_Eyes", "magnifier",
                    "Tap the lenses below until the letter chart is sharp", ui(-315, -820),
                    isExpressionChange=True, faceExpression=CONFUSE)
    choice_ui.eye_test(lv, s, "EyeTest", 2, (0, -4.9, 0), face(236, 282), lens_scale=0.55,
                       chart_scale=0.85)

    # 6. A sun hat of her choice.
    s = choice_step(lv, "Step_Hat", "magnifier", "Tap a sun hat for her to wear",
                    ui(-300, -700), isExpressionChange=True, faceExpression=SMILE)
    choice_ui.panel(lv, s, "Hats", hats, [("Sunny", "Items/hat_1.svg"),
                                           ("Sea", "Items/hat_2.svg"),
                                           ("Garden", "Items/hat_3.svg")])
    return lv


# -- ARM -------------------------------------------------------------------------------------

def level_11():
    lv = Level(ARM, "Level_11", "An itchy red rash on the forearm. Cool it, choose a cream, rub "
               "it in and wrap it up.",
               ["Cool the rash", "Choose a cream", "Rub the cream in", "Bandage the arm"],
               55, 127, 51, head=1)
    rash = lv.overlay("Rash", "arm_rash", 1)
    cream = lv.overlay("Cream", "arm_cream", 5, alpha=0.0)
    wrap = lv.overlay("Bandage", "arm_bandage", 7, active=False)
    spot = arm(520, 300)

    # 1. Cool the itch.
    cool_step(lv, "Step_Cool", spot, "Drag the ice pack onto the red rash",
              isExpressionChange=True, faceExpression=ANGRY)

    # 2. Browse the creams, pick one and confirm.
    s = choice_step(lv, "Step_Choose", "cream_jar",
                    "Use the arrows to look at the creams, tap one, then tap the tick",
                    ui(490, -720))
    jar = lv.prop(s, "ChosenCream", "", (3.4, -3.4, 0), scale=1.0, layer="Items", active=True)
    jar_id = jar.components[0]["id"]
    choice_ui.chooser(lv, s, "Creams", CREAMS, jar_id)

    # 3. Rub it in: the cream spreads, the rash calms.
    s, tool, tid = drag_step(lv, "Step_Cream", "cream_jar", spot, (3.6, 2.0),
                             "Drag the cream onto the rash and rub it in", scale=0.8,
                             isExpressionChange=True, faceExpression=NORMAL)
    lv.rub_in(s, "Spread", cream[1], tid, SQUEEZE)
    rub_off(lv, s, "Calm", rash[1], tid, clip=SQUEEZE, bar=False)

    # 4. Wrap it.
    bandage_step(lv, arm(540, 300), wrap)
    return lv


def level_12():
    lv = Level(ARM, "Level_12", "A check-up of the moles on the arm. Look at each one, tell the "
               "harmless from the one to check, and cover it.",
               ["Look at the moles", "Judge each mole", "Find the moles", "Cover the odd mole"],
               54.5, 139, 57, head=2)
    for k in (1, 2, 3):
        lv.overlay("Mole%d" % k, "arm_mole_%d" % k, 2)
    odd = arm(560, 330)
    plaster_at = (odd[0] - arm(520, 300)[0], odd[1] - arm(520, 300)[1])
    cover = lv.overlay("Plaster", "arm_plaster_0", 6, offset=plaster_at, alpha=0.0)

    # 1. The magnifier passes over each mole once it is on the arm.
    s, tool, _ = drag_step(lv, "Step_Look", "magnifier", arm(330, 270), (1.6, 1.6),
                           "Drag the magnifier onto the first mole", scale=0.8, auto=True)
    glass = lv.prop(s, "Looking", "Sprites/Tools/magnifier.svg", arm(330, 270), scale=0.8)
    tip = tip_offset("magnifier")
    path = [arm(330, 270), arm(560, 330), arm(760, 280)]
    lv.sub(s, "Scan", "TransformChange", OperationObject=glass.id, Speed=2.5,
           Transforms=[{"position": [p[0] - tip[0] * 0.8, p[1] - tip[1] * 0.8],
                        "rotation": [0, 0, 0], "scale": [0.8, 0.8]} for p in path],
           isPositionChange=True, inputType=AUTO, TimeToComplete=3.0,
           CanActivateObjectOnStart=True, ObjectToActivate_OnStart=[glass.id],
           CanDisableObjectOnComplete=True, ObjectToDisable_onComplete=[glass.id])

    # 2. Judge each mole shown close up.
    s = choice_step(lv, "Step_Judge", "magnifier",
                    "Is the close-up mole harmless? Tap Harmless or Check it",
                    QUIZ_AT)
    choice_ui.quiz(lv, s, "Judge", [("Items/mole_round.svg", 0), ("Items/mole_uneven.svg", 1),
                                    ("Items/mole_round.svg", 0)],
                   answers=[("Harmless", None), ("Check it", None)])

    # 3. Find each close-up on the arm.
    s = choice_step(lv, "Step_Find", "magnifier",
                    "Tap the mole on the arm that looks like the close-up", QUIZ_AT,
                    isExpressionChange=True, faceExpression=CONFUSE)
    q, qid = choice_ui.quiz(lv, s, "Find", [("Items/mole_uneven.svg", 2),
                                            ("Items/mole_round.svg", 1)])
    for k, spot in ((1, arm(330, 270)), (2, odd), (3, arm(760, 280))):
        choice_ui.tappable(q, "MoleTap%d" % k, None, spot, size=(0.8, 0.8), id=k,
                           isPressCorrectItem=True, PressCorrectItemManager=qid)

    # 4. Cover the odd mole until its check.
    s = lv.step("Step_Cover", "bandage_roll", _input=CLICK_IN, isNoticetask=True,
                TaskNotice="Tap the odd mole to put a plaster over it",
                isExpressionChange=True, faceExpression=SMILE)
    lv.sub(s, "Stick", "SpriteFade", OperationObject=cover[1], fadeSpeed=8, fade=FADE_IN,
           inputType=AUTO, playSFX=True, clipIndex=WHOOSH, duration=0.5)
    hand(s.step_fields, odd, odd, pulse=True)
    return lv


def level_14():
    lv = Level(ARM, "Level_14", "Three bee stings on the arm. Scrape the stingers out, wash the "
               "stings, calm the swelling and soothe them.",
               ["Scrape out the stingers", "Wash the stings", "Choose a remedy",
                "Cool the swelling", "Dab on cream", "Put on a plaster"], 71, 163, 69, head=3)
    swelling = lv.overlay("Swelling", "arm_sting_swelling", 1)
    stingers = [lv.overlay("Stinger%d" % k, "arm_stinger_%d" % k, 3) for k in (1, 2, 3)]
    cream = lv.overlay("Cream", "arm_cream", 5, alpha=0.0)
    cover = lv.overlay("Plaster", "arm_plaster_1", 6, alpha=0.0)
    spots = [arm(380, 300), arm(520, 262), arm(640, 330)]

    # 1. Scrape each stinger out sideways, never squeeze it.
    s, tid, relays = relay_step(lv, "Step_Scrape", "sting_card", spots,
                                "Drag the card onto each sting and scrape right",
                                direction=RIGHT, size=(1.2, 0.9), isExpressionChange=True,
                                faceExpression=ANGRY)
    for i, rid in enumerate(relays):
        rub_off(lv, s, "Scrape%d" % (i + 1), stingers[i][1], tid, speed=7, relay=rid, bar=False)

    # 2. Wash.
    pour_step(lv, "Step_Wash", "water_bottle", arm(520, 300), "Drag the water onto the stings",
              "drops")

    # 3. A remedy from the strip.
    s = choice_step(lv, "Step_Remedy", "cream_jar",
                    "Tap the arrows to look through the remedies, then tap one", ui(0, -700))
    chosen = jar_results(lv, s, CREAMS, (3.4, -3.4, 0))
    choice_ui.panel(lv, s, "Remedies", chosen,
                    [(None, c) for c in CREAMS], strip=True)

    # 4. Cool the swelling down.
    cool_step(lv, "Step_Cool", arm(520, 300), "Drag the ice pack onto the swollen stings",
              fades=[swelling[1]], isExpressionChange=True, faceExpression=NORMAL)

    # 5. Cream dabbed on.
    s, tool, tid = drag_step(lv, "Step_Cream", "cream_jar", arm(520, 300), (3.6, 2.0),
                             "Drag the cream onto the stings and rub it in", scale=0.8)
    lv.rub_in(s, "Dab", cream[1], tid, SQUEEZE)

    # 6. A plaster over the worst one.
    s = lv.step("Step_Plaster", "bandage_roll", _input=CLICK_IN, isNoticetask=True,
                TaskNotice="Tap the arm to put a plaster on", isExpressionChange=True,
                faceExpression=SMILE)
    lv.sub(s, "Stick", "SpriteFade", OperationObject=cover[1], fadeSpeed=8, fade=FADE_IN,
           inputType=AUTO, playSFX=True, clipIndex=WHOOSH, duration=0.5)
    hand(s.step_fields, arm(520, 300), arm(520, 300), pulse=True)
    return lv


def level_15():
    lv = Level(ARM, "Level_15", "An old scar on the forearm. Clean it, massage in the gel, fade "
               "it with the laser and choose a scar patch.",
               ["Spray antiseptic", "Massage in the gel", "Fade the scar", "Cool the skin",
                "Choose a scar patch"], 65.5, 175, 75, head=4)
    scar = lv.overlay("Scar", "arm_scar", 2)
    gel = lv.overlay("Gel", "arm_gel", 5, alpha=0.0)
    warm = lv.overlay("Warm", "arm_warm_scar", 4, alpha=0.0)
    spot = arm(520, 300)

    # 1. Antiseptic spray.
    pour_step(lv, "Step_Spray", "spray_bottle", spot, "Drag the spray onto the scar", "mist",
              clip=SPRAY, rot=55)

    # 2. The gel, massaged along the scar to the left.
    s, tool, tid = drag_step(lv, "Step_Gel", "ointment_tube", spot, (3.6, 1.6),
                             "Drag the gel onto the scar and rub to the left", direction=LEFT)
    lv.rub_in(s, "Massage", gel[1], tid, SQUEEZE)

    # 3. The laser, drawn right along the scar until it fades.
    s, tool, tid = drag_step(lv, "Step_Laser", "laser_pen", spot, (3.8, 1.6),
                             "Drag the laser onto the scar and draw it right", direction=RIGHT,
                             isExpressionChange=True, faceExpression=ANGRY)
    rub_off(lv, s, "Fade", scar[1], tid, clip=SPRAY, speed=3)
    rub_off(lv, s, "Wipe", gel[1], tid, clip=SPRAY, speed=4, bar=False)
    warm_up(lv, s, warm[1])

    # 4. Cool the warm skin.
    cool_step(lv, "Step_Cool", spot, "Drag the ice pack onto the warm skin", fades=(warm[1],),
              isExpressionChange=True, faceExpression=NORMAL)

    # 5. A patch to wear.
    s = choice_step(lv, "Step_Patch", "bandage_roll",
                    "Use the arrows to look at the scar patches, tap one, then tap the tick",
                    ui(490, -720), isExpressionChange=True, faceExpression=SMILE)
    patch = lv.prop(s, "Patch", "", spot, scale=1.5, layer="Items", active=True)
    choice_ui.chooser(lv, s, "Patches", PLASTERS, patch.components[0]["id"])
    return lv


def level_16():
    lv = Level(ARM, "Level_16", "He wants his old tattoo gone. Numb the skin, put on safe "
               "goggles and fade the tattoo with the laser.",
               ["Numb the skin and wipe it", "Choose the goggles", "Laser the colour",
                "Cool the skin", "Laser the lines", "Spread aloe gel"], 76.5, 187, 81, head=5)
    colour = lv.overlay("TattooColour", "arm_tattoo_colour", 2)
    warm = lv.overlay("Warm", "arm_warm_tattoo", 4, alpha=0.0)
    lines = lv.overlay("TattooLines", "arm_tattoo_line", 3)
    numb = lv.overlay("Numbing", "arm_cream", 5, alpha=0.0)
    gel = lv.overlay("Gel", "arm_gel", 6, alpha=0.0)
    spot = arm(470, 300)

    # 1. Numbing cream, rubbed in.
    s, tool, tid = drag_step(lv, "Step_Numb", "cream_jar", spot, (3.6, 2.0),
                             "Drag the numbing cream onto the tattoo and rub it in", scale=0.8)
    lv.rub_in(s, "Numb", numb[1], tid, SQUEEZE)

    # 2. Wipe the cream off, downwards.
    s, tool, tid = drag_step(lv, "Step_Wipe", "cotton_ball", spot, (3.6, 2.0),
                             "Drag the cotton onto the tattoo and wipe downwards",
                             direction=DOWN, scale=0.8)
    rub_off(lv, s, "Wipe", numb[1], tid)

    # 3. Goggles against the laser light: the lens that keeps the chart sharp.
    s = choice_step(lv, "Step_Goggles", "magnifier",
                    "Tap the goggle lenses until the chart looks sharp",
                    ui(-105, -820), isExpressionChange=True, faceExpression=CONFUSE)
    choice_ui.eye_test(lv, s, "Goggles", 3, (2.9, -3.9, 0), (-4.11, 2.99, 0), lens_scale=0.2,
                       chart_scale=0.75)

    # 4. First laser pass: the colours.
    s, tool, tid = drag_step(lv, "Step_Colour", "laser_pen", spot, (3.8, 2.2),
                             "Drag the laser onto the tattoo and rub until the colour fades",
                             isExpressionChange=True, faceExpression=ANGRY)
    rub_off(lv, s, "FadeColour", colour[1], tid, clip=SPRAY, speed=3)
    warm_up(lv, s, warm[1])

    # 5. Cool between passes.
    cool_step(lv, "Step_Cool", spot, "Drag the ice pack onto the warm skin", fades=(warm[1],))

    # 6. Second pass: the lines.
    s, tool, tid = drag_step(lv, "Step_Lines", "laser_pen", spot, (3.8, 2.2),
                             "Drag the laser onto the lines and rub until they fade",
                             isExpressionChange=True, faceExpression=ANGRY)
    rub_off(lv, s, "FadeLines", lines[1], tid, clip=SPRAY, speed=3)

    # 7. Aloe to calm it.
    s, tool, tid = drag_step(lv, "Step_Aloe", "aloe_bottle", spot, (3.6, 2.0),
                             "Drag the aloe gel onto the skin and rub it in", scale=0.8,
                             isExpressionChange=True, faceExpression=SMILE)
    lv.rub_in(s, "Gel", gel[1], tid, SQUEEZE)
    return lv


def level_17():
    lv = Level(ARM, "Level_17", "Back from a walk in the woods with ticks on the arm. Find them "
               "all, twist them out and care for the bites.",
               ["Find the ticks", "Spray antiseptic", "Twist out the ticks", "Clean the bites",
                "Apply ointment", "Bandage the arm"], 76, 199, 87, head=6)
    ticks = [lv.overlay("Tick%d" % k, "arm_tick_%d" % k, 3) for k in (1, 2, 3)]
    bites = lv.overlay("Bites", "arm_bite_marks", 1, active=False)
    cream = lv.overlay("Ointment", "arm_cream", 5, alpha=0.0)
    wrap = lv.overlay("Bandage", "arm_bandage", 7, active=False)
    spots = [arm(330, 300), arm(540, 260), arm(700, 330)]

    # 1. Find each tick shown close up.
    s = choice_step(lv, "Step_Find", "magnifier",
                    "Tap the tick on the arm that looks like the close-up", QUIZ_AT,
                    isExpressionChange=True, faceExpression=CONFUSE)
    q, qid = choice_ui.quiz(lv, s, "Find", [("Items/tick_1.svg", 1), ("Items/tick_3.svg", 3),
                                            ("Items/tick_2.svg", 2)])
    for k, p in enumerate(spots, 1):
        choice_ui.tappable(q, "TickTap%d" % k, None, p, size=(0.9, 0.9), id=k,
                           isPressCorrectItem=True, PressCorrectItemManager=qid)

    # 2. Antiseptic first.
    pour_step(lv, "Step_Spray", "spray_bottle", arm(520, 300), "Drag the spray onto the ticks",
              "mist", clip=SPRAY, rot=55)

    # 3. The remover under each tick, twisted and pulled up.
    s, tid, relays = relay_step(lv, "Step_Remove", "tick_remover", spots,
                                "Drag the tick remover onto each tick and pull up",
                                direction=UP, isExpressionChange=True, faceExpression=ANGRY)
    for i, rid in enumerate(relays):
        f = {}
        if i == 0:
            f = dict(CanActivateObjectOnComplete=True, ObjectToActivate=[bites[0].id])
        rub_off(lv, s, "Twist%d" % (i + 1), ticks[i][1], tid, clip=POP, speed=6, relay=rid,
                bar=False, **f)

    # 4. Clean the bites with the swab.
    s, tool, tid = drag_step(lv, "Step_Clean", "cotton_swab", arm(520, 300), (4.4, 1.8),
                             "Drag the swab onto the bites and rub them clean",
                             isExpressionChange=True, faceExpression=NORMAL)
    rub_off(lv, s, "Clean", bites[1], tid)

    # 5. Ointment.
    s, tool, tid = drag_step(lv, "Step_Ointment", "ointment_tube", arm(520, 300), (4.0, 1.8),
                             "Drag the ointment onto the arm and rub it in")
    lv.rub_in(s, "Spread", cream[1], tid, SQUEEZE)

    # 6. Wrap it.
    bandage_step(lv, arm(540, 300), wrap)
    return lv


def level_18():
    lv = Level(ARM, "Level_18", "Dry, itchy eczema patches on the arm. Rinse them, match each "
               "patch to its cream, care for the skin and cover it.",
               ["Rinse the skin", "Match the creams", "Choose a moisturiser", "Cream each patch",
                 "Cool the skin", "Patch and bandage the arm"], 83, 211, 93)
    patches = [lv.overlay("Eczema%d" % k, "arm_eczema_%d" % k, 2) for k in (1, 2, 3)]
    creams = [lv.overlay("Cream%d" % k, "arm_cream_%d" % k, 5, active=False) for k in (1, 2, 3)]
    wrap = lv.overlay("Bandage", "arm_bandage", 7, active=False)
    spots = [arm(330, 290), arm(540, 320), arm(720, 280)]

    # 1. Lukewarm water.
    pour_step(lv, "Step_Rinse", "water_bottle", arm(520, 300), "Drag the water onto the patches",
              "drops", isExpressionChange=True, faceExpression=ANGRY)

    # 2. Which cream for which patch.
    s = choice_step(lv, "Step_Match", "cream_jar",
                    "Tap the cream that suits the big patch", ui(-340, -700))
    choice_ui.quiz(lv, s, "Match", [("Items/patch_dry.svg", 0), ("Items/patch_itchy.svg", 1),
                                    ("Items/patch_cracked.svg", 2)], sliding=False, at=(0, -4.3),
                   scale=0.9, answers=[("Dry", CREAMS[0]), ("Itchy", CREAMS[1]),
                                       ("Cracked", CREAMS[2])])

    # 3. A moisturiser from the strip.
    s = choice_step(lv, "Step_Moisturiser", "cream_jar",
                    "Tap the arrows to look through the moisturisers, then tap one", ui(0, -700))
    chosen = jar_results(lv, s, CREAMS, (3.4, -3.4, 0))
    choice_ui.panel(lv, s, "Moisturisers", chosen, [(None, c) for c in CREAMS], strip=True)

    # 4. Cream on each patch.
    s, tid, relays = relay_step(lv, "Step_Cream", "cream_jar", spots,
                                "Drag the cream onto each dry patch and rub it in",
                                scale=0.8, size=(1.4, 1.1), isExpressionChange=True,
                                faceExpression=NORMAL)
    for i, rid in enumerate(relays):
        rub_off(lv, s, "Cream%d" % (i + 1), patches[i][1], tid, clip=SQUEEZE, relay=rid,
                bar=False, CanActivateObjectOnComplete=True, ObjectToActivate=[creams[i][0].id])

    # 5. Cool: the cream soaks in.
    cool_step(lv, "Step_Cool", arm(520, 300), "Drag the ice pack onto the creamed skin",
              fades=[c[1] for c in creams])

    # 6. A patch to keep off scratching fingers.
    s = choice_step(lv, "Step_Patch", "bandage_roll",
                    "Use the arrows to look at the patches, tap one, then tap the tick",
                    ui(490, -720))
    patch = lv.prop(s, "Patch", "", spots[1], scale=1.3, layer="Items", active=True)
    choice_ui.chooser(lv, s, "Patches", PLASTERS, patch.components[0]["id"])

    # 7. Wrap it.
    bandage_step(lv, arm(540, 300), wrap)
    return lv


LEVELS = [level_10, level_11, level_12, level_13, level_14, level_15, level_16, level_17,
          level_18]


def generate(out):
    write_department(out, DEPARTMENT, LEVELS, WRITER)
