"""The FOOT department's levels: assets/Department/0/NN.json.

The foot lies in the middle, the patient's framed face sits under the notice bar, the tool
tray slides up from below the screen. Foot overlays share the foot's canvas, so a spot at
picture pixel (px, py) lies at at(px, py)."""

from ..bodies import FOOT
from ..level import (ANGRY, AUTO, CLICK, CLICK_IN, CONFUSE, DOWN, DRAG, FADE_IN,
                     FADE_OUT, INJECT, LEFT, MCLICK, NORMAL, POP, RIGHT, SCRUB, SMILE, SNIP,
                     SPRAY, SQUEEZE, TOOL_HOME, UP, WATER, WHOOSH, YOYO, Level, hand,
                     pointing)
from ..tray_tools import tip_offset

WRITER = "tools/kit/levels/foot.py"
DEPARTMENT = 0
at = FOOT.world


def level_00():
    lv = Level(FOOT, "Level_00", "A splinter went deep into the sole. Clean the foot, pull the "
               "splinter out and dress the spot.",
               ["Clean the dirt", "Spray antiseptic", "Pull out the splinter",
                "Apply ointment", "Bandage the foot"], 70, 50, 30, head=1)
    dirt = [lv.overlay("Dirt%d" % i, "foot_dirt_%d" % i, 2)[1] for i in range(1, 5)]
    swelling = lv.overlay("Swelling", "foot_swelling", 1)
    splinter = lv.overlay("Splinter", "foot_splinter", 4)
    spot = at(430, 470)
    ointment = lv.overlay("Ointment", "foot_ointment", 6,
                          offset=(spot[0] - at(300, 560)[0], spot[1] - at(300, 560)[1]),
                          alpha=0.0)
    bandage = lv.overlay("Bandage", "foot_bandage", 7, alpha=0.0)
    dirt_spots = [at(300, 420), at(436, 560), at(246, 650), at(380, 296)]

    # 1. Wipe each mud patch with cotton, rubbing upwards.
    s = lv.tray_step("Step_Clean", "cotton_ball", isNoticetask=True,
                     TaskNotice="Drag the cotton onto a dirty patch and rub upwards")
    tool, tid = lv.tool(s, "cotton_ball", direction=UP, scale=0.8)
    for i, p in enumerate(dirt_spots):
        _, rid = lv.relay(s, "Patch%d" % (i + 1), p, (1.1, 1.1), tid, i)
        lv.sub(s, "Wipe%d" % (i + 1), "SpriteFade", OperationObject=dirt[i], fadeSpeed=7,
               fade=FADE_OUT, inputType=DRAG, dragInput=tid, dragColInput=rid, LastTask=True,
               playSFX=True, clipIndex=SCRUB, duration=0.5)
    s.step_fields.update(Placeholder=tool.id, ObjToDisable=tool.id)
    hand(s.step_fields, TOOL_HOME, dirt_spots[0])

    # 2. Antiseptic: the bottle sprays by itself once it reaches the splinter.
    s = lv.tray_step("Step_Spray", "spray_bottle", _input=AUTO,
                     isExpressionChange=True, faceExpression=ANGRY, isNoticetask=True,
                     TaskNotice="Drag the spray onto the splinter")
    tool, tid = lv.tool(s, "spray_bottle", scale=0.9)
    lv.target(s, "SprayTarget", spot, (1.4, 1.4))
    mark = lv.marker(s, spot)
    spraying = lv.prop(s, "Spraying", "Sprites/Tools/spray_bottle.svg",
                       (spot[0] + 1.1, spot[1] - 1.0), scale=0.9)
    lv.emitter(spraying, "Mist", tip_offset("spray_bottle"), 55, "mist")
    lv.sub(s, "Soothe", "SpriteFade", OperationObject=swelling[1], fadeSpeed=4, fade=FADE_OUT,
           inputType=AUTO, CanActivateObjectOnStart=True, ObjectToActivate_OnStart=[spraying.id],
           CanDisableObjectOnComplete=True, ObjectToDisable_onComplete=[spraying.id],
           playSFX=True, clipIndex=SPRAY, duration=1.5, isNoticetask=True,
           TaskNotice="The antiseptic stings a little")
    lv.hold_tool(s, tool, mark)
    hand(s.step_fields, TOOL_HOME, spot)

    # 3. Pull the splinter out with the tweezers, drawing them to the right.
    s = lv.tray_step("Step_Pull", "tweezers", _input=DRAG, isExpressionChange=True,
                     faceExpression=ANGRY, isNoticetask=True,
                     TaskNotice="Drag the tweezers onto the splinter, then pull right")
    tool, tid = lv.tool(s, "tweezers", direction=RIGHT, scale=0.9)
    end = at(491, 432)
    # Wide along the pull, so a finger drawing right keeps the tip on it.
    _, rid = lv.relay(s, "SplinterEnd", (end[0] + 0.6, end[1] + 0.2, 0), (2.2, 1.2), tid, 0)
    # One straight slide out along the splinter, quick enough that one natural pull (about
    # 15 frames of the finger moving right) brings it out.
    lv.sub(s, "Pull", "TransformChange", OperationObject=splinter[0].id, Speed=8,
           Transforms=[{"position": [1.2, 0.78], "rotation": [0, 0, 0], "scale": [1, 1]}],
           isPositionChange=True, inputType=DRAG, dragInput=tid, dragColInput=rid,
           showProgressBar=True, CanDisableObjectOnComplete=True,
           ObjectToDisable_onComplete=[splinter[0].id], playSFX=True, clipIndex=POP,
           duration=0.4)
    s.step_fields.update(Placeholder=tool.id, ObjToDisable=tool.id)
    hand(s.step_fields, TOOL_HOME, (end[0] - 0.3, end[1] - 0.1))

    # 4. Ointment on the spot, rubbed in any direction.
    s = lv.tray_step("Step_Ointment", "ointment_tube", _input=DRAG,
                     isExpressionChange=True, faceExpression=NORMAL, isNoticetask=True,
                     TaskNotice="Drag the ointment onto the spot and rub it in")
    tool, tid = lv.tool(s, "ointment_tube", scale=0.85)
    lv.target(s, "OintmentTarget", spot, (1.6, 1.6))
    mark = lv.marker(s, spot)
    lv.rub_in(s, "Spread", ointment[1], tid, SQUEEZE)
    lv.hold_tool(s, tool, mark)
    hand(s.step_fields, TOOL_HOME, spot)

    # 5. Tap to wrap the bandage.
    s = lv.step("Step_Bandage", "bandage_roll", _input=CLICK_IN, isNoticetask=True,
                TaskNotice="Tap the foot to wrap the bandage", isExpressionChange=True,
                faceExpression=SMILE)
    lv.sub(s, "Wrap", "SpriteFade", OperationObject=bandage[1], fadeSpeed=8, fade=FADE_IN,
           inputType=AUTO, playSFX=True, clipIndex=WHOOSH, duration=0.5)
    hand(s.step_fields, at(300, 545), at(300, 545), pulse=True)
    return lv


def level_01():
    lv = Level(FOOT, "Level_01", "The big toenail has grown into the skin. Numb the toe, clip the "
               "nail free, clean and dress it.",
               ["Cool the toe", "Numb the toe", "Clip the nail", "Clean the blood",
                "Apply ointment", "Bandage the toe"], 75, 60, 36, head=2)
    toe = at(165, 160)
    redness = lv.overlay("Redness", "foot_toe_redness", 1)
    nail = lv.overlay("IngrownNail", "foot_nail_ingrown", 5)
    drop = at(272, 620)  # the first drop of the blood picture, moved onto the toe
    blood = [lv.overlay("Blood%d" % i, "foot_blood_%d" % i, 4, active=False,
                        offset=(toe[0] - drop[0] + 0.25 * (i - 1), toe[1] - drop[1] - 0.3))
             for i in (1, 2)]
    ointment = lv.overlay("Ointment", "foot_ointment_toe", 6, alpha=0.0)
    wrap = lv.overlay("Bandage", "foot_bandage_toe", 7, active=False)

    # 1. The ice pack cools the toe by itself once it is laid on.
    s = lv.tray_step("Step_Ice", "ice_pack", _input=AUTO, isNoticetask=True,
                     TaskNotice="Drag the ice pack onto the red toe")
    tool, _ = lv.tool(s, "ice_pack", scale=0.8)
    lv.target(s, "IceTarget", toe, (1.6, 1.6))
    mark = lv.marker(s, toe)
    pack = lv.prop(s, "IcePackOn", "Sprites/Tools/ice_pack.svg", (toe[0] + 0.2, toe[1] - 0.1),
                   scale=0.75)
    lv.sub(s, "Chill", "TransformChange", OperationObject=pack.id, Speed=6, _anim=YOYO,
           Transforms=[{"position": [toe[0] + 0.2, toe[1] - 0.1], "rotation": [0, 0, -8],
                        "scale": [0.75, 0.75]},
                       {"position": [toe[0] + 0.2, toe[1] - 0.1], "rotation": [0, 0, 8],
                        "scale": [0.8, 0.8]}],
           isRotationChange=True, isScaleChange=True, inputType=AUTO, TimeToComplete=2.5,
           CanActivateObjectOnStart=True, ObjectToActivate_OnStart=[pack.id],
           CanDisableObjectOnComplete=True, ObjectToDisable_onComplete=[pack.id])
    lv.sub(s, "Calm", "SpriteFade", OperationObject=redness[1], fadeSpeed=4, fade=FADE_OUT,
           inputType=AUTO, isCount=True)
    lv.hold_tool(s, tool, mark)
    hand(s.step_fields, TOOL_HOME, toe)

    # 2. The anaesthetic: push the needle in by drawing the syringe down.
    side = at(120, 200)
    s = lv.tray_step("Step_Numb", "syringe", _input=DRAG, isExpressionChange=True,
                     faceExpression=ANGRY, isNoticetask=True,
                     TaskNotice="Drag the syringe onto the toe, then draw it down")
    tool, tid = lv.tool(s, "syringe", direction=DOWN, scale=0.85)
    lv.target(s, "NumbTarget", side, (1.3, 1.3))
    mark = lv.marker(s, side)
    picture = tool.children[0].id
    lv.sub(s, "Inject", "TransformChange", OperationObject=picture, Speed=3,
           Transforms=[{"position": [-0.25, 0.25], "rotation": [0, 0, 0], "scale": [1, 1]}],
           isPositionChange=True, inputType=DRAG, dragInput=tid, showProgressBar=True,
           playSFX=True, clipIndex=INJECT, duration=0.5)
    lv.hold_tool(s, tool, mark)
    hand(s.step_fields, TOOL_HOME, side)

    # 3. Clip the ingrown edge: tap again and again to work the clipper.
    edge = at(150, 150)
    s = lv.tray_step("Step_Clip", "nail_clipper", _input=AUTO, isNoticetask=True,
                     TaskNotice="Drag the clipper onto the ingrown edge")
    tool, _ = lv.tool(s, "nail_clipper", scale=0.8)
    lv.target(s, "ClipTarget", edge, (1.2, 1.2))
    mark = lv.marker(s, edge, scale=0.7)
    clipper = lv.prop(s, "Clipping", "Sprites/Tools/nail_clipper.svg",
                      (edge[0] + 0.9, edge[1] - 0.2), rot=(0, 0, 25), scale=0.8)
    snip = lv.prop(s, "Snip", "Sprites/UI/sparkle.svg", edge, scale=0.5, layer="Effects")
    lv.sub(s, "Snip", "TransformChange", OperationObject=nail[0].id, Speed=4,
           Transforms=[{"position": [-0.15, 0.15], "rotation": [0, 0, 10], "scale": [1, 1]},
                       {"position": [-0.4, 0.45], "rotation": [0, 0, 25], "scale": [1, 1]},
                       {"position": [-0.9, 0.9], "rotation": [0, 0, 45], "scale": [1, 1]}],
           isPositionChange=True, isRotationChange=True, inputType=MCLICK,
           multipleClickTime=0.8, activeObjetOnClick=snip.id, CanActivateObjectOnStart=True,
           ObjectToActivate_OnStart=[clipper.id], CanActivateObjectOnComplete=True,
           ObjectToActivate=[blood[0][0].id, blood[1][0].id], CanDisableObjectOnComplete=True,
           ObjectToDisable_onComplete=[nail[0].id, clipper.id], showProgressBar=True,
           playSFX=True, clipIndex=SNIP, duration=0.4, isNoticetask=True,
           TaskNotice="Tap again and again to snip the edge", IsHelpHand=True, changeScale=True,
           FromPos=pointing(edge), ToPos=pointing(edge))
    lv.hold_tool(s, tool, mark, isExpressionChange=True, faceExpression=CONFUSE)
    hand(s.step_fields, TOOL_HOME, edge)

    # 4. Swab the blood away, stroking downwards.
    s = lv.tray_step("Step_Swab", "cotton_swab", _input=DRAG, isNoticetask=True,
                     TaskNotice="Drag the swab onto the blood and stroke down")
    tool, tid = lv.tool(s, "cotton_swab", direction=DOWN, scale=0.9)
    lv.target(s, "SwabTarget", (toe[0] + 0.1, toe[1] - 0.3, 0), (1.6, 1.6))
    mark = lv.marker(s, toe)
    for i, b in enumerate(blood):
        lv.sub(s, "Swab%d" % (i + 1), "SpriteFade", OperationObject=b[1], fadeSpeed=6,
               fade=FADE_OUT, inputType=DRAG, dragInput=tid, LastTask=True, playSFX=True,
               clipIndex=SCRUB, duration=0.5)
    lv.hold_tool(s, tool, mark)
    hand(s.step_fields, TOOL_HOME, toe)

    # 5. Ointment, rubbed in any way.
    s = lv.tray_step("Step_Ointment", "ointment_tube", _input=DRAG,
                     isExpressionChange=True, faceExpression=NORMAL, isNoticetask=True,
                     TaskNotice="Drag the ointment onto the toe and rub it in")
    tool, tid = lv.tool(s, "ointment_tube", scale=0.85)
    spot = at(170, 168)
    lv.target(s, "OintmentTarget", spot, (1.5, 1.5))
    mark = lv.marker(s, spot)
    lv.rub_in(s, "Spread", ointment[1], tid, SQUEEZE)
    lv.hold_tool(s, tool, mark)
    hand(s.step_fields, TOOL_HOME, spot)

    # 6. The bandage unrolls round the toe by itself once the roll touches it.
    s = lv.tray_step("Step_Wrap", "bandage_roll", _input=AUTO,
                     isExpressionChange=True, faceExpression=SMILE, isNoticetask=True,
                     TaskNotice="Drag the bandage roll onto the toe")
    tool, _ = lv.tool(s, "bandage_roll", scale=0.8)
    lv.target(s, "WrapTarget", at(194, 210), (1.4, 1.4))
    mark = lv.marker(s, at(194, 210))
    lv.sub(s, "Unroll", "TransformChange", OperationObject=wrap[0].id, Speed=5,
           Transforms=[{"position": [0, 0], "rotation": [0, 0, 0], "scale": [1, 1]}],
           isScaleChange=True, inputType=AUTO, TimeToComplete=1.6,
           CanActivateObjectOnStart=True, ObjectToActivate_OnStart=[wrap[0].id],
           playSFX=True, clipIndex=WHOOSH, duration=0.5)
    wrap[0].scale = (0.2, 1, 1)
    lv.hold_tool(s, tool, mark)
    hand(s.step_fields, TOOL_HOME, at(194, 210))
    return lv


def level_02():
    lv = Level(FOOT, "Level_02", "A deep cut full of mud and glass. Rinse it, clear it out and "
               "close it up.",
               ["Rinse the wound", "Sponge the mud", "Pick out the glass",
                "Disinfect the cut", "Bandage the foot"], 75, 70, 45, head=3)
    cut = at(300, 560)
    lv.overlay("Wound", "foot_wound", 3)
    blood = lv.overlay("Blood", "foot_blood", 4)
    mud = [lv.overlay("Mud%d" % i, "foot_dirt_%d" % i, 2)[1] for i in (1, 3)]
    glass = lv.overlay("Glass", "foot_glass", 5)
    iodine = lv.overlay("Iodine", "foot_ointment", 6, color=[1.0, 0.55, 0.2, 0.0])
    bandage = lv.overlay("Bandage", "foot_bandage", 7, alpha=0.0)

    # 1. Rinse: once the bottle reaches the cut, water washes the blood off.
    s = lv.tray_step("Step_Rinse", "water_bottle", _input=AUTO, isNoticetask=True,
                     TaskNotice="Drag the water onto the cut")
    tool, _ = lv.tool(s, "water_bottle", scale=0.9)
    lv.target(s, "RinseTarget", cut, (1.8, 1.4))
    mark = lv.marker(s, cut)
    pouring = lv.prop(s, "Pouring", "Sprites/Tools/water_bottle.svg",
                      (cut[0] + 1.3, cut[1] + 1.2), rot=(0, 0, 30), scale=0.9)
    lv.emitter(pouring, "Drops", tip_offset("water_bottle"), 150, "drops")
    lv.sub(s, "Wash", "SpriteFade", OperationObject=blood[1], fadeSpeed=4, fade=FADE_OUT,
           inputType=AUTO, CanActivateObjectOnStart=True, ObjectToActivate_OnStart=[pouring.id],
           CanDisableObjectOnComplete=True, ObjectToDisable_onComplete=[pouring.id],
           playSFX=True, clipIndex=WATER, duration=2.0)
    lv.hold_tool(s, tool, mark, isExpressionChange=True, faceExpression=ANGRY)
    hand(s.step_fields, TOOL_HOME, cut)

    # 2. Sponge the mud off, wiping to the left.
    s = lv.tray_step("Step_Sponge", "sponge", _input=DRAG, isNoticetask=True,
                     TaskNotice="Drag the sponge onto the mud and wipe left")
    tool, tid = lv.tool(s, "sponge", direction=LEFT, scale=0.8)
    area = at(275, 535)
    lv.target(s, "MudTarget", area, (2.4, 2.6))
    mark = lv.marker(s, area)
    for i, m in enumerate(mud):
        lv.sub(s, "Wipe%d" % (i + 1), "SpriteFade", OperationObject=m, fadeSpeed=5,
               fade=FADE_OUT, inputType=DRAG, dragInput=tid, LastTask=True,
               showProgressBar=(i == 0), playSFX=True, clipIndex=SCRUB, duration=0.5)
    lv.hold_tool(s, tool, mark)
    hand(s.step_fields, TOOL_HOME, area)

    # 3. The glass: the forceps pick a bit out with every tap.
    s = lv.tray_step("Step_Glass", "forceps", _input=AUTO, isNoticetask=True,
                     TaskNotice="Drag the forceps onto the glass")
    tool, _ = lv.tool(s, "forceps", scale=0.85)
    lv.target(s, "GlassTarget", cut, (1.4, 1.2))
    mark = lv.marker(s, cut, scale=0.7)
    forceps = lv.prop(s, "Picking", "Sprites/Tools/forceps.svg", (cut[0] + 0.9, cut[1] - 0.9),
                      scale=0.85)
    glint = lv.prop(s, "Glint", "Sprites/UI/sparkle.svg", cut, scale=0.45, layer="Effects")
    lv.sub(s, "Pick", "TransformChange", OperationObject=glass[0].id, Speed=3.5,
           Transforms=[{"position": [0.3, 0.5], "rotation": [0, 0, 0], "scale": [1, 1]},
                       {"position": [0.9, 1.4], "rotation": [0, 0, 0], "scale": [0.8, 0.8]},
                       {"position": [1.8, 2.6], "rotation": [0, 0, 0], "scale": [0.5, 0.5]}],
           isPositionChange=True, isScaleChange=True, inputType=MCLICK, multipleClickTime=0.7,
           activeObjetOnClick=glint.id, CanActivateObjectOnStart=True,
           ObjectToActivate_OnStart=[forceps.id], CanDisableObjectOnComplete=True,
           ObjectToDisable_onComplete=[glass[0].id, forceps.id], showProgressBar=True,
           playSFX=True, clipIndex=CLICK, duration=0.3, isNoticetask=True,
           TaskNotice="Tap again and again to pick out the glass")
    lv.hold_tool(s, tool, mark, isExpressionChange=True, faceExpression=ANGRY)
    hand(s.step_fields, TOOL_HOME, cut)

    # 4. Antiseptic, rubbed in upwards.
    s = lv.tray_step("Step_Antiseptic", "spray_bottle", _input=DRAG,
                     isExpressionChange=True, faceExpression=CONFUSE, isNoticetask=True,
                     TaskNotice="Drag the spray onto the cut and rub upwards")
    tool, tid = lv.tool(s, "spray_bottle", direction=UP, scale=0.85)
    # The mist shows while the bottle is rubbed over the cut.
    mist = lv.emitter(tool, "Mist", tip_offset("spray_bottle"), 65, "mist", active=False)
    tool.component(tid)["fields"]["particles"] = mist.components[0]["id"]
    lv.target(s, "IodineTarget", cut, (1.8, 1.6))
    mark = lv.marker(s, cut)
    lv.rub_in(s, "Disinfect", iodine[1], tid, SPRAY)
    lv.hold_tool(s, tool, mark)
    hand(s.step_fields, TOOL_HOME, cut)

    # 5. Wrap the bandage round the foot, drawing the roll to the right.
    s = lv.tray_step("Step_Bandage", "bandage_roll", _input=DRAG, isNoticetask=True,
                     TaskNotice="Drag the roll onto the foot, then draw it right",
                     isExpressionChange=True,
                     faceExpression=SMILE)
    tool, tid = lv.tool(s, "bandage_roll", direction=RIGHT, scale=0.8)
    band = at(300, 545)
    lv.target(s, "BandageTarget", band, (3.5, 2.0))
    mark = lv.marker(s, band)
    lv.rub_in(s, "Wrap", bandage[1], tid, WHOOSH, duration=0.5)
    lv.hold_tool(s, tool, mark)
    hand(s.step_fields, TOOL_HOME, band)
    return lv


LEVELS = [level_00, level_01, level_02]


def generate(out):
    for n, build in enumerate(LEVELS):
        out.json("Department/%d/%02d.json" % (DEPARTMENT, n), build().tree(), WRITER)
