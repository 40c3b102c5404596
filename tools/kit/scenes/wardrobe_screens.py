"""The doctor screen and the player profile, made by the menu from resources on first
opening: assets/UI/Canvas_DoctorCustomization.json (`DoctorSelection`) and
assets/UI/Canvas_PlayerProfile.json (`PlayerProfile`). Both keep the menu's screen shape
(a canvas whose first child "Content" slides) and its back button through `MenuScreenRelay`.

The doctor screen lists the six doctors; pressing an open one opens the dressing panel (the
figure with its four worn layers stacked in one rect, the four category tabs and the four
item slots), a locked one the unlock panel with the doctor's card and both prices.

UI is laid out on the 1080 x 1920 reference canvas; positions are from the anchor, y up."""

import os
import sys

from .. import ui
from ..tree import Obj, Tree, comp
from ..ui import button, image, rt, stretch

sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..")))
from kit.data import game_data, wardrobe  # noqa: E402

WRITER = "tools/kit/scenes/wardrobe_screens.py"
SCREEN_ORDER = 10
DARK = "#1c3b57"
TITLE_Y = 475


def rid(o):
    return o.id


def sp(path):
    """A sprite path as fields hold it."""
    return "Sprites/" + path


class Screen:
    def __init__(self):
        self.tree = Tree()
        self.S = ui.Screens(self.tree)
        self.root_id = self.tree.new_id()
        self.relay = self.tree.new_id()
        self.ctl = self.tree.new_id()
        self.fields = {}

    def obj(self, *a, **kw):
        return self.S.obj(*a, **kw)

    def label(self, name, s, size, pos, box, color=DARK, bold=True, align=ui.CENTRE, active=True):
        return self.S.label(name, s, size, pos, box, color=color, bold=bold, align=align,
                            active=active)

    def picture(self, name, sprite, pos, size, active=True, aspect=True):
        extra = {"preserveAspect": True} if aspect else {}
        return self.obj(name, [rt(size, pos), image(sprite, raycast=False, **extra)], active=active)

    def button(self, name, sprite, op, pos, size, children=(), arg=0, target=None):
        return self.obj(name, [rt(size, pos), image(sprite), button(target or self.ctl, op, arg)],
                        children)

    def frame(self, title, children):
        back = self.button("BackButton", "Menu/btn_back.svg", "BackBtnPressed", (-330, TITLE_Y),
                           (120, 120), target=self.relay)
        return self.obj("Frame", [rt((900, 1200), (0, 100)), image("Menu/panel_screen.svg")], [
            self.label("Title", title, 60, (20, TITLE_Y + 4), (500, 100), color="#ffffff")] +
            list(children) + [back])

    def root(self, name, component, children):
        root = Obj(self.tree, name, id=self.root_id)
        root.components = [comp("Canvas", sortingOrder=SCREEN_ORDER), comp("CanvasScaler"),
                           {"type": "MenuScreenRelay", "id": self.relay,
                            "fields": {"showTopBar": False}},
                           {"type": component, "id": self.ctl, "fields": self.fields}]
        root.children = [self.obj("Content", [stretch()], [self.S.backdrop()] + children)]
        return root.to_json()


# --- the doctor screen ------------------------------------------------------------------------
LIST_X = [-280, 0, 280]
LIST_Y = [170, -250]


def doctor_screen():
    s = Screen()
    obj, label = s.obj, s.label
    # The list: three by two doctor buttons, each with its portrait, name, state icon and
    # label, and a lock over it while its department is locked.
    buttons, faces, icons, texts, locks = [], [], [], [], []
    for d, (key, who, specialty, *_rest) in enumerate(wardrobe.DOCTORS):
        # Under the button: its state, the hanger and "Upgrade" or the lock and the price.
        face_icon = s.picture("StateIcon", "Wardrobe/icon_hanger.svg", (-70, -184), (48, 48))
        words = label("State", "Upgrade", 30, (24, -184), (160, 44), align=ui.CENTRE)
        lock = s.picture("Lock", "Wardrobe/icon_lock.svg", (100, 140), (80, 80), active=False)
        b = s.button("Doctor%d" % (d + 1), "Wardrobe/list_face.svg", "IsDoctorsUseable",
                     (LIST_X[d % 3], LIST_Y[d // 3]), (250, 316), arg=d, children=[
                         s.picture("Portrait", wardrobe.portrait(d)[len("Sprites/"):], (0, 30),
                                   (200, 230)),
                         label("Name", who.rsplit(" ", 1)[0], 30,
                               (0, -98), (230, 40), color=DARK),
                         face_icon, words, lock])
        buttons.append(b)
        faces.append(rid(b))
        icons.append(rid(face_icon))
        texts.append(rid(words))
        locks.append(rid(lock))
    free_words = label("Caption", "+100", 40, (50, 4), (180, 70), color="#ffffff")
    free = s.button("FreeCoins", "Menu/btn_free_coins.svg", "DoctorCustomizationWatchAd",
                    (0, -520), (300, 112), [free_words])
    hint = label("Line", "Pick a doctor to dress them up.", 38, (0, 380), (760, 70), bold=False)

    panel, panel_fields = dressing_panel(s)
    unlock, unlock_fields = unlock_panel(s)
    s.fields.update(panel_fields)
    s.fields.update(unlock_fields)
    s.fields.update(
        DoctorMainPanelButtons=faces, doctorlockbuttonsImages=icons, doctorbuttontext=texts,
        LockImagesDoctor=locks,
        LockAndUnlockDoctorBg=[sp("Wardrobe/list_face.svg"), sp("Wardrobe/list_face_locked.svg")],
        lockunlockimage=[sp("Wardrobe/icon_hanger.svg"), sp("Wardrobe/icon_lock.svg")],
        Character=[{
            "Name": who,
            "Ch_LeftIcons": [wardrobe.layer(d, cat, 0) for cat in wardrobe.CATEGORIES],
            "Ch_Left_Text": list(wardrobe.CATEGORIES),
            "Ch_Hairs": [wardrobe.layer(d, "Hair", k) for k in range(4)],
            "Ch_Glasses": [wardrobe.layer(d, "Glasses", k) for k in range(4)],
            "Ch_StethoScope": [wardrobe.layer(d, "Stethoscope", k) for k in range(4)],
            "Ch_LabCoat": [wardrobe.layer(d, "Lab Coat", k) for k in range(4)],
        } for d, (_, who, *_r) in enumerate(wardrobe.DOCTORS)],
        doctorlockedinfo=[{"DoctorImage": wardrobe.portrait(d),
                           "DoctorBadge": sp("Menu/badge_%s.svg" % key), "DoctorName": who,
                           "DoctorDepImage": sp("Menu/dept_%s.svg" % key),
                           "DoctorSpecialization": specialty}
                          for d, (key, who, specialty, *_r) in enumerate(wardrobe.DOCTORS)],
        DoctorLockedBottomInfo=["Unlock %s to dress and play with this doctor." % who
                                for _, who, *_r in wardrobe.DOCTORS],
        LockedDepartmentList=["%s Department" % n for n in
                              ("Foot", "Dermatology", "Brain", "Knee", "Cancer", "Emergency")])
    frame = s.frame("Doctors", [hint] + buttons + [free])
    return s.root("Canvas_DoctorCustomization", "DoctorSelection", [frame, panel, unlock])


def dressing_panel(s):
    obj, label = s.obj, s.label
    # The six figures, one shown: the base and the four worn layers in one rect, so any
    # combination of items dresses it.
    figures, clothes = [], []
    fw, fh = wardrobe.FIGURE
    k = 400 / fw

    def region(cat):
        x, y, w, h = wardrobe.REGION[cat]
        return (round((x + w / 2 - fw / 2) * k), round((fh / 2 - y - h / 2) * k)), \
            (round(w * k), round(h * k))

    for d in range(len(wardrobe.DOCTORS)):
        layers = {}
        kids = [s.picture("Base", wardrobe.base(d)[len("Sprites/"):], (0, 0), (400, 600))]
        for field, cat in (("Dress", "Lab Coat"), ("StethoSCope", "Stethoscope"),
                           ("Hair", "Hair"), ("Glasses", "Glasses")):
            pos, size = region(cat)
            o = s.picture(field, wardrobe.layer(d, cat, 0)[len("Sprites/"):], pos, size,
                          aspect=False)
            layers[field] = rid(o)
            kids.append(o)
        fig = obj("Figure%d" % (d + 1), [rt((400, 600), (-235, 90))], kids, active=d == 0)
        figures.append(fig)
        clothes.append(layers)
    # The tabs, down the right of the figure, each with its icon, word and arrow.
    tabs, tab_icons, tab_words, arrows = [], [], [], []
    for c, (cat, op) in enumerate(zip(wardrobe.CATEGORIES, ("SelectHair", "SelectGlasses",
                                                             "SelectStethoScope", "SelectLabCoat"))):
        ic = s.picture("Icon", None, (0, 4), (110, 110))
        wd = label("Word", cat, 28, (0, -108), (230, 40))
        ar = s.picture("Arrow", "Wardrobe/arrow.svg", (0, -150), (60, 38), active=c == 0)
        t = s.button("Tab%d" % (c + 1), "Wardrobe/tab.svg", op, (-360 + c * 240, -290),
                     (150, 150), [ic, wd, ar])
        tabs.append(t)
        tab_icons.append(rid(ic))
        tab_words.append(rid(wd))
        arrows.append(rid(ar))
    # The four item slots, two by two beside the figure.
    slots, pics, prices, ticks, marks, tags, btns = [], [], [], [], [], [], []
    for k in range(4):
        pic = s.picture("Item", None, (0, 14), (170, 150))
        price = label("Price", "", 26, (0, 0), (200, 60), color="#ffffff")
        tag = obj("PriceTag", [rt((210, 66), (0, -90)), image(color="#1c3b57dd", raycast=False)],
                  [price])
        mark = s.picture("LockMark", "Wardrobe/icon_lock.svg", (80, 80), (64, 64))
        tk = s.picture("Tick", "Wardrobe/tick.svg", (-80, 80), (70, 70), active=False)
        b = s.button("Item%d" % (k + 1), "Wardrobe/slot.svg", "ChooseItem",
                     (90 + (k % 2) * 225, 230 - (k // 2) * 260), (215, 215), arg=k,
                     children=[pic, tag, mark, tk])
        slots.append(b)
        pics.append(rid(pic))
        prices.append(rid(price))
        ticks.append(rid(tk))
        marks.append(rid(mark))
        tags.append(rid(tag))
        btns.append(rid(b))
    close = s.button("Close", "Menu/btn_close.svg", "CloseDoctorPanels", (380, 500), (120, 120))
    panel_frame = obj("Frame", [rt((1000, 1300), (0, 60)), image("Menu/panel_screen.svg")],
                      [label("Title", "Dress Up", 60, (20, 530), (500, 100), color="#ffffff")] +
                      figures + tabs + slots + [close])
    root = obj("DressingPanel", [stretch()], [s.S.backdrop("cc"), panel_frame], active=False)
    return root, dict(
        DoctorCustomizationPanel=rid(root), Characters=[rid(f) for f in figures],
        characterdata=clothes, LeftIconsImage_Icons=tab_icons, LeftIconsText=tab_words,
        ArrowImages=arrows, RightItems_Images=pics, Characteritems_Price=prices,
        TickImages=ticks, SubCategory_Cash_VideoImages=marks, SubCategory_Cash_text=tags,
        ChooseItem_Btn=btns)


def unlock_panel(s):
    obj, label = s.obj, s.label
    card_img = s.picture("Doctor", wardrobe.portrait(0)[len("Sprites/"):], (-290, 170), (150, 220))
    badge = s.picture("Badge", "Menu/badge_foot.svg", (-225, 90), (64, 64))
    name = label("Name", "", 42, (40, 220), (460, 64), align=ui.LEFT)
    specialty = label("Specialty", "", 32, (40, 160), (460, 56), color="#4a6a85", bold=False,
                 align=ui.LEFT)
    dep = s.picture("DepartmentIcon", "Menu/dept_foot.svg", (320, 190), (90, 90))
    dept = label("Department", "", 42, (0, 40), (760, 66))
    words = label("Words", "", 30, (0, -40), (720, 90), color="#4a6a85", bold=False)
    price = label("Price", "0", 44, (50, 4), (320, 100), color="#ffffff")
    coins = s.button("UnlockWithCoins", "Menu/btn_unlock_coins.svg", "DoctorUnlockWithCash",
                     (0, -190), (480, 170), [price])
    watched = label("Watched", "0", 48, (0, 4), (100, 100), color="#ffffff", align=ui.RIGHT)
    needed = label("Needed", "0", 48, (120, 4), (100, 100), color="#ffffff", align=ui.LEFT)
    video = s.button("UnlockWithVideo", "Menu/btn_unlock_video.svg", "DoctorUnlockWithVideo",
                     (0, -380), (480, 170), [watched, label("Slash", "/", 48, (60, 4), (40, 100),
                                                            color="#ffffff"), needed])
    close = s.button("Close", "Menu/btn_close.svg", "CloseDoctorPanels", (380, 500), (130, 130))
    panel = obj("Panel", [rt((900, 1200), (0, 0)), image("Menu/panel_unlock.svg")], [
        label("Title", "Locked", 56, (0, 372), (620, 80), color="#ffffff"),
        card_img, badge, name, specialty, dep, dept, words, coins, video, close])
    root = obj("UnlockPanel", [stretch()], [s.S.backdrop("cc"), panel], active=False)
    return root, dict(unlockPanel=rid(root), doctorlockedimg=rid(card_img),
                      doctorlockedimgbadge=rid(badge), doctorlockedname=rid(name),
                      doctorlockedspecialization=rid(specialty), doctorlockeddepimg=rid(dep),
                      LockedDepartmentName=rid(dept), LockedDoctorBottomText=rid(words),
                      coinsToUnlock_txt=rid(price), videosToUnlock_txt=rid(watched),
                      TotalVideoUnlock=rid(needed))




# --- the player profile -------------------------------------------------------------------------
AVATAR_WORDS = ["The friendly foot doctor.", "A careful skin specialist.", "A calm brain surgeon.",
                "A cheerful knee surgeon.", "A brave oncologist.", "The fastest emergency doctor.",
                "A bright young resident.", "The wise head nurse."]
BADGE_KEYS = [key for key, *_ in wardrobe.DOCTORS]
FRAME_COUNT = 5
PAGE = 637


def profile_screen():
    s = Screen()
    obj, label = s.obj, s.label
    # The picture: the frame ring over the avatar, which opens the avatar list.
    avatar_img = s.picture("Avatar", "Wardrobe/avatar_0.svg", (0, 0), (200, 200))
    frame_img = s.picture("Frame", "Wardrobe/frame_none.svg", (0, 0), (250, 250))
    picture = s.button("Picture", "Wardrobe/frame_none.svg", "OpenAvatarPanel", (-250, 290),
                       (250, 250), [avatar_img, frame_img])
    # Sixteen characters, the longest name, fit on one line.
    name = label("Name", "Dr.Player", 38, (120, 350), (440, 80), align=ui.LEFT)
    typed = label("Text", "", 36, (0, 0), (300, 70), bold=False, align=ui.LEFT)
    hint = label("Placeholder", "Type a new name", 30, (0, 0), (300, 70), color="#7a8ea0",
                 bold=False, align=ui.LEFT)
    field = obj("NameInput", [rt((330, 86), (80, 250)), image(color="#ffffffff"),
                              {"type": "InputField", "fields": {
                                  "textComponent": typed.id, "placeholder": hint.id,
                                  "characterLimit": 16}}], [hint, typed])
    save = s.button("SaveName", "UI/btn_okay.svg", "SavePlayerName", (330, 250), (110, 110))

    def stat(name_, icon, pos, kids):
        return obj(name_, [rt((250, 110), pos), image(color="#1c3b57ff", raycast=False)],
                   [s.picture("Icon", icon, (-90, 0), (80, 80))] + kids)

    earned = label("Value", "0", 40, (30, 0), (160, 70), color="#ffffff")
    got = label("Value", "0", 34, (-12, 0), (70, 70), color="#ffffff", align=ui.RIGHT)
    there = label("Total", "0", 34, (86, 0), (80, 70), color="#ffffff", align=ui.LEFT)
    played = label("Value", "0 : 0", 36, (30, 0), (170, 70), color="#ffffff")
    stats = [stat("Earned", "UI/icon_coin.svg", (-280, 90), [earned]),
             stat("Stars", "UI/icon_star_filled.svg", (0, 90), [
                 got, label("Slash", "/", 34, (35, 0), (24, 70), color="#ffffff"), there]),
             stat("Played", "UI/icon_clock.svg", (280, 90), [played])]

    # The pager: badges on the first page, frames and their progress on the second.
    badges, covers = [], []
    for j, key in enumerate(BADGE_KEYS):
        cover = s.picture("Cover", "Wardrobe/badge_cover.svg", (0, 0), (96, 96))
        badges.append(obj("Badge%d" % (j + 1), [rt((96, 96), (-250 + j * 100, 0)),
                                                 image("Menu/badge_%s.svg" % key, raycast=False)],
                          [cover]))
        covers.append(rid(cover))
    page1 = obj("BadgesPage", [rt((PAGE, 300), (0, 0))], [
        label("Heading", "Badges", 40, (0, 110), (500, 60))] + badges)
    frames, sliders = [], []
    for k in range(FRAME_COUNT):
        fill = obj("Fill", [rt((0, 0), anchor=(0, 0), anchor_max=(0, 1)),
                            image("UI/progress_fill.svg", raycast=False)])
        bar = obj("Progress", [rt((100, 24), (0, -80)), image("UI/progress_bg.svg", raycast=False),
                               {"type": "Slider", "fields": {"fillRect": fill.id, "minValue": 0,
                                                             "maxValue": 10, "interactable": False}}],
                  [fill])
        b = s.button("Frame%d" % (k + 1), "Wardrobe/frame_%d.svg" % k, "SelectFrame",
                     (-240 + k * 120, 20), (104, 104), arg=k, children=[bar])
        frames.append(b)
        sliders.append(rid(bar))
    page2 = obj("FramesPage", [rt((PAGE, 300), (PAGE, 0))], [
        label("Heading", "Frames: one for every 10 levels", 36, (0, 110), (600, 60))] + frames)
    pages = obj("Pages", [rt((PAGE, 300), (0, 0))], [page1, page2])
    viewport = obj("Viewport", [rt((PAGE, 300), (0, -190)), image(color="#ffffff00"),
                                comp("Mask", showMaskGraphic=False)], [pages])
    prev_btn = s.button("PagerBack", "Menu/arrow_prev.svg", "back", (-390, -190), (100, 100))
    next_btn = s.button("PagerNext", "Menu/arrow_next.svg", "Next", (390, -190), (100, 100))
    main = obj("Main", [rt((900, 1200), (0, 0))],
               [picture, name, field, save] + stats + [viewport, prev_btn, next_btn])

    # The avatar list: four by two, each with its lock and tick.
    avatars, pics, locks, ticks = [], [], [], []
    for i in range(len(game_data.AVATAR_PRICES)):
        pic = s.picture("Picture", "Wardrobe/avatar_%d.svg" % i, (0, 0), (170, 170))
        lock = s.picture("Lock", "Wardrobe/icon_lock.svg", (60, -60), (64, 64))
        tick = s.picture("Tick", "Wardrobe/tick.svg", (-60, 60), (60, 60), active=i == 0)
        avatars.append(s.button("Avatar%d" % (i + 1), "Wardrobe/slot.svg", "AvatarButtonPressed",
                                (-300 + (i % 4) * 200, 200 - (i // 4) * 220), (190, 190), arg=i,
                                children=[pic, lock, tick]))
        pics.append(rid(pic))
        locks.append(rid(lock))
        ticks.append(rid(tick))
    content_avatars = obj("ContentAvatars", [rt((900, 600), (0, 0))], avatars)
    avatar_panel = obj("AvatarPanel", [rt((900, 1200), (0, 0))], [
        label("Heading", "Choose your picture", 44, (0, 380), (700, 70)), content_avatars,
        s.button("Done", "UI/btn_okay.svg", "CloseAvatarPanel", (0, -380), (140, 140))],
        active=False)

    # The buy panel and the profile's own popup.
    top = s.picture("Avatar", "Wardrobe/avatar_1.svg", (0, 180), (240, 240))
    words = label("Words", "", 36, (0, 10), (640, 90), bold=False)
    amount = label("Amount", "0", 44, (50, 4), (300, 100), color="#ffffff")
    by_video = s.button("ByVideo", "Menu/btn_unlock_video.svg", "onVideoBtnClick", (0, -150),
                        (420, 160), [label("Caption", "Watch", 40, (50, 4), (260, 100),
                                           color="#ffffff")])
    by_coins = s.button("ByCoins", "Menu/btn_unlock_coins.svg", "BuyItem", (0, -150), (420, 160),
                        [amount])
    buy_close = s.button("Close", "Menu/btn_close.svg", "CloseBuyPanel", (330, 330), (110, 110))
    buy = obj("BuyPanel", [stretch()], [s.S.backdrop("cc"), obj("Panel", [
        rt((760, 800), (0, 0)), image("Menu/popup.svg")], [top, words, by_video, by_coins,
                                                           buy_close])], active=False)
    note_img = s.picture("Picture", None, (0, 90), (200, 200))
    note_txt = label("Words", "", 38, (0, -70), (560, 120))
    note = obj("ProfilePopup", [rt((700, 560), (0, 0)), image("Menu/popup.svg")], [
        note_img, note_txt,
        s.button("Okay", "UI/btn_okay.svg", "ClosePopup", (0, -210), (120, 120))], active=False)

    s.fields.update(
        playername_txt=rid(name), Total_Stars=rid(there), Acheive_Stars=rid(got),
        TotalEarning=rid(earned), TotalTimeinGame=rid(played), playerNameInput=rid(field),
        ContentObject=rid(pages), NextButton=rid(next_btn), BackButton=rid(prev_btn),
        PlayerProfileMain=rid(main), PlayerProfileAvatarPanel=rid(avatar_panel),
        ProfileImageAvatar=rid(avatar_img), PlayerProfileFrame=rid(frame_img),
        AvatarsImages=pics, LockIMages=locks, TickImages=ticks, BuyPanel=rid(buy),
        AvatarTopImage=rid(top), AvatarDescriptionBuy=rid(words),
        AvatarAmountRequired=rid(amount), AvatarDescriptions=AVATAR_WORDS,
        BuyButtons=[rid(by_video), rid(by_coins)], FramesSlider=sliders,
        FramesButtons=[rid(f) for f in frames], Badges=covers,
        ContentAvatars=rid(content_avatars), notification_popup=rid(note),
        notificationTxt=rid(note_txt), Notification_Image=rid(note_img))
    frame = s.frame("Profile", [main, avatar_panel])
    return s.root("Canvas_PlayerProfile", "PlayerProfile", [frame, buy, note])


def generate(out):
    out.json("UI/Canvas_DoctorCustomization.json", doctor_screen(), WRITER, indent=1)
    out.json("UI/Canvas_PlayerProfile.json", profile_screen(), WRITER, indent=1)
