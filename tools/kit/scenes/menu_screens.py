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

# name, title, the line under it, frame picture, and how back leaves it.
SCREENS = [
    ("FreeGift", "Free Gift", "A gift of coins is waiting for you.", "panel_complete",
     "BackBtnPressed"),
    ("DailyReward", "Daily Reward", "Come back every day for a bigger reward.", "panel_complete",
     "BackBtnPressed"),
    ("Settings", "Settings", "Music, sound and vibration.", "panel_pause", "BackBtnPressed"),
    ("Exit", "Leaving?", "Your patients will miss you!", "panel_fail", "BackFromExit"),
    ("Achievement", "Achievements", "Treat patients to earn rewards.", "panel_description",
     "BackBtnPressed"),
    ("Credits", "Credits", "Made with care by the Surgery Ward team.", "panel_description",
     "BackBtnPressed"),
    ("PlayerProfile", "Profile", "Your name, your picture and your record.", "panel_description",
     "BackBtnPressed"),
    ("Shop", "Coin Shop", "Coins for new doctors, outfits and power-ups.", "panel_reward",
     "BackBtnPressed"),
    ("DoctorCustomization", "Doctors", "Pick your doctor and dress them up.", "panel_reward",
     "BackBtnPressed"),
]


def screen(name, title, line, frame, back_op):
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
                rt((520, 120), (0, 130 - 140 * k)), image("UI/btn_blank.svg"),
                button(relay, op)], [
                S.label("Caption", words, 44, (0, 4), (480, 90), color="#1c3b57", bold=True)]))
    back = S.obj("BackButton", [rt((150, 150), (-370, 520)), image("Menu/btn_back.svg"),
                                button(relay, back_op)])
    panel = S.obj("Frame", [rt((900, 1200), (0, 0)), image("UI/%s.svg" % frame)], [
        S.label("Title", title, 56, (0, 372), (620, 80), bold=True),
        S.label("Line", line, 44, (0, 250), (720, 140), color="#1c3b57")] + extra + [back])
    content = S.obj("Content", [stretch()], [S.backdrop(), panel])
    root = Obj(tree, "Canvas_" + name)
    root.components = [comp("Canvas", sortingOrder=SCREEN_ORDER), comp("CanvasScaler"),
                       {"type": "MenuScreenRelay", "id": relay,
                        "fields": {"showTopBar": name == "Achievement"}}]
    root.children = [content]
    return root.to_json()


def generate(out):
    for name, title, line, frame, back_op in SCREENS:
        out.json("UI/Canvas_%s.json" % name, screen(name, title, line, frame, back_op), WRITER,
                 indent=1)
