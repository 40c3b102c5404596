"""Level-side UI of the tapping kinds: answer buttons, the item chooser strip, lens buttons
and the green/red answer indicator. Each builder returns the objects and the ids the kind's
fields point at; the caller wires them into the sub-step's fields.

These live on a canvas inside the level's tree (the level is built into the gameplay scene,
so its canvases draw over the world like the scene's own)."""

from .tree import comp
from .ui import CENTRE, button, image, rt, stretch

# The chooser strip moves 350 canvas units per scroll and shows three slots.
SLOT_STEP = 350
VISIBLE_SLOTS = 3


def level_canvas(screens, name, children, order=1, active=True):
    return screens.canvas(name, order, children, active=active)


def answer_buttons(screens, target_cid, op, answers, y=-700, width=300, height=160, gap=40,
                   sprite="UI/btn_blank.svg"):
    """A row of answer buttons centred on the screen: answer k calls `op(k)` on the kind
    (`AnswerButtonPressed` for the item quiz, `SelectItem` for the one-time choice).
    `answers` lists (caption, picture or None) per answer; with a picture the caption goes
    under the button."""
    total = len(answers) * width + (len(answers) - 1) * gap
    buttons = []
    for k, (caption, picture) in enumerate(answers):
        x = -total / 2 + width / 2 + k * (width + gap)
        kids = []
        if picture:
            kids.append(screens.obj("Picture", [rt((height - 40, height - 40), (0, 0)),
                                                image(picture, raycast=False,
                                                      preserveAspect=True)]))
        if caption:
            inside = not picture
            kids.append(screens.label("Caption", caption, 40,
                                      (0, 0) if inside else (0, -height // 2 - 32),
                                      (width - 30, height - 30) if inside else (width, 56),
                                      color="#1c3b57", bold=True, align=CENTRE))
        buttons.append(screens.obj("Answer%d" % (k + 1), [rt((width, height), (x, y)),
                                                         image(sprite),
                                                         button(target_cid, op, k)], kids))
    return screens.obj("Answers", [stretch()], buttons), buttons


def indicator(screens, name="AnswerIndicator", pos=(0, -480), size=(180, 180),
              sprite="Interface/ring.svg"):
    """The answer flash: transparent until an answer colours it green or red. Fields that
    name it (`answer_indicator`) take the object's id."""
    o = screens.obj(name, [rt(size, pos), image(sprite, color="#ffffff00", raycast=False)])
    return o


def chooser_strip(screens, scroller_cid, selection_cid, icons, y=-720, slot=(260, 260)):
    """The item chooser: a strip of slots (three visible), forward and back buttons and an
    apply button that moves under the picked slot. Returns the strip's root and the objects
    the `ItemScroller` fields name: mainScroller, applyBtn, slots, slot pictures, forward,
    back."""
    slots, pictures = [], []
    for k, icon in enumerate(icons):
        pic = screens.obj("Picture", [rt((slot[0] - 60, slot[1] - 60), (0, 0)),
                                      image(icon, raycast=False, preserveAspect=True)])
        pictures.append(pic)
        x = (k - 1) * SLOT_STEP
        slots.append(screens.obj("Slot%d" % (k + 1), [rt(slot, (x, 0)),
                                                     image("UI/tray_slot.svg"),
                                                     button(scroller_cid, "SelectItem", k)],
                                 [pic], active=False))
    strip = screens.obj("Strip", [rt((SLOT_STEP * VISIBLE_SLOTS, slot[1]), (0, 0))], slots)
    viewport = screens.obj("Viewport", [rt((SLOT_STEP * VISIBLE_SLOTS, slot[1] + 20), (0, 0)),
                                        image(color="#ffffffff"),
                                        comp("Mask", showMaskGraphic=False)], [strip])
    apply_btn = screens.obj("ApplyButton", [rt((220, 110), (0, -(slot[1] // 2 + 70))),
                                            image("UI/btn_okay.svg"),
                                            button(selection_cid, "ApplyItemSelection")])
    # The scroll buttons lie over the outer edges of the side slots, inside the screen.
    edge = SLOT_STEP + slot[0] // 2 + 10
    forward = screens.obj("Forward", [rt((100, 160), (edge, 0)),
                                      image("UI/btn_next.svg"),
                                      button(scroller_cid, "ScrollForward")])
    back = screens.obj("Back", [rt((100, 160), (-edge, 0)),
                                image("UI/btn_next.svg"),
                                button(scroller_cid, "ScrollBackward")], scale=(-1, 1, 1))
    root = screens.obj("Chooser", [rt((1080, slot[1] + 200), (0, y))],
                       [viewport, forward, back, apply_btn])
    return root, {"mainScroller": strip, "applyBtn": apply_btn, "slots": slots,
                  "pictures": pictures, "forwardBtn": forward, "backBtn": back,
                  "applyBtntargetPos": [0, -(slot[1] // 2 + 70)]}


def lens_buttons(screens, eye_test_cid, count, y=-760, size=(180, 180), gap=30,
                 sprite="Interface/ring.svg"):
    """One button per lens: lens n (from 1) calls `PerformAction(n)` on the eye test."""
    total = count * size[0] + (count - 1) * gap
    buttons = []
    for n in range(1, count + 1):
        x = -total / 2 + size[0] / 2 + (n - 1) * (size[0] + gap)
        buttons.append(screens.obj("Lens%d" % n, [rt(size, (x, y)), image(sprite),
                                                 button(eye_test_cid, "PerformAction", n)], [
            screens.label("Number", str(n), 56, (0, 0), size, color="#1c3b57", bold=True)]))
    return screens.obj("Lenses", [stretch()], buttons), buttons
