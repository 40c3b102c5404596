"""The doctor's story on a first visit to the menu: the lobby behind a card of welcome
lines, the FOOT doctor waving beside the words that say how to go on. `FirstVisitStory` shows
it (with the menu's camera, bars and music held back) while "StoryPlayed" is not set; a tap
anywhere on it runs `skipStoryScript`, which hides it for good and brings the menu.

The panel carries its own camera, looking at an empty stretch of the world above the lobby:
the frame keeps a camera while the menu's is held back, and draws nothing of the world
under the panel."""

from ..tree import comp
from ..ui import image, rt, stretch

# Above the shared popup (40), below the loading screen (50) and the ads.
STORY_ORDER = 45
INK = "#1c3b57"
TITLE = "Welcome, Doctor!"
LINES = ("Surgery Ward opens its doors today, and the waiting room is already full.\n\n"
         "Foot, skin, brain, knee, cancer and emergency: six departments count on you.\n\n"
         "Treat every patient with care, earn your stars and open every ward.")
TAP = "Tap anywhere\nto continue"
# On the frame (Sprites/Menu/panel_screen.svg, 900 x 1200), as the menu screens place them.
CARD_Y = 300
TITLE_Y = 475
BODY_Y = -60


def story_panel(S):
    """The story's root (hidden) and the rule that shows it, as one object."""
    obj, label = S.obj, S.label
    card = obj("Card", [rt((900, 1200), (0, CARD_Y)), image("Menu/panel_screen.svg",
                                                           raycast=False)], [
        label("Title", TITLE, 72, (0, TITLE_Y), (780, 110), bold=True),
        label("Lines", LINES, 46, (0, BODY_Y), (720, 700), color=INK, bold=True)])
    # The doctor blinks as on the splash: the open eyes over shut lids.
    eyes_open = obj("EyesOpen", [stretch(), image("Menu/doctor_eyes_open.svg", raycast=False)])
    lids = obj("EyesShut", [stretch(), image("Menu/doctor_0_lids.svg", raycast=False)])
    doctor = obj("Doctor", [rt((400, 600), (-300, -560)),
                            image("Menu/doctor_0.svg", raycast=False),
                            comp("UI_Character_Anim", target_Img=eyes_open.id, OpenTime=2.4,
                                 CloseTime=0.15)], [lids, eyes_open])
    # The words on a pill, the hint hand pressing it: plain to see where a finger goes.
    hint = obj("TapHint", [rt((560, 170), (200, -600)), image("UI/btn_blank.svg",
                                                              raycast=False)], [
        label("Caption", TAP, 44, (0, 6), (500, 130), bold=True),
        obj("Hand", [rt((150, 150), (200, -90)), image("UI/hint_hand.svg", raycast=False)])])
    # The lobby takes every press: the whole panel is one place to tap.
    face = obj("StoryPanel", [stretch(), image("Menu/bg_menu.svg")], [
        obj("Shade", [stretch(), image(color="#eaf6f4aa", raycast=False)]),
        card, doctor, hint])
    root = obj("DoctorStory", [], active=False)
    canvas = obj("DoctorStoryCanvas", [comp("Canvas", sortingOrder=STORY_ORDER),
                                       comp("CanvasScaler"),
                                       comp("skipStoryScript", DoctoryStoryPanel=root.id)],
                 [face])
    view = obj("StoryCamera", [comp("Camera", orthographicSize=9.6,
                                    backgroundColor="#eaf6f4")], pos=(0, 60, -10))
    root.children = [view, canvas]
    return obj("Story", [comp("FirstVisitStory", StoryPanel=root.id)], [root])
