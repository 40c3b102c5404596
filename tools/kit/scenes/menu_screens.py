"""The menu screens the menu makes from resources on first opening (assets/UI/Canvas_*.json):
free gift, daily reward, settings, exit, achievements, credits, player profile, shop and
doctor customization. Each is a canvas whose first child is its content (side panels slide
it), holding a backdrop, the screen's frame with its title, a line about it, and its back
button; the screens' own controllers add what they show.

Until a screen has its controller, its buttons call the menu through `MenuScreenRelay`."""

from .. import ui
from ..tree import Obj, Tree, comp
from ..ui import button, image, rt, stretch

WRITER = "tools/kit/scenes/menu_screens.py"
# Above the main menu, below the top and bottom bars (so the back button and the coins stay
# in sight) and the popup.
SCREEN_ORDER = 10

# name, title, the line under it, and how back leaves it.
SCREENS = [
    ("Settings", "Settings", "Music, sound and vibration.", "BackBtnPressed"),
    ("Exit", "Leaving?", "Your patients will miss you!", "BackFromExit"),
    ("Credits", "Credits", "Made with care by the Surgery Ward team.", "BackBtnPressed"),
    ("PlayerProfile", "Profile", "Your name, your picture and your record.", "BackBtnPressed"),
    ("DoctorCustomization", "Doctors", "Pick your doctor and dress them up.", "BackBtnPressed"),
]
# On the frame (Sprites/Menu/panel_screen.svg, 900 x 1200): the title band's middle and the
# top of the pale field below it, from the frame's centre.
TITLE_Y = 475
BODY_TOP = 360


def screen(name, title, line, back_op):
    tree = Tree()
    S = ui.Screens(tree)
    # Buttons name the relay component itself: the canvas is a behaviour too.
    relay = tree.new_id()
    extra = []
    if name == "Settings":
        # Settings lead on to the credits and the game's own pages.
        rows = [("Credits", "OpenCredits"), ("Rate Us", "Open_RateLink"),
                ("More Games", "Open_MoreGame"), ("Privacy", "Open_PrivacyLink"),
                ("Share", "Share")]
        for k, (words, op) in enumerate(rows):
            extra.append(S.obj(words.replace(" ", ""), [
                rt((520, 120), (0, 150 - 140 * k)), image("UI/btn_blank.svg"),
                button(relay, op)], [
                S.label("Caption", words, 44, (0, 4), (480, 90), color="#1c3b57", bold=True)]))
    back = S.obj("BackButton", [rt((120, 120), (-330, TITLE_Y)), image("Menu/btn_back.svg"),
                                button(relay, back_op)])
    # Between the top bar and the bottom bar.
    panel = S.obj("Frame", [rt((900, 1200), (0, 100)), image("Menu/panel_screen.svg")], [
        S.label("Title", title, 60, (20, TITLE_Y + 4), (500, 100), bold=True),
        S.label("Line", line, 42, (0, BODY_TOP - 80), (720, 120), color="#1c3b57")] + extra +
        [back])
    content = S.obj("Content", [stretch()], [S.backdrop(), panel])
    root = Obj(tree, "Canvas_" + name)
    root.components = [comp("Canvas", sortingOrder=SCREEN_ORDER), comp("CanvasScaler"),
                       {"type": "MenuScreenRelay", "id": relay,
                        "fields": {"showTopBar": name == "Achievement"}}]
    root.children = [content]
    return root.to_json()


def generate(out):
    for name, title, line, back_op in SCREENS:
        out.json("UI/Canvas_%s.json" % name, screen(name, title, line, back_op), WRITER,
                 indent=1)
