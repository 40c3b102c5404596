"""Level-side UI of the tapping kinds: answer buttons, the item chooser strip, lens buttons,
the icon strip and the green/red answer indicator, and the sub-steps wired to them.

The buttons live on a canvas under the sub-step's own object, so they show while the
sub-step runs and go with it (the one-time choice hides its object once chosen). The level
is built into the gameplay scene, so these canvases draw over the world like the scene's
own. Canvas units are world units x 100, centred on the screen."""

from .tree import comp
from .ui import CENTRE, Screens, button, image, rt, stretch

# The chooser strip moves 350 canvas units per scroll and shows three slots.
SLOT_STEP = 350
VISIBLE_SLOTS = 3
# The icon strip moves this far per place.
ICON_STEP = 335
OFF_LEFT, OFF_RIGHT = -8.0, 8.0  # where sliding quiz items wait and leave to (world x)


def _with_id(lv, type_, **fields):
    """A component with an id handed out now, for buttons made before it is attached."""
    return {"type": type_, "id": lv.t.new_id(), "fields": fields}


def level_canvas(lv, parent, name="ChoiceCanvas", order=1):
    screens = Screens(lv.t)
    canvas = screens.canvas(name, order, [])
    parent.children.append(canvas)
    return screens, canvas


def answer_buttons(screens, target_cid, op, answers, y=-700, width=300, height=160, gap=40,
                   sprite="UI/btn_blank.svg", first=0):
    """A row of answer buttons centred on the screen: answer k calls `op(first + k)` on the
    kind (`AnswerButtonPressed` for the item quiz, `SelectItem` for the one-time choice).
    `answers` lists (caption, picture or None) per answer; with a picture the caption goes
    under the button."""
    total = len(answers) * width + (len(answers) - 1) * gap
    buttons = []
    for k, (caption, picture) in enumerate(answers):
        x = -total / 2 + width / 2 + k * (width + gap)
        kids = []
        if picture:
            kids.append(screens.obj("Picture", [rt((height - 30, height - 30), (0, 0)),
                                                image(picture, raycast=False,
                                                      preserveAspect=True)]))
        if caption:
            inside = not picture
            kids.append(screens.label("Caption", caption, 40,
                                      (0, 0) if inside else (0, -height // 2 - 32),
                                      (width - 30, height - 30) if inside else (width + 20, 56),
                                      color="#1c3b57", bold=True, align=CENTRE))
        buttons.append(screens.obj("Answer%d" % (k + 1), [rt((width, height), (x, y)),
                                                         image(sprite),
                                                         button(target_cid, op, first + k)], kids))
    return screens.obj("Answers", [stretch()], buttons), buttons


def indicator(lv, parent, pos, scale=1.0):
    """The answer flash, a ring round the asked item: transparent until an answer colours it
    green or red. Returns the sprite's id (`answer_indicator`)."""
    o = parent.child("AnswerIndicator", pos=pos, scale=scale)
    return o.add("SpriteRenderer", sprite="Sprites/Items/answer_ring.svg", sortingLayer="Items",
                 sortingOrder=4, color=[1, 1, 1, 0])


def tappable(parent, name, picture, pos, scale=1.0, size=(1.0, 1.0), **fields):
    """A picture in the patient scene that answers when pressed (`Sprite_Click_Check`)."""
    o = parent.child(name, pos=pos, scale=scale)
    if picture:
        o.add("SpriteRenderer", sprite=picture, sortingLayer="Items", sortingOrder=6)
    o.add("BoxCollider2D", size=list(size))
    o.add("Sprite_Click_Check", **fields)
    return o


def quiz(lv, step, name, items, answers=None, sliding=True, at=(0, -4.3), scale=1.2,
         active=True, y=-700, **fields):
    """The item quiz: `items` lists (picture under Sprites/, matching answer id) in the order
    they are asked. Sliding items come in from the left to `at` and leave to the right;
    otherwise they stand in a row round `at` and the asked one is enlarged. `answers` lists
    the answer buttons (caption, picture); without them the level adds tappable pictures
    (`tappable` with `PressCorrectItemManager` = the returned id)."""
    o, cid = lv.sub(step, name, "PressCorrectItem", **fields)
    o.active = active
    ring = indicator(lv, o, (at[0], at[1], 0), scale=scale * 1.25)
    shown = []
    for k, (picture, answer) in enumerate(items):
        if sliding:
            pos = (OFF_LEFT, at[1], 0)
        else:
            pos = (at[0] + (k - (len(items) - 1) / 2) * 2.6, at[1], 0)
        item = o.child("Item%d" % (k + 1), pos=pos, scale=1.0)
        item.add("SpriteRenderer", sprite="Sprites/" + picture, sortingLayer="Items",
                 sortingOrder=5)
        shown.append({"item_Sprite": item.id, "item_Id": answer})
    o.component(cid)["fields"].update(
        itemsOnDisplay=shown, answer_indicator=ring, items_sliding=sliding,
        targetPos=[at[0], at[1]], slideOutPos=[OFF_RIGHT, at[1]])
    if answers:
        screens, canvas = level_canvas(lv, o)
        row, _ = answer_buttons(screens, cid, "AnswerButtonPressed", answers, y=y)
        canvas.children.append(row)
    return o, cid


def panel(lv, step, name, results, choices, y=-700, active=True, strip=False, **fields):
    """The one-time choice: choice k shows `results[k]` (object ids). `choices` lists
    (caption, picture) per choice; with `strip` they sit in an icon strip (`Scroller`) that
    the arrows move one place at a time."""
    o, cid = lv.sub(step, name, "SelectionPanel", itemList=list(results), **fields)
    o.active = active
    screens, canvas = level_canvas(lv, o)
    if strip:
        canvas.children.append(icon_strip(lv, screens, cid, choices, y))
    else:
        row, _ = answer_buttons(screens, cid, "SelectItem", choices, y=y, width=260, height=260)
        canvas.children.append(row)
    return o, cid


def icon_strip(lv, screens, panel_cid, choices, y, size=260):
    """A strip of choice icons, the current one centred and enlarged (`Scroller`), with back
    and next arrows beside it; each icon is a choice button."""
    n = len(choices)
    width = n * ICON_STEP
    scroller = _with_id(lv, "Scroller", stepAmount=ICON_STEP,
                        selectedSprite="Sprites/Items/slot_lit.svg",
                        defaultSprite="Sprites/UI/tray_slot.svg")
    icons = []
    for k, (caption, picture) in enumerate(choices):
        x = -width / 2 + ICON_STEP * (k + 0.5)
        kids = [screens.obj("Picture", [rt((size - 70, size - 70), (0, 0)),
                                        image(picture, raycast=False, preserveAspect=True)])]
        icons.append(screens.obj("Choice%d" % (k + 1), [rt((size, size), (x, 0)),
                                                        image("UI/tray_slot.svg"),
                                                        button(panel_cid, "SelectItem", k)],
                                 kids, scale=0.8))
    # The strip's pivot is its right edge, so its right offset is its position: the first
    # icon sits in the middle of the screen.
    strip = screens.obj("Icons", [rt((width, size), (width - ICON_STEP / 2, 0),
                                     pivot=(1, 0.5)), scroller], icons)
    scroller["fields"].update(contant_Img=strip.id, itemList=[i.id for i in icons])
    sid = scroller["id"]
    viewport = screens.obj("Viewport", [rt((1080, size + 80), (0, 0)), image(color="#ffffffff"),
                                        comp("Mask", showMaskGraphic=False)], [strip])
    back = screens.obj("Back", [rt((100, 160), (-470, 0)), image("UI/btn_next.svg"),
                                button(sid, "MoveBack")], scale=(-1, 1, 1))
    forward = screens.obj("Next", [rt((100, 160), (470, 0)), image("UI/btn_next.svg"),
                                   button(sid, "MoveNext")])
    return screens.obj("IconStrip", [rt((1080, size + 80), (0, y))], [viewport, back, forward])


def chooser(lv, step, name, icons, placeholder, y=-720, slot=(260, 260), active=True,
            **fields):
    """The item chooser: a strip of slots (three visible) with forward and back buttons; a
    tapped slot shows its item in `placeholder` (a sprite's id on the patient) and brings the
    apply button under it, which confirms the pick. `icons` are pictures under Sprites/."""
    o, cid = lv.sub(step, name, "ItemSelectionSubStep", **fields)
    o.active = active
    screens, canvas = level_canvas(lv, o)
    scroller = _with_id(lv, "ItemScroller")
    slots, pictures = [], []
    for k, icon in enumerate(icons):
        pic = screens.obj("Picture", [rt((slot[0] - 60, slot[1] - 60), (0, 0)),
                                      image(None, raycast=False, preserveAspect=True)])
        pictures.append(pic)
        x = (k - 1) * SLOT_STEP
        slots.append(screens.obj("Slot%d" % (k + 1), [rt(slot, (x, 0)),
                                                     image("UI/tray_slot.svg"),
                                                     button(scroller["id"], "SelectItem", k)],
                                 [pic], active=False))
    strip = screens.obj("Strip", [rt((SLOT_STEP * VISIBLE_SLOTS, slot[1]), (0, 0))], slots)
    viewport = screens.obj("Viewport", [rt((SLOT_STEP * VISIBLE_SLOTS, slot[1] + 20), (0, 0)),
                                        image(color="#ffffffff"),
                                        comp("Mask", showMaskGraphic=False)], [strip])
    # The apply button sits on the picked slot's corner: inside the strip's window, which
    # clips what lies outside it.
    apply_at = [slot[0] // 2 - 60, -(slot[1] // 2 - 60)]
    apply_btn = screens.obj("ApplyButton", [rt((110, 110), tuple(apply_at)),
                                            image("Items/tick_button.svg"),
                                            button(cid, "ApplyItemSelection")], active=False)
    # The scroll buttons lie over the outer edges of the side slots, inside the screen.
    edge = SLOT_STEP + slot[0] // 2 + 10
    forward = screens.obj("Forward", [rt((100, 160), (edge, 0)), image("UI/btn_next.svg"),
                                      button(scroller["id"], "ScrollForward")])
    back = screens.obj("Back", [rt((100, 160), (-edge, 0)), image("UI/btn_next.svg"),
                                button(scroller["id"], "ScrollBackward")], scale=(-1, 1, 1))
    root = screens.obj("Chooser", [rt((1080, slot[1] + 200), (0, y)), scroller],
                       [viewport, forward, back, apply_btn])
    scroller["fields"].update(
        mainScroller=strip.id, applyBtn=apply_btn.id, itemTemplatesObject=[s.id for s in slots],
        itemTemplateImg=[p.id for p in pictures],
        itemIconsSprites=["Sprites/" + i for i in icons], forwardBtn=forward.id, backBtn=back.id,
        itemPlaceHolder=placeholder, applyBtntargetPos=apply_at)
    canvas.children.append(root)
    return o, cid


def eye_test(lv, step, name, right, chart_at, lens_at, lens_scale=0.5, chart_scale=1.0,
             count=4, y=-820, active=True, **fields):
    """The eye test: a letter chart at `chart_at`, a lens in front of the eye at `lens_at`
    and one button per lens below; lens `right` makes the chart sharp."""
    o, cid = lv.sub(step, name, "CheckEyeSight", Eye_value=right, **fields)
    o.active = active
    chart = o.child("EyeChart", pos=chart_at, scale=chart_scale)
    chart_id = chart.add("SpriteRenderer", sprite="Sprites/Items/chart_blur_2.svg",
                         sortingLayer="Items", sortingOrder=5)
    ring = indicator(lv, o, chart_at, scale=chart_scale * 1.5)
    lens = o.child("Lens", pos=lens_at, scale=lens_scale)
    lens_id = lens.add("SpriteRenderer", sprite="Sprites/Items/lens_1.svg", sortingLayer="Items",
                       sortingOrder=12, color=[1, 1, 1, 0.85])
    o.component(cid)["fields"].update(
        LenseSprite=lens_id, E_Chart=chart_id, answer_indicator=ring,
        lenseList=["Sprites/Items/lens_%d.svg" % n for n in range(1, count + 1)],
        eChart_clear=["Sprites/Items/chart_%s.svg" % k for k in ("sharp", "blur_1", "blur_2")],
        rotationValue_target=[0, 0, 25], rotationValue_start=[0, 0, 0])
    screens, canvas = level_canvas(lv, o)
    size, gap = (180, 180), 30
    total = count * size[0] + (count - 1) * gap
    buttons = []
    for n in range(1, count + 1):
        x = -total / 2 + size[0] / 2 + (n - 1) * (size[0] + gap)
        buttons.append(screens.obj("Lens%d" % n, [rt(size, (x, y)), image("UI/tray_slot.svg"),
                                                 button(cid, "PerformAction", n)], [
            screens.obj("Picture", [rt((140, 140), (0, 0)),
                                    image("Items/lens_%d.svg" % n, raycast=False)])]))
    canvas.children.append(screens.obj("Lenses", [stretch()], buttons))
    return o, cid
