"""The start-up: the build list (assets/Scenes/build.json), the splash scene, the first-time
tutorial's placeholder scene and the menu's loading screen (UI/Canvas_Loading), which the
menu creates before it hands a level to the gameplay scene.

Pictures come from Sprites/Menu (see tools/kit/art/README.md for their anchors): points of a
1080 x 1920 picture are turned into canvas positions by `at`."""

import json

from .. import ui
from ..tree import Obj, Tree, comp
from ..ui import button, image, rt, stretch

WRITER = "tools/kit/scenes/startup.py"

# Build indices are the order of this list; the demo is off it and loads by name.
BUILD_LIST = [
    {"name": "Splash", "path": "Scenes/Splash"},
    {"name": "Menu", "path": "Scenes/Menu"},
    {"name": "Gameplay", "path": "Scenes/Gameplay"},
    {"name": "Tutorial", "path": "Scenes/Tutorial"},
    {"name": "Demo", "path": "Scenes/Demo", "listed": False},
]
MENU_INDEX = 1

PLEASE_WAIT = "LOADING\n<size=40>Please Wait</size>"
INK = "#1c3b57"
# One doctor picture per department, in department order.
DOCTORS = ["Sprites/Menu/doctor_%d.svg" % (i % 3) for i in range(6)]


def at(px, py, w=0, h=0):
    """Canvas position of the centre of a w x h rect whose top left is (px, py) on a
    full-screen picture."""
    return (px + w / 2 - 540, 960 - (py + h / 2))


def camera(tree):
    cam = Obj(tree, "Main Camera", pos=(0, 0, -10), tag="MainCamera")
    cam.components = [comp("Camera", orthographicSize=9.6, backgroundColor="#bfe6f2")]
    return cam.to_json()


def progress_bar(S, name, top_left):
    """The bar frame's fill (800 x 80), drawn as far as the figure has come."""
    return S.obj(name, [rt((800, 80), at(*top_left, 800, 80)),
                        image("UI/progress_fill.svg", raycast=False, type=1, fillMethod=0, fillOrigin=0,
                              fillAmount=0)])


def splash():
    tree = Tree()
    S = ui.Screens(tree)
    cam = camera(tree)
    fill = progress_bar(S, "LoadingFill", (140, 1700))
    figure = S.label("LoadingFigure", "00", 72, at(140, 1590, 800, 100), (400, 100), color=INK,
                     bold=True)
    message = S.label("LoadingMessage", PLEASE_WAIT, 60, at(140, 1790, 800, 120), (900, 130),
                      color=INK, bold=True)
    doctor = S.obj("Doctor", [rt((300, 450), at(700, 1090, 300, 450)),
                              image("Menu/doctor_0.svg", raycast=False)])
    canvas = S.canvas("SplashCanvas", 0, [
        S.obj("Background", [stretch(), image("Menu/splash.svg", raycast=False)]),
        S.label("Title", "Surgery Ward", 104, at(120, 200, 840, 180), (820, 150), color=INK,
                bold=True),
        S.label("Tagline", "Every patient counts on you", 44, at(120, 380, 840, 90),
                (800, 80), color="#4a6a85", bold=True),
        doctor, fill, figure, message])
    splash_obj = S.obj("Splash", [comp(
        "Splash", loadingTxt=figure.id, loadingFill=fill.id, DoctorLoading=doctor.id,
        Doctorsprites=DOCTORS[:3], loadingAd_Text=message.id)])
    return {"objects": [cam, canvas.to_json(), splash_obj.to_json()]}


def tutorial():
    """Stands in for the first-time tutorial until it is built: it says so and leads on to
    the menu."""
    tree = Tree()
    S = ui.Screens(tree)
    cam = camera(tree)
    loader = S.obj("SceneLoader", [comp("SceneLoader")])
    go_on = S.obj("ContinueButton", [rt((480, 180), at(300, 1400, 480, 180)),
                                     image("Menu/btn_play.svg"),
                                     button(loader.id, "LoadAnyScene", MENU_INDEX)], [
        S.label("Caption", "Continue", 56, (60, 0), (300, 120), bold=True)])
    canvas = S.canvas("TutorialCanvas", 0, [
        S.obj("Background", [stretch(), image("Menu/loading_bg.svg", raycast=False)]),
        S.label("Title", "Welcome, Doctor!", 96, at(40, 150, 1000, 140), (1000, 140), color=INK,
                bold=True),
        S.obj("Doctor", [rt((400, 600), at(340, 660, 400, 600)),
                         image("Menu/doctor_0.svg", raycast=False)]),
        S.obj("NoteCard", [rt((900, 150), at(90, 1225, 900, 150)),
                           image(color="#ffffffe6", raycast=False)], [
            S.label("Note", "The first-time tutorial is not here yet.\nTap Continue to go to "
                    "the menu.", 44, (0, 0), (860, 140), color=INK)]),
        go_on,
        S.obj("LoadingFill", [rt((800, 80), at(140, 1640, 800, 80)),
                              image("UI/progress_fill.svg", raycast=False)])])
    return {"objects": [cam, loader.to_json(), canvas.to_json()]}


def loading_canvas():
    """The menu's loading screen: the doctor of the department the player is entering."""
    tree = Tree()
    S = ui.Screens(tree)
    root = Obj(tree, "Canvas_Loading")
    photo = S.obj("DoctorPhoto", [rt((600, 900), at(240, 560, 600, 900)),
                                  image("Menu/doctor_0.svg", raycast=False)])
    bar = S.obj("LoadingFill", [rt((800, 80), at(140, 1640, 800, 80)),
                                image("UI/progress_fill.svg", raycast=False)])
    root.components = [comp("Canvas", sortingOrder=50), comp("CanvasScaler"),
                       comp("LoadingScreen", DoctorPhoto=photo.id, doctors=DOCTORS)]
    # The backdrop takes every press, so nothing of the menu beneath can be touched.
    root.children = [
        S.obj("Background", [stretch(), image("Menu/loading_bg.svg")]),
        photo, bar,
        S.label("Text", PLEASE_WAIT, 72, at(140, 1750, 800, 160), (900, 170), color=INK,
                bold=True)]
    return root.to_json()


def generate(out):
    # The build list is a plain list, which has no place for the writer's note: the
    # manifest names its writer instead.
    with open(out.path("Scenes/build.json"), "w") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(e) for e in BUILD_LIST) + "\n]\n")
    out.record("Scenes/build.json", WRITER)
    out.json("Scenes/Splash.json", splash(), WRITER)
    out.json("Scenes/Tutorial.json", tutorial(), WRITER)
    out.json("UI/Canvas_Loading.json", loading_canvas(), WRITER, indent=2)
