"""The start-up: the build list (assets/Scenes/build.json), the splash scene, the first-time
tutorial scene and the menu's loading screen (UI/Canvas_Loading), which the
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
    # The doctor blinks now and then (`UI_Character_Anim`): the open eyes over shut lids.
    eyes_open = S.obj("EyesOpen", [stretch(), image("Menu/doctor_eyes_open.svg", raycast=False)])
    lids = S.obj("EyesShut", [stretch(), image("Menu/doctor_0_lids.svg", raycast=False)])
    doctor = S.obj("Doctor", [rt((300, 450), at(700, 1090, 300, 450)),
                              image("Menu/doctor_0.svg", raycast=False),
                              comp("UI_Character_Anim", target_Img=eyes_open.id, OpenTime=2.6,
                                   CloseTime=0.15)], [lids, eyes_open])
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


# The tutorial's words: one entry per doctor, per wardrobe category, per department.
DOCTOR_TITLES = ["Dr. Ava", "Dr. Ben", "Dr. Cleo", "Dr. Dev", "Dr. Elin", "Dr. Femi"]
DOCTOR_LINES = [
    "Ava looks after feet: splinters, blisters and sore toes.",
    "Ben keeps skin healthy and clears every rash.",
    "Cleo is the calmest brain surgeon in town.",
    "Dev fixes knees so patients walk again.",
    "Elin fights cancer with care and patience.",
    "Femi runs the emergency room, day and night.",
]
BADGES = ["foot", "dermotology", "brain", "knee", "cancer", "emergency"]
WARDROBE = [("hair", "Hair", "Pick a hairstyle that suits you."),
            ("glasses", "Glasses", "Sharp eyes for delicate work."),
            ("stethescope", "Stethoscope", "Listen closely to every heartbeat."),
            ("labcoat", "Lab Coat", "Dress for the ward in your own colour.")]
DEPARTMENT_NAMES = ["Foot Clinic", "Skin Clinic", "Brain Surgery", "Knee Surgery", "Cancer Ward",
                    "Emergency Room"]
DEPARTMENT_LINES = [
    "Clean, treat and bandage tired feet.",
    "Soothe rashes and remove splinters from the skin.",
    "Steady hands for the most delicate operations.",
    "Set knees straight and stitch them up.",
    "Careful treatment, one step at a time.",
    "Every second counts when patients rush in.",
]
CLOSING_TITLE = "You're Ready, Doctor!"
CLOSING_LINE = "Your patients are waiting. Tap Next to open the hospital."
# The bottom bar's six places (marker x, canvas units from the bar's centre).
MARKER_X = [-375, -225, -75, 75, 225, 375]
VIDEO = "TutorialVideo"


def sprites(paths):
    return [{"icon": p} for p in paths]


def tutorial():
    """The first-time tutorial: four screens under one title and typed description, a bar of
    six places along the bottom, progress dots and a Next button that comes after a pause."""
    tree = Tree()
    S = ui.Screens(tree)
    cam = camera(tree)
    manager_id = tree.new_id()
    title = S.label("Title", "", 80, (0, 630), (1000, 120), color=INK, bold=True)
    description = S.obj("Description", [rt((940, 170), (0, 495)),
                                         ui.text("", 44, "#4a6a85", bold=True)])
    typing = tree.new_id()
    description.components.append({"type": "TextTyping", "id": typing,
                                    "fields": {"typingSpeed": 0.05,
                                               "typingSound": "Sounds/click.wav"}})
    # screen 1: a doctor and the department badge they wear
    doctor_img = S.obj("Doctor", [rt((420, 630), (-90, -70)), image("Menu/doctor_0.svg", raycast=False)])
    badge_img = S.obj("Badge", [rt((220, 220), (300, 90)), image("Menu/badge_foot.svg", raycast=False)])
    screen1 = S.obj("Screen1", [stretch()], [doctor_img, badge_img], active=False)
    # screen 2: the doctor preview with the wardrobe pieces over it, categories, options
    layers = {}
    preview = [S.obj("DoctorBase", [rt((400, 600), (0, 0)), image("Menu/doctor_0.svg", raycast=False)])]
    for key in ("labcoat", "stethescope", "hair", "glasses"):
        layers[key] = S.obj("Preview_" + key, [rt((400, 600), (0, 0)),
                                               image("Tutorial/%s_0.svg" % key, raycast=False)])
        preview.append(layers[key])
    preview_obj = S.obj("Preview", [rt((400, 600), (-220, -20))], preview)
    cat_x = [-330, -110, 110, 330]
    cats = []
    for (key, _, _), x in zip(WARDROBE, cat_x):
        cats.append(S.obj("Category_" + key, [rt((150, 150), (0, -450)), image("UI/btn_blank.svg",
                          raycast=False)], [S.obj("Icon", [rt((120, 120)), image(
                              "Tutorial/%s_1_icon.svg" % key, raycast=False)])], pos=(x, 0)))
    chosen = S.obj("CategoryMarker", [rt((170, 20), (0, -540)), image("Tutorial/marker.svg",
                                                                       raycast=False)], pos=(cat_x[0], 0))
    frames, icons = [], []
    for k in range(3):
        icon = S.obj("Icon", [rt((160, 160)), image("Tutorial/hair_%d_icon.svg" % (k + 1), raycast=False)])
        icons.append(icon)
        frames.append(S.obj("Option%d" % (k + 1), [rt((200, 200), (250, 210 - 220 * k)),
                                                   image("Tutorial/option_default.svg", raycast=False)],
                            [icon]))
    screen2 = S.obj("Screen2", [stretch()], [preview_obj] + frames + cats + [chosen], active=False)
    # screen 3: a department's room and its name
    dept_img = S.obj("Department", [rt((720, 720), (0, -60)), image("Menu/room_foot.svg", raycast=False)])
    dept_name = S.label("DepartmentName", "", 64, (0, -470), (700, 100), color=INK, bold=True)
    screen3 = S.obj("Screen3", [stretch()], [dept_img, dept_name], active=False)
    # screen 4: the closing video
    raw = S.obj("Video", [rt((540, 960), (0, -110)),
                          comp("RawImage", raycastTarget=False)], active=False)
    player = S.obj("VideoPlayer", [comp("VideoPlayer", playOnAwake=False, isLooping=True,
                                        targetImage=raw.id)])
    video_mgr = tree.new_id()
    player.components.append({"type": "VideoPlayerManager", "id": video_mgr,
                              "fields": {"videoName": VIDEO, "videoPlayer": player.id}})
    screen4 = S.obj("Screen4", [stretch()], [raw], active=False)
    # the bottom bar: six doctors or six departments, the marker under the one shown
    doctors_list = S.obj("DoctorsList", [stretch()], [
        S.obj("Doctor%d" % i, [rt((130, 130), (x, 10)), image("Menu/doctor_%d.svg" % (i % 3),
                                                              raycast=False)])
        for i, x in enumerate(MARKER_X)])
    department_list = S.obj("DepartmentList", [stretch()], [
        S.obj("Department%d" % i, [rt((130, 130), (x, 10)), image("Menu/dept_%s.svg" % b, raycast=False)])
        for i, (x, b) in enumerate(zip(MARKER_X, BADGES))], active=False)
    marker = S.obj("Highlighter", [rt((150, 20), (0, -70)), image("Tutorial/marker.svg", raycast=False)],
                   pos=(MARKER_X[0], 0))
    bottom = S.obj("BottomBar", [rt((1000, 190), (0, -720)), image("Menu/bottom_bar.svg", raycast=False)],
                   [doctors_list, department_list, marker])
    dots, dot_bgs = [], []
    for k in range(4):
        fill = S.obj("Dot", [rt((40, 40)), image("Tutorial/dot_filled.svg", raycast=False)], active=False)
        dots.append(fill)
        dot_bgs.append(S.obj("DotBack%d" % (k + 1), [rt((60, 60), (-105 + 70 * k, 750)),
                                                    image("Tutorial/dot_empty.svg", raycast=False)], [fill]))
    next_btn = S.obj("NextButton", [rt((300, 130), (330, -880)), image("UI/btn_next.svg"),
                                    button(manager_id, "NextPressed")], active=False)
    canvas = S.canvas("TutorialCanvas", 0, [
        S.obj("Background", [stretch(), image("Menu/loading_bg.svg", raycast=False)]),
        title, description, screen1, screen2, screen3, screen4, bottom] + dot_bgs + [next_btn])
    s2 = {"parent": screen2.id, "Titles": [w[1] for w in WARDROBE],
          "description": [w[2] for w in WARDROBE],
          "selected_img": chosen.id, "default_sp": "Sprites/Tutorial/option_default.svg",
          "selected_sp": "Sprites/Tutorial/option_selected.svg"}
    for (key, _, _), cat in zip(WARDROBE, cats):
        s2[key + "Btn"] = cat.id
        s2[key + "_img"] = layers[key].id
        s2[key + "s" if key == "hair" else key] = sprites(
            ["Sprites/Tutorial/%s_%d.svg" % (key, i) for i in range(4)])
    for k in range(3):
        s2["option%d" % (k + 1)] = frames[k].id
        s2["option%d_icon" % (k + 1)] = icons[k].id
    manager = S.obj("FTUE_Manager", [{"type": "FTUE_Manager", "id": manager_id, "fields": {
        "screen1_data": {"parent": screen1.id, "Titles": DOCTOR_TITLES, "descriptions": DOCTOR_LINES,
                         "doctorImg": doctor_img.id, "badgeImg": badge_img.id,
                         "doctors": sprites(["Sprites/Menu/doctor_%d.svg" % (i % 3) for i in range(6)]),
                         "badges": sprites(["Sprites/Menu/badge_%s.svg" % b for b in BADGES])},
        "screen2_data": s2,
        "screen3_data": {"parent": screen3.id, "departmentNames": DEPARTMENT_NAMES,
                         "descriptions": DEPARTMENT_LINES, "departmentImg": dept_img.id,
                         "departmentName_txt": dept_name.id,
                         "department_sprites": sprites(["Sprites/Menu/room_%s.svg" % b for b in BADGES])},
        "screen4_data": {"parent": screen4.id, "title": CLOSING_TITLE, "description": CLOSING_LINE},
        "highlighter_bottom": marker.id, "HighlighterXPos": MARKER_X,
        "title_txt": title.id, "description_txt": description.id, "bottomBar": bottom.id,
        "doctors_list": doctors_list.id, "department_list": department_list.id,
        "nextButton": next_btn.id, "dots": [d.id for d in dots], "nextBtn_Time": 6,
        "videoPlayerManager": player.id, "textTypingController": description.id,
        "videoRawImage": raw.id}}])
    events = S.obj("EventSystem", [comp("EventSystem")])
    return {"objects": [cam, canvas.to_json(), events.to_json(), player.to_json(),
                        manager.to_json()]}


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
