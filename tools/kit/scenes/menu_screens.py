"""The menu screens the menu makes from resources on first opening (assets/UI/Canvas_*.json):
free gift, daily reward, achievements, player profile, shop and doctor customization
(settings, exit and credits: panels.py). Each is a canvas whose first child is its content
(side panels slide it), holding a backdrop, the screen's frame with its title, a line about it, and its back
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
    ("FreeGift", "Free Gift", "A gift of coins is waiting for you.", "BackBtnPressed"),
    ("DailyReward", "Daily Reward", "Come back every day for a bigger reward.", "BackBtnPressed"),
    ("Achievement", "Achievements", "Treat patients to earn rewards.", "BackBtnPressed"),
    ("Shop", "Coin Shop", "Coins for new doctors, outfits and power-ups.", "BackBtnPressed"),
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
    back = S.obj("BackButton", [rt((120, 120), (-330, TITLE_Y)), image("Menu/btn_back.svg"),
                                button(relay, back_op)])
    # Between the top bar and the bottom bar.
    panel = S.obj("Frame", [rt((900, 1200), (0, 100)), image("Menu/panel_screen.svg")], [
        S.label("Title", title, 60, (20, TITLE_Y + 4), (500, 100), bold=True),
        S.label("Line", line, 42, (0, BODY_TOP - 80), (720, 120), color="#1c3b57"), back])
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
