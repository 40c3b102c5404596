"""The FOOT department's levels: assets/Department/0/NN.json.

The foot lies in the middle, the patient's framed face sits under the notice bar, the tool
tray slides up from below the screen. Foot overlays share the foot's canvas, so a spot at
picture pixel (px, py) lies at at(px, py)."""

from ..art.draw_foot_care import CRACKS, SOCKS, SPLINTS, SPOTS, STRAPS
from .. import choice_ui
from ..bodies import FOOT
from ..level import (ANGRY, AUTO, BOTH, CLICK, CLICK_IN, CONFUSE, DOWN, DRAG, FADE_IN,
                     FADE_OUT, INJECT, LEFT, MCLICK, NORMAL, POP, RIGHT, SCRUB, SMILE, SNIP,
                     SPRAY, SQUEEZE, TOOL_HOME, UP, WATER, WHOOSH, YOYO, Level, hand,
                     pointing)
from ..steps import Steps, germs, near, write_department
from ..tray_tools import tip_offset

WRITER = "tools/kit/levels/foot.py"
DEPARTMENT = 0
at = FOOT.world


def level_00():
    lv = Level(FOOT, "Level_00", "A splinter went deep into the sole. Clean the foot, pull the "
               "splinter out and dress the spot.",
               ["Clean the dirt", "Spray antiseptic", "Pull out the splinter",
                "Apply ointment", "Bandage the foot"], 65.5, 85, 30, head=1)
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
                "Apply ointment", "Bandage the toe"], 71, 97, 36, head=2)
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
                "Disinfect the cut", "Bandage the foot"], 67.5, 109, 42, head=3)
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


# -- the later levels: readings, scissor drops and germs join the rubs, sprays and taps --

DISH = (3.7, -4.3, 0)
STEPS = Steps("Foot", dish=DISH, dish_spots=[(3.15, -4.35), (3.7, -4.1), (4.25, -4.35)])
IODINE = [1.0, 0.55, 0.2, 0.0]


def spot(name):
    return at(*SPOTS[name])


def moved(lv, picture_at, to):
    """The offset that moves an overlay drawn around `picture_at` (picture pixels) to `to`."""
    p = at(*picture_at)
    return (to[0] - p[0], to[1] - p[1])


def spray_step(lv, name, where, notice, overlay, rot=55, tool="spray_bottle", face=ANGRY,
               sub_notice=None):
    """The bottle sprays by itself once it reaches `where`, fading `overlay` in (a tint)."""
    s = lv.tray_step(name, tool, _input=AUTO, isExpressionChange=True, faceExpression=face,
                     isNoticetask=True, TaskNotice=notice)
    t, _ = lv.tool(s, tool, scale=0.9)
    lv.target(s, name + "Target", where, (1.4, 1.4))
    mark = lv.marker(s, where)
    spraying = lv.prop(s, "Spraying", "Sprites/Tools/%s.svg" % tool,
                       (where[0] + 1.1, where[1] - 1.0), scale=0.9)
    lv.emitter(spraying, "Mist", tip_offset(tool), rot, "mist")
    extra = {"isNoticetask": True, "TaskNotice": sub_notice} if sub_notice else {}
    lv.sub(s, "Spray", "SpriteFade", OperationObject=overlay, fadeSpeed=4, fade=FADE_IN,
           inputType=AUTO, CanActivateObjectOnStart=True, ObjectToActivate_OnStart=[spraying.id],
           CanDisableObjectOnComplete=True, ObjectToDisable_onComplete=[spraying.id],
           playSFX=True, clipIndex=SPRAY, duration=1.5, **extra)
    lv.hold_tool(s, t, mark)
    hand(s.step_fields, TOOL_HOME, where)
    return s


def rub_step(lv, name, tool, where, size, direction, notice, fades, face=None, scale=0.85):
    """The tool dragged onto `where` and rubbed `direction`: each (overlay, fade) of `fades`
    changes while it rubs, the first driving the step's bar."""
    f = {"isExpressionChange": True, "faceExpression": face} if face is not None else {}
    s = lv.tray_step(name, tool, _input=DRAG, isNoticetask=True, TaskNotice=notice, **f)
    t, tid = lv.tool(s, tool, direction=direction, scale=scale)
    lv.target(s, name + "Target", where, size)
    mark = lv.marker(s, where)
    for i, (overlay, fade) in enumerate(fades):
        lv.sub(s, "Rub%d" % (i + 1), "SpriteFade", OperationObject=overlay, fadeSpeed=5,
               fade=fade, inputType=DRAG, dragInput=tid, LastTask=True,
               showProgressBar=(i == 0), playSFX=True, clipIndex=SCRUB, duration=0.5)
    lv.hold_tool(s, t, mark)
    hand(s.step_fields, TOOL_HOME, where)
    return s


def tap_step(lv, name, icon, notice, overlay, where, face=SMILE, clip=WHOOSH):
    s = lv.step(name, icon, _input=CLICK_IN, isNoticetask=True, TaskNotice=notice,
                isExpressionChange=True, faceExpression=face)
    lv.sub(s, "Apply", "SpriteFade", OperationObject=overlay, fadeSpeed=8, fade=FADE_IN,
           inputType=AUTO, playSFX=True, clipIndex=clip, duration=0.5)
    hand(s.step_fields, where, where, pulse=True)
    return s


def reading_step(lv, name, tool, where, notice, title, unit, frm, to, seconds=3.0, fades=(),
                 mist=False, wait="Hold still while it reads"):
    """The tool laid on `where` takes a reading that counts up on the monitor, held there (and
    spraying with `mist`) while it reads. Without `fades` a glow shows where it reads; the
    first fade shows the held tool (the count-up itself applies no start list)."""
    s = lv.tray_step(name, tool, _input=AUTO, isNoticetask=True, TaskNotice=notice)
    t, _ = lv.tool(s, tool, scale=0.85)
    lv.target(s, name + "Target", where, (1.5, 1.5))
    mark = lv.marker(s, where)
    held = lv.prop(s, "Reading" + tool, "Sprites/Tools/%s.svg" % tool,
                   (where[0] + 0.7, where[1] - 0.6), scale=0.85)
    if mist:
        lv.emitter(held, "Mist", tip_offset(tool), 55, "mist")
    shown = [held.id]
    fades = list(fades)
    if not fades:
        glow = s.child("Glow", pos=where, scale=0.9, active=False)
        fades.append((glow.add("SpriteRenderer", sprite="Sprites/Patient/scan_beam.svg",
                               sortingLayer="Effects", sortingOrder=0, color=[1, 1, 1, 0]),
                      FADE_IN, 8))
        shown.append(glow.id)
    sub, cid = lv.sub(s, "Reading", "ImageFill", lerpDuration=seconds, startValue=frm,
                      endValue=to, CanDisableObjectOnComplete=True,
                      ObjectToDisable_onComplete=list(shown))
    sub.component(cid)["fields"]["scanner_Txt"] = lv.reading(sub, title, unit)
    for i, (overlay, fade, speed) in enumerate(fades):
        start = {"CanActivateObjectOnStart": True, "ObjectToActivate_OnStart": shown,
                 "isNoticetask": True, "TaskNotice": wait} if i == 0 else {}
        lv.sub(s, "Change%d" % (i + 1), "SpriteFade", OperationObject=overlay, fadeSpeed=speed,
               fade=fade, inputType=AUTO, **start)
    lv.hold_tool(s, t, mark)
    hand(s.step_fields, TOOL_HOME, where)
    return s


def drop_step(lv, name, notice, pieces, **fields):
    """Loose pieces (picture, where), cut free, carried one by one into the dish."""
    return STEPS.pick_out(lv, name, notice, pieces, icon="scissors", **fields)


def level_03():
    lv = Level(FOOT, "Level_03", "A big blister on the heel. Disinfect it, drain it, trim the "
               "loose skin and cover it up.",
               ["Spray antiseptic", "Drain the blister", "Dab it dry", "Trim the loose skin",
                "Apply ointment", "Put on a plaster"], 64.5, 121, 48, head=4)
    b = spot("blister")
    lv.overlay("BlisterRaw", "foot_blister_raw", 2)
    dome = lv.overlay("Blister", "foot_blister", 3)
    # The antiseptic stains the skin round the blister, under it.
    iodine = lv.overlay("Iodine", "foot_ointment", 1, offset=moved(lv, (300, 560), b),
                        color=IODINE)
    ointment = lv.overlay("Ointment", "foot_ointment", 6, offset=moved(lv, (300, 560), b),
                          alpha=0.0)
    plaster = lv.overlay("Plaster", "foot_plaster_blister", 7, alpha=0.0)

    spray_step(lv, "Step_Spray", b, "Drag the spray onto the blister", iodine[1])

    # 2. Prick the blister at each ring with the lancet: a drop runs out of each.
    s = lv.tray_step("Step_Drain", "lancet", _input=AUTO, isNoticetask=True,
                     TaskNotice="Touch each ring with the needle")
    t, _ = lv.tool(s, "lancet", scale=0.9, tip_size=0.18)
    points = [near(b, -0.45, 0.2), near(b, 0.45, 0.2), near(b, 0, -0.35)]
    drops, rings = [], []
    for k, p in enumerate(points):
        ring = lv.prop(s, "Ring%d" % (k + 1), "Sprites/UI/target_ring.svg", p, scale=0.45,
                       layer="Effects", active=True)
        rings.append(ring)
        holder = s.child("DropAt%d" % (k + 1), pos=p)
        d = holder.child("Drop", pos=(0, 0, 0), scale=0.6, active=False)
        drops.append(d.add("SpriteRenderer", **{"sprite": "Sprites/Patient/blister_drop.svg",
                                                 "sortingLayer": "Effects", "sortingOrder": 2}))
    _, cid = lv.sub(s, "Prick", "MultipleObjectsAction", active=True, operation_Objects=drops,
                    IsActive=True, isPointer=True, pointer_Objects=[r.id for r in rings],
                    isTransform=True, teagetpos=[0, -0.6], isFade=True, targetFadeValue=0,
                    timeToFinishAnim=0.7, playSFX=True, clipIndex=POP, duration=0.3)
    for k, p in enumerate(points):
        z = s.child("PrickZone%d" % (k + 1), pos=p)
        z.add("BoxCollider2D", size=[0.5, 0.5], isTrigger=True)
        z.add("ToolTrigger", id=k, parent=cid)
    s.step_fields.update(Placeholder=t.id, ObjToDisable=t.id, isExpressionChange=True,
                         faceExpression=ANGRY)
    hand(s.step_fields, TOOL_HOME, points[0])

    rub_step(lv, "Step_Dab", "cotton_ball", b, (1.6, 1.4), DOWN,
             "Drag the cotton onto the blister and dab downwards", [(dome[1], FADE_OUT)],
             scale=0.8)
    drop_step(lv, "Step_Trim", "Drag each flap of loose skin into the dish",
              [("skin_flap_1", near(b, -0.5, 0.15)), ("skin_flap_2", near(b, 0.5, 0.2)),
               ("skin_flap_3", near(b, 0.05, -0.45))])
    rub_step(lv, "Step_Ointment", "ointment_tube", b, (1.6, 1.6), BOTH,
             "Drag the ointment onto the sore spot and rub it in", [(ointment[1], FADE_IN)],
             face=NORMAL)
    tap_step(lv, "Step_Plaster", "bandage_roll", "Tap the heel to put on a plaster", plaster[1],
             b)
    return lv


def level_04():
    lv = Level(FOOT, "Level_04", "A wart on the ball of the foot. Freeze it, file it down, lift "
               "it out and cover the spot.",
               ["Freeze the wart", "File it down", "Lift out the wart", "Pull out the roots",
                "Disinfect the spot", "Put on a plaster"], 67.5, 133, 54, head=5)
    w = spot("wart")
    lv.overlay("Scar", "foot_wart_scar", 2)
    wart = lv.overlay("Wart", "foot_wart", 3)
    frost = lv.overlay("Frost", "foot_wart_frost", 4, alpha=0.0)
    iodine = lv.overlay("Iodine", "foot_ointment", 1, offset=moved(lv, (300, 560), w),
                        color=IODINE)
    plaster = lv.overlay("Plaster", "foot_plaster_wart", 7, alpha=0.0)

    reading_step(lv, "Step_Freeze", "freeze_spray", w, "Drag the cold spray onto the wart",
                 "Temperature", "°C", 20, -20, fades=[(frost[1], FADE_IN, 3.5)], mist=True,
                 wait="Hold on while the wart freezes")
    rub_step(lv, "Step_File", "nail_file", w, (1.6, 1.6), LEFT,
             "Drag the file onto the wart and rub to the left",
             [(wart[1], FADE_OUT), (frost[1], FADE_OUT)], face=ANGRY)
    drop_step(lv, "Step_Lift", "Drag the loose bits of wart into the dish",
              [("wart_piece_1", near(w, -0.3, 0.1)), ("wart_piece_2", near(w, 0.35, -0.15))])

    # 4. The roots: the tweezers' tip touching each lifts it out.
    s = lv.tray_step("Step_Roots", "tweezers", _input=AUTO, isNoticetask=True,
                     TaskNotice="Touch each black root with the tweezers",
                     isExpressionChange=True, faceExpression=ANGRY)
    t, tid = lv.tool(s, "tweezers", scale=0.9, tip_size=0.2)
    roots = [near(w, -0.3, 0.25), near(w, 0.3, 0.15), near(w, 0, -0.3)]
    pics = []
    for k, p in enumerate(roots):
        holder = s.child("RootAt%d" % (k + 1), pos=p)
        r = holder.child("Root", pos=(0, 0, 0), scale=0.55)
        pics.append(r.add("SpriteRenderer", **{"sprite": "Sprites/Patient/wart_root.svg",
                                                "sortingLayer": "Effects", "sortingOrder": 2}))
    _, cid = lv.counter(s, "Roots", pics, isTransform=True, teagetpos=[0.9, 1.2], isFade=True,
                        targetFadeValue=0, timeToFinishAnim=0.5, playSFX=True, clipIndex=POP,
                        duration=0.3)
    for k, p in enumerate(roots):
        lv.relay(s, "Root%d" % (k + 1), p, (0.45, 0.45), tid, k, multi=True)
    s.step_fields.update(Placeholder=t.id, ObjToDisable=t.id)
    hand(s.step_fields, TOOL_HOME, roots[0])

    spray_step(lv, "Step_Disinfect", w, "Drag the spray onto the spot", iodine[1], face=NORMAL)
    tap_step(lv, "Step_Plaster", "bandage_roll", "Tap the spot to put on a plaster", plaster[1],
             w)
    return lv


def level_05():
    lv = Level(FOOT, "Level_05", "Itchy athlete's foot between the toes. Wash it, dry it, kill the "
               "germs, treat the skin and keep it dry.",
               ["Rinse the toes", "Dry the toes", "Kill the germs", "Apply antifungal cream",
                "Dust with powder", "Put on a clean sock"], 73.5, 145, 60, head=6)
    f = spot("fungus")
    red = lv.overlay("Redness", "foot_fungus_red", 1)
    flakes = lv.overlay("Flakes", "foot_fungus_flakes", 2)
    wet = lv.overlay("Wet", "foot_wet", 3, active=False)
    cream = lv.overlay("Cream", "foot_ointment", 6, offset=moved(lv, (300, 560), f),
                       color=[0.85, 1.0, 0.85, 0.0])
    # The chosen sock shows here; nothing until the player picks one.
    sock = lv.part.child("Sock", pos=(0, 0))
    sock_id = sock.add("SpriteRenderer", sprite="", sortingLayer="Body", sortingOrder=8)

    # 1. Rinse: the water washes the flakes off and leaves the toes wet.
    s = lv.tray_step("Step_Rinse", "water_bottle", _input=AUTO, isNoticetask=True,
                     TaskNotice="Drag the water onto the toes")
    t, _ = lv.tool(s, "water_bottle", scale=0.9)
    lv.target(s, "RinseTarget", f, (2.2, 1.4))
    mark = lv.marker(s, f)
    pouring = lv.prop(s, "Pouring", "Sprites/Tools/water_bottle.svg", (f[0] + 1.3, f[1] + 1.2),
                      rot=(0, 0, 30), scale=0.9)
    lv.emitter(pouring, "Drops", tip_offset("water_bottle"), 150, "drops")
    lv.sub(s, "Wash", "SpriteFade", OperationObject=flakes[1], fadeSpeed=4, fade=FADE_OUT,
           inputType=AUTO, CanActivateObjectOnStart=True, ObjectToActivate_OnStart=[pouring.id],
           CanActivateObjectOnComplete=True, ObjectToActivate=[wet[0].id],
           CanDisableObjectOnComplete=True, ObjectToDisable_onComplete=[pouring.id],
           playSFX=True, clipIndex=WATER, duration=2.0)
    lv.hold_tool(s, t, mark)
    hand(s.step_fields, TOOL_HOME, f)

    rub_step(lv, "Step_Dry", "towel", f, (2.4, 1.4), RIGHT,
             "Drag the towel onto the toes and rub to the right", [(wet[1], FADE_OUT)],
             scale=0.8)
    germs(lv, "Step_Germs", "antifungal_spray",
          [near(f, -0.8, 0.2), near(f, 0.35, 0.35), near(f, 1.2, -0.1)],
          "Touch a germ with the spray, then tap the germ")
    rub_step(lv, "Step_Cream", "ointment_tube", f, (2.4, 1.4), BOTH,
             "Drag the cream onto the toes and rub it in",
             [(cream[1], FADE_IN), (red[1], FADE_OUT)], face=NORMAL)

    # 5. Powder: a puff appears at each ring the shaker touches.
    s = lv.tray_step("Step_Powder", "powder_bottle", _input=AUTO, isNoticetask=True,
                     TaskNotice="Touch each ring with the powder")
    t, _ = lv.tool(s, "powder_bottle", scale=0.85)
    spots = [near(f, -0.7, 0.0), near(f, 0.3, 0.25), near(f, 1.1, -0.2)]
    puffs, rings = [], []
    for k, p in enumerate(spots):
        rings.append(lv.prop(s, "Ring%d" % (k + 1), "Sprites/UI/target_ring.svg", p, scale=0.55,
                             layer="Effects", active=True))
        puff = s.child("Puff%d" % (k + 1), pos=p, scale=0.7, active=False)
        puffs.append(puff.add("SpriteRenderer", **{"sprite": "Sprites/Patient/powder_puff.svg",
                                                    "sortingLayer": "Effects", "sortingOrder": 1}))
    _, cid = lv.sub(s, "Dust", "MultipleObjectsAction", active=True, operation_Objects=puffs,
                    IsActive=True, isPointer=True, pointer_Objects=[r.id for r in rings],
                    isFade=True, targetFadeValue=0.55, timeToFinishAnim=0.6, playSFX=True,
                    clipIndex=SPRAY, duration=0.3)
    for k, p in enumerate(spots):
        z = s.child("DustZone%d" % (k + 1), pos=p)
        z.add("BoxCollider2D", size=[0.6, 0.6], isTrigger=True)
        z.add("ToolTrigger", id=k, parent=cid)
    s.step_fields.update(Placeholder=t.id, ObjToDisable=t.id)
    hand(s.step_fields, TOOL_HOME, spots[0])

    # 6. A clean sock: browse the colours, try one on, confirm with the tick.
    s = lv.step("Step_Sock", "towel", _input=AUTO, isNoticetask=True,
                TaskNotice="Use the arrows to look at the socks, tap one, then tap the tick",
                isExpressionChange=True, faceExpression=SMILE)
    choice_ui.chooser(lv, s, "Socks", ["Patient/foot_sock_%s.svg" % c for c in SOCKS], sock_id,
                      playSFX=True, clipIndex=WHOOSH, duration=0.4)
    forward = (4.9, -7.2, 0)
    hand(s.step_fields, forward, forward, pulse=True)
    return lv


def level_06():
    lv = Level(FOOT, "Level_06", "Dry, cracked heels that hurt. Smooth them, check the skin, "
               "fill the cracks and wrap the heel.",
               ["Scrub the dry skin", "Measure the moisture", "Kill the germs",
                "Fill the cracks", "Moisturise the heel", "Wrap the heel"], 72, 157, 66, head=1)
    h = spot("heel")
    cracks = [lv.overlay("Crack%d" % (k + 1), "foot_crack_%d" % (k + 1), 3)
              for k in range(len(CRACKS))]
    dry = lv.overlay("DrySkin", "foot_heel_dry", 4)
    sheen = lv.overlay("Moisturiser", "foot_ointment", 6, offset=moved(lv, (300, 560), h),
                       color=[1.0, 0.95, 0.8, 0.0])
    wrap = lv.overlay("HeelWrap", "foot_heel_wrap", 7, alpha=0.0)

    rub_step(lv, "Step_Scrub", "pumice", h, (2.4, 1.8), UP,
             "Drag the pumice onto the heel and scrub upwards", [(dry[1], FADE_OUT)], scale=0.8)
    reading_step(lv, "Step_Measure", "scanner", h, "Drag the meter onto the heel",
                 "Moisture", "%", 12, 48)
    crack_at = [at(x, y) for x, y, _ in CRACKS]
    germs(lv, "Step_Germs", "spray_bottle", [near(crack_at[0], 0, 0.5), near(crack_at[2], 0, 0.5)],
          "Touch a germ with the spray, then tap the germ")

    # 4. Fill each crack: the balm's tip touching a crack closes it.
    s = lv.tray_step("Step_Fill", "moisturiser", _input=AUTO, isNoticetask=True,
                     TaskNotice="Touch each crack with the balm", isExpressionChange=True,
                     faceExpression=ANGRY)
    t, tid = lv.tool(s, "moisturiser", scale=0.8, tip_size=0.2)
    lv.counter(s, "Close", [c[1] for c in cracks], isFade=True, targetFadeValue=0,
               timeToFinishAnim=0.6, playSFX=True, clipIndex=SQUEEZE, duration=0.3)
    for k, p in enumerate(crack_at):
        lv.relay(s, "Crack%d" % (k + 1), p, (0.7, 0.7), tid, k, multi=True)
    s.step_fields.update(Placeholder=t.id, ObjToDisable=t.id)
    hand(s.step_fields, TOOL_HOME, crack_at[0])

    rub_step(lv, "Step_Moisturise", "moisturiser", h, (2.4, 1.8), BOTH,
             "Drag the balm onto the heel and rub it in", [(sheen[1], FADE_IN)], face=NORMAL,
             scale=0.8)
    rub_step(lv, "Step_Wrap", "bandage_roll", h, (3.0, 1.8), RIGHT,
             "Drag the roll onto the heel, then draw it right", [(wrap[1], FADE_IN)],
             face=SMILE, scale=0.8)
    return lv


def level_07():
    lv = Level(FOOT, "Level_07", "A painful bunion under old strapping. Take the tape off, X-ray "
               "it, cool it, then fit a spacer and a splint.",
               ["Peel off the old tape", "X-ray the joint", "Cool the bunion", "Fit the spacer",
                "Put on the splint", "Strap the toe"], 67.5, 169, 72, head=2)
    bn = spot("bunion")
    lv.overlay("Bunion", "foot_bunion", 2)
    red = lv.overlay("Redness", "foot_bunion_red", 3)
    old = lv.overlay("OldTape", "foot_strapping", 4, color=[0.9, 0.86, 0.74, 1])
    splints = [lv.overlay("Splint_" + c, "foot_splint_" + c, 6, active=False)[0] for c in SPLINTS]
    strap = lv.overlay("Strapping", "foot_strapping", 7, alpha=0.0)

    drop_step(lv, "Step_Peel", "Drag each strip of old tape into the dish",
              [("tape_strip_%d" % (k + 1), at(240, y)) for k, (y, _) in enumerate(STRAPS)],
              face=NORMAL, replaces=old[0], scale=1.0, size=(2.4, 0.6))
    reading_step(lv, "Step_Xray", "scanner", bn, "Drag the scanner onto the bunion",
                 "Joint angle", "°", 0, 32)

    # 3. The ice pack cools the bunion by itself once it is laid on.
    s = lv.tray_step("Step_Ice", "ice_pack", _input=AUTO, isNoticetask=True,
                     TaskNotice="Drag the ice pack onto the bunion")
    t, _ = lv.tool(s, "ice_pack", scale=0.8)
    lv.target(s, "IceTarget", bn, (1.6, 1.6))
    mark = lv.marker(s, bn)
    pack = lv.prop(s, "IcePackOn", "Sprites/Tools/ice_pack.svg", near(bn, 0.2, -0.1), scale=0.7)
    lv.sub(s, "Chill", "TransformChange", OperationObject=pack.id, Speed=6, _anim=YOYO,
           Transforms=[{"position": [bn[0] + 0.2, bn[1] - 0.1], "rotation": [0, 0, -8],
                        "scale": [0.7, 0.7]},
                       {"position": [bn[0] + 0.2, bn[1] - 0.1], "rotation": [0, 0, 8],
                        "scale": [0.75, 0.75]}],
           isRotationChange=True, isScaleChange=True, inputType=AUTO, TimeToComplete=2.5,
           CanActivateObjectOnStart=True, ObjectToActivate_OnStart=[pack.id],
           CanDisableObjectOnComplete=True, ObjectToDisable_onComplete=[pack.id])
    lv.sub(s, "Calm", "SpriteFade", OperationObject=red[1], fadeSpeed=4, fade=FADE_OUT,
           inputType=AUTO)
    lv.hold_tool(s, t, mark)
    hand(s.step_fields, TOOL_HOME, bn)

    # 4. Tap to slide the spacer in between the first two toes.
    gap = at(250, 190)
    s = lv.step("Step_Spacer", "tweezers", _input=CLICK_IN, isNoticetask=True,
                TaskNotice="Tap the toes to fit the spacer")
    # The spacer belongs to the level, so it stays between the toes once fitted.
    spacer = lv.prop(lv.root, "Spacer", "Sprites/Patient/toe_spacer.svg", near(gap, 2.2, 1.2),
                     scale=0.45)
    lv.sub(s, "Fit", "TransformChange", OperationObject=spacer.id, Speed=5,
           Transforms=[{"position": [gap[0], gap[1]], "rotation": [0, 0, -10],
                        "scale": [0.45, 0.45]}],
           isPositionChange=True, isRotationChange=True, inputType=AUTO, TimeToComplete=1.2,
           playSFX=True, clipIndex=WHOOSH, duration=0.4, CanActivateObjectOnStart=True,
           ObjectToActivate_OnStart=[spacer.id])
    hand(s.step_fields, gap, gap, pulse=True)

    # 5. The splint: any of the three fits; the one tapped goes on the toe.
    s = lv.step("Step_Splint", "tape_roll", _input=AUTO, isNoticetask=True,
                TaskNotice="Tap a splint to put it on the big toe", isExpressionChange=True,
                faceExpression=NORMAL)
    choice_ui.panel(lv, s, "Splints", [o.id for o in splints],
                    [(c.capitalize(), "Patient/foot_splint_%s.svg" % c) for c in SPLINTS],
                    playSFX=True, clipIndex=CLICK, duration=0.3)
    first = (-2.9, -7.0, 0)
    hand(s.step_fields, first, first, pulse=True)
    rub_step(lv, "Step_Strap", "tape_roll", at(240, 280), (3.0, 2.0), RIGHT,
             "Drag the tape onto the foot, then draw it right", [(strap[1], FADE_IN)],
             face=SMILE, scale=0.7)
    return lv


def level_08():
    lv = Level(FOOT, "Level_08", "A twisted ankle after a fall, with a dirty graze. Check it, cool "
               "it, clean the graze and wrap the ankle firmly.",
               ["X-ray the ankle", "Cool the swelling", "Kill the germs", "Clean out the graze",
                "Apply ointment", "Wrap the ankle"],
               84, 181, 78, head=3)
    a = spot("ankle")
    g = spot("graze")
    swelling = lv.overlay("Swelling", "foot_ankle_swelling", 2)
    graze = lv.overlay("Graze", "foot_graze", 3)
    ointment = lv.overlay("Ointment", "foot_ointment", 5, offset=moved(lv, (300, 560), g),
                          alpha=0.0)
    wrap = lv.overlay("Wrap", "foot_wrap", 7, alpha=0.0)
    clip = lv.overlay("Clip", "wrap_clip", 8, offset=moved(lv, (300, 450), near(a, 1.2, -0.4)),
                      alpha=0.0)

    reading_step(lv, "Step_Xray", "scanner", a, "Drag the scanner onto the ankle",
                 "X-ray scan", "%", 0, 100, seconds=2.5)

    # 2. Ice: the pack rests on the ankle while the swelling goes down.
    s = lv.tray_step("Step_Ice", "ice_pack", _input=AUTO, isNoticetask=True,
                     TaskNotice="Drag the ice pack onto the swollen ankle")
    t, _ = lv.tool(s, "ice_pack", scale=0.8)
    lv.target(s, "IceTarget", a, (2.0, 1.6))
    mark = lv.marker(s, a)
    pack = lv.prop(s, "IcePackOn", "Sprites/Tools/ice_pack.svg", near(a, 0.2, 0.1), scale=0.8)
    lv.sub(s, "Calm", "SpriteFade", OperationObject=swelling[1], fadeSpeed=3.5, fade=FADE_OUT,
           inputType=AUTO, CanActivateObjectOnStart=True, ObjectToActivate_OnStart=[pack.id],
           CanDisableObjectOnComplete=True, ObjectToDisable_onComplete=[pack.id])
    lv.hold_tool(s, t, mark, isExpressionChange=True, faceExpression=ANGRY)
    hand(s.step_fields, TOOL_HOME, a)

    germs(lv, "Step_Germs", "spray_bottle",
          [near(g, -0.4, 0.45), near(g, 0.45, 0.1), near(g, -0.2, -0.5)],
          "Touch a germ with the spray, then tap the germ")

    # 4. Grit: the tweezers' tip lifts each bit into the dish.
    s = lv.tray_step("Step_Grit", "tweezers", _input=AUTO, isNoticetask=True,
                     TaskNotice="Touch each bit of grit with the tweezers",
                     isExpressionChange=True, faceExpression=ANGRY)
    t, tid = lv.tool(s, "tweezers", scale=0.9, tip_size=0.2)
    lv.drop_zone(s, DISH)
    bits = [near(g, -0.25, 0.2), near(g, 0.3, 0.05), near(g, 0, -0.25)]
    pics = []
    for k, p in enumerate(bits):
        o = s.child("Grit%d" % (k + 1), pos=p, scale=0.5)
        pics.append(o.add("SpriteRenderer", **{"sprite": "Sprites/Patient/grit_%d.svg" % (k + 1),
                                                "sortingLayer": "Effects", "sortingOrder": 2}))
    lv.counter(s, "Pick", pics, isTransform=True, teagetpos=[DISH[0], DISH[1]], isFade=True,
               targetFadeValue=0.9, timeToFinishAnim=0.6, playSFX=True, clipIndex=CLICK,
               duration=0.3)
    for k, p in enumerate(bits):
        lv.relay(s, "GritAt%d" % (k + 1), p, (0.4, 0.4), tid, k, multi=True)
    s.step_fields.update(Placeholder=t.id, ObjToDisable=t.id)
    hand(s.step_fields, TOOL_HOME, bits[0])

    rub_step(lv, "Step_Clean", "cotton_swab", g, (1.6, 1.6), DOWN,
             "Drag the swab onto the graze and stroke down", [(graze[1], FADE_OUT)],
             face=NORMAL, scale=0.9)
    rub_step(lv, "Step_Ointment", "ointment_tube", g, (1.6, 1.6), BOTH,
             "Drag the ointment onto the graze and rub it in", [(ointment[1], FADE_IN)])
    rub_step(lv, "Step_Wrap", "bandage_roll", a, (3.4, 2.4), RIGHT,
             "Drag the roll onto the ankle, then draw it right", [(wrap[1], FADE_IN)],
             scale=0.8)
    tap_step(lv, "Step_Clip", "bandage_roll", "Tap the wrap to fasten the clip", clip[1],
             near(a, 1.2, -0.4), clip=CLICK)
    return lv


LEVELS = [level_00, level_01, level_02, level_03, level_04, level_05, level_06, level_07,
          level_08]


def generate(out):
    write_department(out, DEPARTMENT, LEVELS, WRITER)
