"""The settings, exit and credits screens of the menu (UI/Canvas_Settings, UI/Canvas_Exit,
UI/Canvas_Credits) and the gameplay scene's rate-us pop-up (UI/Canvas_RateusInGame).

The menu screens keep the frame of menu_screens.py (a canvas whose first child is its
content, the frame with its title and back button)."""

from .. import ui
from ..tree import Obj, Tree, comp
from ..ui import button, image, rt, stretch
from .menu_screens import BODY_TOP, SCREEN_ORDER, TITLE_Y

WRITER = "tools/kit/scenes/panels.py"
INK = "#1c3b57"
# Above the gameplay screens and their popups.
RATE_ORDER = 60

# The promoted games: name (GamesName), package id, tile, display name.
GAMES = [(0, "com.surgeryward.mellowpine", "game_mellowpine", "Mellowpine"),
         (1, "com.surgeryward.gravelrun", "game_gravelrun", "Gravel Run"),
         (2, "com.surgeryward.loomcraft", "game_loomcraft", "Loomcraft")]
UTM = "surgeryward_exit"

CREDITS = [("Game design and code", "The Surgery Ward team"),
           ("Pictures", "Drawn by the game's own art tools"),
           ("Sounds", "Made by the game's own sound tools"),
           ("Thank you", "To every doctor who plays")]


def clicks(*calls):
    """A button calling several operations in turn: (target, operation, argument)."""
    return comp("Button", onClick=[{"target": t, "operation": o, "argument": a} for t, o, a in calls])


def frame(S, title, line, body, back, typed=False):
    """A screen's frame. A typed line types itself out each time the screen opens, and a tap
    on it shows it whole (`TextTyper`)."""
    heading = S.label("Title", title, 60, (20, TITLE_Y + 4), (500, 100), bold=True)
    words = S.label("Line", line, 42, (0, BODY_TOP - 80), (720, 120), color=INK)
    if typed:
        words.components[1]["fields"]["raycastTarget"] = True  # the label takes the tap
        typer = words.add("TextTyper", typeSpeed=0.04, startDelay=0.3, startOnStart=True)
        words.components.append(button(typer, "QuickSkip"))
    return S.obj("Frame", [rt((900, 1200), (0, 100)), image("Menu/panel_screen.svg")],
                 [heading, words] + body + [back])


def root(tree, name, content, comps):
    r = Obj(tree, "Canvas_" + name)
    r.components = [comp("Canvas", sortingOrder=SCREEN_ORDER), comp("CanvasScaler")] + comps
    r.children = [content]
    return r.to_json()


def back_button(S, target, op):
    return S.obj("BackButton", [rt((120, 120), (-330, TITLE_Y)), image("Menu/btn_back.svg"),
                                button(target, op)])


def settings():
    tree = Tree()
    S = ui.Screens(tree)
    fun = tree.new_id()
    body, marks = [], {}
    for k, (words, op, key) in enumerate((("Music", "Music_ButtonPressed", "musicOnImg"),
                                          ("Sound", "Sfx_ButtonPressed", "SfxOnImg"),
                                          ("Vibration", "Haptics_ButtonPressed", "hapticsOnImg"))):
        y = 190 - 120 * k
        mark = S.obj("On", [rt((200, 100)), image("Panels/switch_on.svg", raycast=False)])
        marks[key] = mark.id
        body.append(S.label(words + "Label", words, 48, (-150, y), (360, 90), color=INK, bold=True,
                            align=ui.LEFT))
        body.append(S.obj(words + "Switch", [rt((200, 100), (230, y)), image("Panels/switch_track.svg"),
                                             button(fun, op)], [mark]))
    rows = [("Credits", "Cradit"), ("Rate Us", "RateUs"), ("More Games", "More"),
            ("Privacy", "Privacy"), ("Share", "share")]
    for k, (words, op) in enumerate(rows):
        x = -200 if k % 2 == 0 else 200
        y = -170 - 130 * (k // 2)
        if k == len(rows) - 1 and k % 2 == 0:
            x = 0
        body.append(S.obj(words.replace(" ", ""), [
            rt((360, 110), (x, y)), image("UI/btn_blank.svg"), button(fun, op)], [
            S.label("Caption", words, 42, (0, 4), (330, 90), color=INK, bold=True)]))
    content = S.obj("Content", [stretch()], [
        S.backdrop(), frame(S, "Settings", "Music, sound and vibration.", body,
                            back_button(S, fun, "BackBtn"))])
    return root(tree, "Settings", content, [{"type": "Panel_FunCall", "id": fun, "fields": dict(
        isSettingsScreen=True, **marks)}])


def promotion_tile(S):
    """The cross-promotion button: one of the maker's games at a time."""
    ads = S.tree.new_id()
    name = S.label("GameName", GAMES[0][3], 38, (0, -150), (300, 60), color=INK, bold=True)
    tile = S.obj("MoreGamesTile", [rt((220, 220), (0, -60)),
                                   image("Panels/%s.svg" % GAMES[0][2])], [name])
    tile.components.append({"type": "InHouseAds", "id": ads, "fields": {
        "counter": 0, "utm": UTM, "Btn_Img": tile.id, "Game_Name": name.id,
        "IsSingleButtonForGames": True, "IsName": True,
        "GamesData": [{"Name": n, "Game_Link": pkg, "Game_sprite": "Sprites/Panels/%s.svg" % pic,
                       "Game_Name": shown} for n, pkg, pic, shown in GAMES]}})
    tile.components.append(button(ads, "OpenLink"))
    return tile


def exit_screen():
    tree = Tree()
    S = ui.Screens(tree)
    panel = tree.new_id()
    body = [S.label("MoreGames", "More games from us", 40, (0, 110), (600, 70), color=INK),
            promotion_tile(S),
            S.obj("ExitButton", [rt((340, 130), (-190, -330)), image("UI/btn_blank.svg"),
                                 clicks((panel, "ClickSound", 0), (panel, "Exit", 0))], [
                S.label("Caption", "Exit", 48, (0, 4), (300, 100), color=INK, bold=True)]),
            S.obj("StayButton", [rt((340, 130), (190, -330)), image("UI/btn_okay.svg"),
                                 clicks((panel, "ClickSound", 0), (panel, "BackBtn", 0))], [
                S.label("Caption", "Stay", 48, (0, 4), (300, 100), bold=True)])]
    content = S.obj("Content", [stretch()], [
        S.backdrop(), frame(S, "Leaving?", "Your patients will miss you!", body,
                            back_button(S, panel, "BackBtn"), typed=True)])
    return root(tree, "Exit", content, [{"type": "ExitPanel", "id": panel,
                                         "fields": {"Panel": content.id}}])


def credits_screen():
    tree = Tree()
    S = ui.Screens(tree)
    fun = tree.new_id()
    body = []
    for k, (role, who) in enumerate(CREDITS):
        y = 180 - 150 * k
        body.append(S.label("Role%d" % k, role, 44, (0, y + 30), (760, 60), color=INK, bold=True))
        # Each name writes itself out when the screen opens, one after the other.
        who_line = S.label("Who%d" % k, who, 40, (0, y - 25), (760, 60), color="#4a6a85")
        who_line.components.append(comp("TextWriter", timePerCharacter=0.03,
                                        startDelay=0.3 + 0.6 * k))
        body.append(who_line)
    # The closing line comes once the names have been written, the first time the screen opens.
    thanks = S.label("Thanks", "Thanks for playing!", 44, (0, 180 - 150 * len(CREDITS)),
                     (760, 60), color="#e0a21a", bold=True, active=False)
    body.append(thanks)
    body.append(S.obj("ThanksAfterNames", [comp("ActiveObjectAfterDelay",
                                                 ObjsToActivate=[thanks.id], delay=3.5)]))
    content = S.obj("Content", [stretch()], [
        S.backdrop(), frame(S, "Credits", "Surgery Ward", body, back_button(S, fun, "BackBtn"))])
    return root(tree, "Credits", content, [{"type": "Panel_FunCall", "id": fun,
                                            "fields": {"isSettingsScreen": False}}])


def rate_popup():
    tree = Tree()
    S = ui.Screens(tree)
    rate = tree.new_id()
    fills, stars = [], []
    for k in range(5):
        fill = S.obj("Filled", [rt((130, 130)), image("Panels/rate_star_full.svg", raycast=False)])
        fills.append(fill)
        stars.append(S.obj("Star%d" % (k + 1), [rt((130, 130), (-300 + 150 * k, 90)),
                                                 image("Panels/rate_star_empty.svg"),
                                                 button(rate, "Thanks", k + 1)], [fill]))
    thanks = S.label("ThankYou", "Thank you!", 56, (0, -70), (600, 90), color="#2f8f4e", bold=True)
    # The screen frame at 1100 high: its title band's middle is 435 above the centre.
    panel = S.obj("Panel", [rt((900, 1100), (0, 0)), image("Menu/panel_screen.svg")], [
        S.label("Title", "Rate Us", 60, (20, 439), (500, 100), bold=True),
        S.label("Line", "Enjoying Surgery Ward?\nTell us how we are doing!", 44, (0, 270),
                (720, 140), color=INK)] + stars + [thanks,
        S.obj("RateButton", [rt((400, 130), (0, -260)), image("UI/btn_blank.svg"),
                             button(rate, "CallApi")], [
            S.label("Caption", "Rate Now", 48, (0, 4), (360, 100), color=INK, bold=True)]),
        S.obj("CloseButton", [rt((110, 110), (-330, 435)), image("Menu/btn_close.svg"),
                              button(rate, "CloseRateUs")])])
    r = Obj(tree, "Canvas_RateusInGame")
    r.components = [comp("Canvas", sortingOrder=RATE_ORDER), comp("CanvasScaler"),
                    {"type": "RateUS", "id": rate, "fields": {
                        "FillStar": [f.id for f in fills], "ThankYou": thanks.id}}]
    r.children = [S.backdrop("cc"), panel]
    return r.to_json()


def generate(out):
    out.json("UI/Canvas_Settings.json", settings(), WRITER, indent=1)
    out.json("UI/Canvas_Exit.json", exit_screen(), WRITER, indent=1)
    out.json("UI/Canvas_Credits.json", credits_screen(), WRITER, indent=1)
    out.json("UI/Canvas_RateusInGame.json", rate_popup(), WRITER, indent=1)
