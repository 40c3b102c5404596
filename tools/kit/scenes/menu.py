"""The menu scene, assets/Scenes/Menu.json: the camera row (side panels, the lobby, one room
per department with its door), the main menu, the top bar with the coin counter and the back
button, the bottom bar, the shared popup and the tap particles, all driven by
`MenuUI_Manager`, and the doctor's story of a first visit (`menu_story.py`). The other menu
screens are resources made on first opening (their frame: `menu_screens.py`).

UI is laid out on the 1080 x 1920 reference canvas; positions are from the anchor, y up. The
world camera shows 10.8 x 19.2 units, so one world unit is 100 canvas units, and the camera
row's stops stand one screen width apart."""

from .. import ui
from ..data import wardrobe
from ..tree import Obj, Tree, comp, embed
from ..ui import button, image, rt, stretch
from . import menu_story
from . import prefabs
from . import reward_screens
from .gameplay import ACHIEVEMENTS

WRITER = "tools/kit/scenes/menu.py"
PATH = "Scenes/Menu.json"

# Department file keys in department order (as the menu pictures are named).
DEPARTMENTS = ["foot", "dermotology", "brain", "knee", "cancer", "emergency"]
SCREEN_W = 10.8
# The camera row: 0 the side panels, 1 the lobby, 2 + department its room.
CAMERA_X = [round(SCREEN_W * (i - 1), 4) for i in range(2 + len(DEPARTMENTS))]
# The bottom banner's strip: the bottom bar sits above it.
BANNER_H = 170
POPUP_PICTURES = ["popup_no_internet", "popup_no_video", "popup_success", "popup_failed_buy",
                  "popup_coins", "popup_no_coins"]
LINKS = dict(rateUs_Link="https://play.google.com/store/apps/details?id=com.surgeryward.game",
             more_Link="https://surgeryward.example.com/more-games",
             privacy_Link="https://surgeryward.example.com/privacy")
# Door pictures are 600 x 900 px; drawn at this scale they stand on the room's floor.
DOOR_SCALE = 0.8
DOOR_Y = -5.0 + 9.0 * DOOR_SCALE / 2 - 0.2


def menu_sprite(name):
    return "Menu/%s.svg" % name


def rid(o):
    return o.id


class MenuScene:
    def __init__(self):
        self.tree = Tree()
        self.S = ui.Screens(self.tree)
        self.fields = {}
        # The controller's object comes first: buttons point at it.
        self.UI = self.tree.new_id()

    def obj(self, *a, **kw):
        return self.S.obj(*a, **kw)

    def label(self, *a, **kw):
        return self.S.label(*a, **kw)

    def menu_button(self, name, sprite, calls, pos, size, children=(), active=True):
        """A button with a menu picture calling the controller's operations in order."""
        on_click = [{"target": self.UI, "operation": op, "argument": arg} for op, arg in calls]
        return self.obj(name, [rt(size, pos), image(menu_sprite(sprite)),
                               comp("Button", onClick=on_click)], children, active=active)

    def caption(self, words, below, size=34, color="#1c3b57", width=260):
        return self.label("Caption", words, size, (0, below), (width, size + 16), color=color,
                          bold=True)

    # -- the world --

    def world(self):
        obj = self.obj
        self.camera = obj("Main Camera", [comp("Camera", orthographicSize=9.6,
                                               backgroundColor="#eaf6f4")],
                          pos=(0, 0, -10), tag="MainCamera")
        backdrop = lambda name, sprite, x: obj(name, [comp(  # noqa: E731
            "SpriteRenderer", sprite="Sprites/" + menu_sprite(sprite),
            sortingLayer="Background", sortingOrder=0)], pos=(x, 0))
        rooms = [backdrop("SidePanels", "loading_bg", CAMERA_X[0]),
                 backdrop("Lobby", "bg_menu", CAMERA_X[1])]
        self.locks = []
        for d, key in enumerate(DEPARTMENTS):
            lock = obj("Lock", [comp("SpriteRenderer", sprite="Sprites/" + menu_sprite(
                "door_lock"), sortingLayer="Default", sortingOrder=3)])
            icon = obj("Icon", [comp("SpriteRenderer", sprite="Sprites/" + menu_sprite(
                "dept_" + key), sortingLayer="Default", sortingOrder=2)], pos=(0, 0.58),
                scale=0.62)
            door = obj("Door", [comp("SpriteRenderer", sprite="Sprites/" + menu_sprite(
                "door_" + key), sortingLayer="Default", sortingOrder=1)], [icon, lock],
                pos=(0, DOOR_Y), scale=DOOR_SCALE)
            room = backdrop("Room_" + key, "room_" + key, CAMERA_X[2 + d])
            room.children.append(door)
            rooms.append(room)
            self.locks.append(lock)
        rooms[1].children.append(self.receptionist(rooms[1]))
        self.environment = obj("Environment", [], rooms)
        self.click = obj("ClickParticle", [comp(
            "ParticleSystem", duration=0.25, looping=True, playOnAwake=False,
            emissionEnabled=False, startLifetime={"value": 0.35, "random": True, "valueMax": 0.6},
            startSpeed={"value": 2, "random": True, "valueMax": 4},
            startSize={"value": 0.2, "random": True, "valueMax": 0.4},
            startColor="#ffe27a", shapeAngle=180, shapeRadius=0.1,
            rateOverTime={"value": 40}, bursts=[{"time": 0, "count": 8}],
            sizeOverLifetime={"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0.2}]},
            sprite="Sprites/UI/particle_sparkle.svg", sortingLayer="Overlay", sortingOrder=30)])
        self.fields.update(
            MainCam=None, cameraXPos=CAMERA_X, environment=rid(self.environment),
            ModeLockedDoor=[rid(lk) for lk in self.locks], clickParticle=None)

    def receptionist(self, lobby):
        """The receptionist behind the lobby desk (`ReceptionistAnimationHandling`): her root
        stands where her arm's poses are measured from."""
        def pic(o, name, order):
            return o.add("SpriteRenderer", sprite="Sprites/" + menu_sprite(name),
                         sortingLayer="Default", sortingOrder=order)

        root = Obj(self.tree, "Receptionist", pos=(0.16, -2.25, 0))
        body = root.child("Body", pos=(-1.46, 1.15, 0))
        pic(body, "receptionist_body", 4)
        closed = body.child("Mouth", pos=(0, -0.04, 0))
        pic(closed, "receptionist_mouth_1", 5)
        talk = body.child("TalkingMouth", pos=(0, -0.04, 0), active=False)
        mouth = pic(talk, "receptionist_mouth_2", 6)
        eyes = body.child("EyesAside", pos=(0, 0.24, 0), active=False)
        pic(eyes, "receptionist_eyes_aside", 6)
        receiver = root.child("ReceiverAtEar", pos=(-2.05, 1.2, 0), rot=(0, 0, 70), active=False)
        pic(receiver, "receptionist_receiver", 7)
        on_desk = root.child("PhoneOnDesk", pos=(-0.35, 0.05, 0))
        pic(on_desk, "receptionist_phone", 7)
        shoulder = root.child("Shoulder", pos=(-2.41, 1.373, 0))
        hand = root.child("Hand", pos=(-1.66, 0.56, 0), rot=(0, 0, 88.54))
        hand_pic = pic(hand, "receptionist_hand_1", 8)
        sheet = lambda k, n: ["Sprites/" + menu_sprite("receptionist_%s_%d" % (k, i + 1))  # noqa: E731
                              for i in range(n)]
        root.add("ReceptionistAnimationHandling",
                 TelephoneOnAnimDuringCall=receiver.id, TelephoneOnAnimEnd=on_desk.id,
                 Receptionist_Mouth=sheet("mouth", 6), ReceptionistMouth=mouth,
                 Receptionist_Hand=sheet("hand", 5), ReceptionistHand=hand_pic,
                 EyesMovement=eyes.id, Hand=hand.id, HandShoulder=shoulder.id,
                 CancelINvokeCall_DEfaultMouth=talk.id, EnviromentObject=lobby.id)
        return root

    def services(self):
        self.sounds = embed(self.tree, prefabs.sound_manager())
        self.SOUNDS_COMP = self.tree.new_id()
        self.sounds["components"][0]["id"] = self.SOUNDS_COMP
        self.event_system = self.obj("EventSystem", [comp("EventSystem")])
        self.fields["audiol_Manager"] = self.SOUNDS_COMP
        # The same goals as the gameplay scene's: progress made in the menu (unlocking a
        # department, a daily reward) goes to the same file.
        self.achievements = self.obj("Achievements", [comp("Achivement_Stats", Data=[
            {"Val_Complete": v, "Current": 0, "Claimed": False, "ready": False, "Coins": c,
             "Category": cat} for (v, c, cat) in ACHIEVEMENTS])])
        # The doctors' wardrobe (tools/kit/data/wardrobe.py), kept in its own file.
        self.wardrobe = self.obj("Wardrobe", [comp("DoctorCustomization_SaveData",
                                                   Inv_SS=wardrobe.inventory())])

    # -- screens --

    def main_menu(self):
        obj, label = self.obj, self.label
        # The name on the plaque's board (Sprites/Menu/title_plaque.svg, 1000 x 300).
        title = obj("Title", [rt((1000, 300), (0, 600)), image(menu_sprite("title_plaque"),
                                                              raycast=False)], [
            label("Name", "Surgery Ward", 84, (0, -5), (680, 150), color="#1c3b57", bold=True)])
        play = self.menu_button("PlayButton", "btn_play", [("Goto_ModeSelection", 0)], (0, -330),
                                (600, 225), children=[
            label("Caption", "Play", 72, (70, 4), (360, 120), bold=True)])
        tutorial = obj("Tutorials", [rt((200, 200), (230, -470)),
                                     image("UI/hint_hand.svg", raycast=False)], active=False)
        badge = obj("Badge", [rt((60, 60), (150, 50)), image(color="#e63946ff", raycast=False)], [
            label("Mark", "!", 44, (0, 2), (60, 60), bold=True)], active=False)
        def wide(name, icon, words, op, pos, children=()):
            """A wide button of the main menu: its picture on the left, its word beside it."""
            return self.obj(name, [rt((340, 124), pos), image("UI/btn_blank.svg"),
                                   button(self.UI, op)], [
                obj("Icon", [rt((100, 100), (-112, 6)), image(icon, raycast=False)]),
                label("Caption", words, 40, (52, 4), (220, 90), color="#1c3b57", bold=True)] +
                list(children))

        side, top, pitch = 330, 250, 160
        daily = wide("DailyReward", menu_sprite("nav_daily"), "Daily", "Goto_DailyReward",
                     (-side, top), children=[badge])
        gift = wide("FreeGift", menu_sprite("nav_gift"), "Free Gift", "Goto_FreeGift",
                    (-side, top - pitch))
        settings = wide("Settings", menu_sprite("nav_settings"), "Settings", "Goto_Settings",
                        (side, top))
        rate = wide("RateUs", "UI/icon_star_filled.svg", "Rate Us", "Goto_RateUs",
                    (side, top - pitch))
        exit_btn = wide("Exit", menu_sprite("btn_back"), "Exit", "Goto_Exit",
                        (side, top - 2 * pitch))
        play_time = reward_screens.play_time(self.tree, (-side, top - 2 * pitch))
        canvas = self.S.canvas("MainMenuCanvas", 1, [title, daily, gift, settings, rate,
                                                     exit_btn, play_time, play, tutorial])
        self.fields.update(menu_Canvas=rid(canvas), Tutorials=rid(tutorial),
                           dailyReward_alert=rid(badge))
        return canvas

    def top_bar(self):
        obj = self.obj

        def at(px, py):
            return (px - 540, 90 - py)

        # On the pill's dark strip, right of its coin.
        coins_txt = obj("Coins", [rt((280, 60), (36, 0)),
                                  comp("Text", text="0", fontSize=46, color="#ffffff",
                                       fontStyle=1, alignment=ui.CENTRE, wrap=False)])
        coin_pill = self.menu_button("CoinPill", "nav_slot", [("GetCoinsCanvas", 0),
                                                              ("TopButtonsAnimation", 0)],
                                     at(840, 92), (400, 96), children=[coins_txt])
        # The pill's own face is the bar's picture: the button only takes the press.
        coin_pill.components[1] = image(color="#00000000")
        avatar = self.menu_button("Profile", "nav_profile", [("Goto_PlayerProfile", 0),
                                                             ("TopButtonsAnimation", 1)],
                                  at(100, 92), (128, 128))
        back = self.menu_button("BackButton", "btn_back", [("BackBtnPressed", 0)], at(260, 92),
                                (140, 140), active=False)
        bar = obj("Bar", [rt((1080, 180), (0, 0), anchor=(0.5, 1), pivot=(0.5, 1)),
                          image(menu_sprite("top_bar"))], [avatar, back, coin_pill])
        canvas = self.S.canvas("TopBarCanvas", 20, [bar])
        self.fields.update(top_canvas=rid(canvas), backBtn_obj=rid(back),
                           totalCoins_text=None, TopButtonsAnimations=[rid(coin_pill),
                                                                       rid(avatar)])
        self.coins_txt = coins_txt
        return canvas

    def bottom_bar(self):
        obj = self.obj
        xs = [-432, -216, 0, 216, 432]

        def slot(name, x, icon, words, calls):
            return self.menu_button(name, "nav_slot", calls, (x, 0), (180, 180), children=[
                obj("Icon", [rt((92, 92), (0, 26)), image(menu_sprite(icon), raycast=False)]),
                self.caption(words, -44, size=26, width=170)])

        # Play on the main menu, Home while a side panel is open, each with its word.
        play = self.menu_button("Play", "btn_play_round", [("Goto_ModeSelection", 0)], (0, 0),
                                (180, 180), children=[
            obj("Icon", [rt((96, 96), (0, 26)), image(menu_sprite("btn_play_round"),
                                                        raycast=False)]),
            self.caption("Play", -44, size=26, width=170)])
        play.components[1] = image(color="#00000000")
        home = self.menu_button("Home", "nav_home", [("HomeButton", 0), ("updateSprites", 0)],
                                (0, 0), (180, 180), active=False, children=[
            obj("Icon", [rt((92, 92), (0, 26)), image(menu_sprite("nav_home"),
                                                        raycast=False)]),
            self.caption("Home", -44, size=26, width=170)])
        home.components[1] = image(color="#00000000")
        centre = self.obj("Centre", [rt((180, 180), (xs[2], 0)),
                                     image(menu_sprite("nav_slot_selected"), raycast=False)],
                          [play, home])
        shop = slot("Shop", xs[0], "nav_shop", "Shop", [("ShopCanvas", 0), ("updateSprites", 1)])
        doctors = slot("Doctors", xs[1], "nav_doctors", "Doctors",
                       [("DoctorCanvas", 0), ("updateSprites", 2)])
        coins = slot("GetCoins", xs[3], "nav_gift", "Coins",
                     [("GetCoinsCanvas", 0), ("updateSprites", 3)])
        awards = slot("Achievements", xs[4], "nav_achievements", "Awards",
                      [("Goto_Achievements", 0)])
        bar = obj("Bar", [rt((1080, 220), (0, BANNER_H), anchor=(0.5, 0), pivot=(0.5, 0)),
                          image(menu_sprite("bottom_bar"))], [shop, doctors, centre, coins,
                                                              awards])
        canvas = self.S.canvas("BottomBarCanvas", 20, [bar])
        self.fields.update(
            BottomButtons=rid(canvas), Play=rid(play), Home=rid(home),
            setImages=["Sprites/" + menu_sprite("nav_slot"),
                       "Sprites/" + menu_sprite("nav_slot_selected")])
        self.slot_images = [centre, shop, doctors, coins]
        return canvas

    def popup(self):
        obj, label = self.obj, self.label

        def at(px, py):
            return (px - 450, 350 - py)

        top = label("Top", "", 56, at(450, 125), (760, 110), color="#ffffff", bold=True)
        picture = obj("Picture", [rt((230, 230), at(230, 430)),
                                  image(menu_sprite("popup_success"), raycast=False,
                                        preserveAspect=True)])
        middle = label("Middle", "", 44, (at(620, 0)[0], -20), (440, 130), color="#1c3b57",
                       bold=True)
        bottom = label("Bottom", "", 34, (at(620, 0)[0], -170), (440, 150), color="#4a6a85")
        okay = obj("OkayButton", [rt((400, 150), (0, -470)), image("UI/btn_okay.svg"),
                                  button(self.UI, "CloseNotificationPanal")], [
            label("Caption", "Okay", 48, (40, 4), (260, 90), bold=True)])
        box = obj("Popup", [rt((900, 700), (0, 60)), image(menu_sprite("popup"))],
                  [top, picture, middle, bottom, okay])
        canvas = self.S.canvas("NotificationCanvas", 40, [self.S.backdrop("cc"), box],
                               active=False)
        self.fields.update(
            notification_Canvas=rid(canvas), notification_popup=rid(box),
            notificationTop=None, notificationMiddle=None, notificationBottom=None,
            Notification_Image=None,
            Placement_Notification_Image=["Sprites/" + menu_sprite(p) for p in POPUP_PICTURES])
        self.popup_parts = (top, middle, bottom, picture)
        return canvas

    # -- the whole scene --

    def build(self):
        self.world()
        self.services()
        main = self.main_menu()
        top = self.top_bar()
        bottom = self.bottom_bar()
        popup = self.popup()
        story = menu_story.story_panel(self.S)

        top_t, middle_t, bottom_t, picture = self.popup_parts
        self.fields.update(
            # References to a component name the object that carries it.
            MainCam=rid(self.camera), clickParticle=rid(self.click),
            totalCoins_text=rid(self.coins_txt),
            notificationTop=rid(top_t), notificationMiddle=rid(middle_t),
            notificationBottom=rid(bottom_t), Notification_Image=rid(picture),
            Allbuttons=[rid(s) for s in self.slot_images], startPos=[-1080, 0], endPos=[1080, 0],
            temp=[self.fields["menu_Canvas"]], **LINKS)

        menu_ui = Obj(self.tree, "MenuUI", id=self.UI)
        menu_ui.components = [comp("MenuUI_Manager", **self.fields)]
        menu_ui.children = [main, top, bottom, popup]
        objects = [self.camera, self.environment, self.click, self.sounds, self.event_system,
                   self.achievements, self.wardrobe, menu_ui, story]
        return {"objects": [o if isinstance(o, dict) else o.to_json() for o in objects]}


def build():
    return MenuScene().build()


def generate(out):
    out.json(PATH, build(), WRITER)
