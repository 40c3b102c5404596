"""The department and level screens, made by the menu from resources on first opening:
assets/UI/Canvas_ModeSelection.json (`ModeSelection_Manager`) and
assets/UI/Canvas_LevelSelction.json (`LevelSelection_Manager`; the resource's name is
spelled as the menu loads it).

The department screen stands over the department's room: its card at the top, the browse
arrows and the coins beside the room's door, the doctor card and the play button under it,
clear of the bottom banner's strip. The level screen is a board over the whole room with the
three-by-three grid, the star total and the drop-down star guide.

UI is laid out on the 1080 x 1920 reference canvas; positions are from the anchor, y up."""

from .. import ui
from ..tree import Obj, Tree, comp
from ..ui import button, image, rt, stretch

WRITER = "tools/kit/scenes/select_screens.py"
# As the menu's other screens: above the main menu, under the top bar and the popup.
SCREEN_ORDER = 10
DARK = "#1c3b57"
# Department file keys in department order (as the menu pictures are named).
KEYS = ["foot", "dermotology", "brain", "knee", "cancer", "emergency"]
# (doctor picture, name, specialty, the unlock panel's department line and its words)
DOCTORS = [
    (0, "Dr. Sam Walker", "Foot surgeon", "Foot Department",
     "Dr. Sam heals splinters, cuts and sore toes."),
    (1, "Dr. Mia Lopez", "Skin specialist", "Dermatology Department",
     "Dr. Mia treats rashes, spots and burns. Unlock her ward to meet new patients!"),
    (2, "Dr. Kofi Mensah", "Brain surgeon", "Brain Department",
     "Dr. Kofi operates on heads and brains. Unlock his ward for tricky surgeries!"),
    (0, "Dr. Leo Brooks", "Knee surgeon", "Knee Department",
     "Dr. Leo fixes knees after falls and games. Unlock his ward to help them walk!"),
    (1, "Dr. Ana Silva", "Oncologist", "Cancer Department",
     "Dr. Ana cares for the bravest patients. Unlock her ward to treat them!"),
    (2, "Dr. Omar Reed", "Emergency doctor", "Emergency Department",
     "Dr. Omar is ready for every emergency. Unlock his ward for the fastest cases!"),
]
# The level screen's star guide: stars and what earns them (the level's time left).
# The department strip: chip size and spacing, and the names the centre chip unfolds.
CHIP = 120
CHIP_PITCH = 220
NAMES = ["FOOT", "DERMOTOLOGY", "BRAIN", "KNEE", "CANCER", "Emergency"]
# Easing numbers as the engine stores them.
EASE_IN_OUT_QUAD = 3
EASE_OUT_BACK = 14
STAR_RULES = [(3, "25 s or more left"), (2, "10 s or more left"), (1, "Finished in time")]


def menu(name):
    return "Menu/%s.svg" % name


def rid(o):
    return o.id


class Screen:
    def __init__(self):
        self.tree = Tree()
        self.S = ui.Screens(self.tree)
        # The root and its controller come first: buttons point at the controller.
        self.root_id = self.tree.new_id()
        self.ctl = self.tree.new_id()
        self.fields = {}

    def obj(self, *a, **kw):
        return self.S.obj(*a, **kw)

    def label(self, name, s, size, pos, box, color=DARK, bold=True, align=ui.CENTRE,
              active=True):
        return self.S.label(name, s, size, pos, box, color=color, bold=bold, align=align,
                            active=active)

    def picture(self, name, sprite, pos, size, active=True, aspect=False):
        extra = {"preserveAspect": True} if aspect else {}
        return self.obj(name, [rt(size, pos), image(sprite, raycast=False, **extra)],
                        active=active)

    def button(self, name, sprite, op, pos, size, children=(), arg=0):
        return self.obj(name, [rt(size, pos), image(sprite), button(self.ctl, op, arg)],
                        children)

    def wide(self, name, sprite, op, pos, words, size=(480, 180), extra=()):
        """A wide button, its words beside the icon on its left."""
        k = size[1] / 180
        return self.button(name, sprite, op, pos, size, [
            self.label("Caption", words, round(44 * k), (round(66 * k), 4),
                       (round(300 * k), round(100 * k)), color="#ffffff")] + list(extra))

    def bar(self, name, pos, size):
        """A bar whose fill scales on x from its left end (the fill starts empty)."""
        fill = self.obj("Fill", [rt(size, (-size[0] / 2, 0), pivot=(0, 0.5)),
                                 image("UI/progress_fill.svg", raycast=False)],
                        scale=(0, 1, 1))
        back = self.obj(name, [rt(size, pos), image("UI/progress_bg.svg", raycast=False)], [fill])
        return back, fill

    def root(self, name, component, children):
        root = Obj(self.tree, name, id=self.root_id)
        root.components = [comp("Canvas", sortingOrder=SCREEN_ORDER), comp("CanvasScaler"),
                           {"type": component, "id": self.ctl, "fields": self.fields}]
        root.children = children
        return root.to_json()


# --- the department screen ------------------------------------------------------------
def mode_selection():
    s = Screen()
    obj, label = s.obj, s.label

    # The card (1000 x 400 picture): a point of it, from its top left, on the canvas.
    def on_card(px, py):
        return (px - 500, 200 - py)

    icon = s.picture("DepartmentIcon", None, on_card(170, 210), (220, 220), aspect=True)
    number = obj("Number", [rt((96, 64), on_card(262, 312)), image(color="#3b2f4aff")], [
        label("Text", "00", 40, (0, 2), (96, 60), color="#ffffff")])
    name = label("Name", "", 38, on_card(635, 93), (650, 100), color="#ffffff")

    def chip(chip_name, sprite, px, value, total):
        return obj(chip_name, [rt((280, 96), on_card(px, 288)), image(menu(sprite))], [
            value, label("Slash", "/", 40, (45, 0), (30, 70), color="#ffffff"), total])

    done = label("Value", "0", 40, (0, 0), (80, 70), color="#ffffff", align=ui.RIGHT)
    levels = label("Total", "0", 40, (95, 0), (80, 70), color="#ffffff", align=ui.LEFT)
    stars = label("Value", "0", 40, (0, 0), (80, 70), color="#ffffff", align=ui.RIGHT)
    stars_total = label("Total", "0", 40, (95, 0), (80, 70), color="#ffffff", align=ui.LEFT)
    card = obj("Card", [rt((1000, 400), (0, 570)), image(menu("card_department"))], [
        icon, number, name, chip("Levels", "chip_levels", 490, done, levels),
        chip("Stars", "chip_stars", 800, stars, stars_total)])

    # The level bar under the card, on a strip of its own, with the count of open levels.
    strip_back = obj("LevelStrip", [rt((940, 90), (0, 318)),
                                    image(color="#ffffffd8", raycast=False)])
    bar, fill = s.bar("LevelBar", (110, 318), (640, 56))
    open_count = label("OpenLevels", "0", 44, (-390, 318), (70, 70), align=ui.RIGHT)
    open_words = label("OpenWords", "open", 34, (-295, 318), (110, 60), bold=False,
                       align=ui.LEFT)

    # Beside the door: the coins and free coins above, the browse arrows at the middle.
    coins = label("Value", "00", 40, (35, 0), (170, 70), color="#ffffff")
    coin_chip = obj("Coins", [rt((280, 96), (-390, 130)), image(menu("chip_coins"))], [coins])
    free = s.wide("FreeCoins", menu("btn_free_coins"), "WatchAdForReward", (390, 130), "+100",
                  size=(280, 105))
    prev_btn = s.button("PrevDepartment", menu("arrow_prev"), "PrevDepartment", (-430, -150),
                        (160, 160))
    next_btn = s.button("NextDepartment", menu("arrow_next"), "NextDepartment", (430, -150),
                        (160, 160))

    # Under the door: the doctor card (900 x 280 picture at two thirds) and play.
    k = 600 / 900

    def on_doctor(px, py):
        return (round((px - 450) * k), round((140 - py) * k))

    doc_img = s.picture("Doctor", "Menu/doctor_%d.svg" % DOCTORS[0][0], on_doctor(140, 150),
                        (150, 150), aspect=True)
    doc_badge = s.picture("Badge", menu("badge_" + KEYS[0]), on_doctor(236, 224), (70, 70))
    doc_name = label("Name", DOCTORS[0][1], 34, (30, 28), (300, 56), align=ui.LEFT)
    doc_specialty = label("Specialty", DOCTORS[0][2], 28, (30, -26), (300, 50), color="#4a6a85",
                     bold=False, align=ui.LEFT)
    doc_dep = s.picture("DepartmentIcon", menu("dept_" + KEYS[0]), (240, 0), (86, 86))
    doctor = obj("DoctorCard", [rt((600, 187), (-215, -650)), image(menu("card_doctor"))],
                 [doc_img, doc_badge, doc_name, doc_specialty, doc_dep])
    play_words = label("Caption", "Play", 40, (40, 4), (260, 90), color="#ffffff")
    play = s.button("PlayButton", menu("btn_play"), "OpenLevelSelection", (300, -650),
                    (400, 150), [play_words])
    # The first-time pointer taps at the play button, to and fro between its two marks.
    pointer = s.picture("TutorialPointer", "UI/hint_hand.svg", (0, 0), (150, 150),
                        active=False)
    pointer.pos = (440, -700, 0)
    pointer_from = obj("PointerFrom", [], pos=(440, -700))
    pointer_to = obj("PointerTo", [], pos=(405, -660))
    pointer.components.append(comp(
        "Test_Lerping", StartPoint=rid(pointer_from), EndPoint=rid(pointer_to),
        targetObj=rid(pointer), LerpSpeed=1.6,
        Curve={"keys": [{"time": 0, "value": 0, "ease": EASE_IN_OUT_QUAD},
                        {"time": 1, "value": 1}]}))

    strip = department_strip(s)

    unlock, unlock_fields = unlock_panel(s, [prev_btn, next_btn, strip])
    s.fields.update(unlock_fields)
    s.fields.update(
        doctorlockedinfo=[{"DoctorImage": "Sprites/Menu/doctor_%d.svg" % pic,
                           "DoctorBadge": "Sprites/" + menu("badge_" + key),
                           "DoctorName": who, "DoctorDepImage": "Sprites/" + menu("dept_" + key),
                           "DoctorSpecialization": specialty}
                          for key, (pic, who, specialty, _, _) in zip(KEYS, DOCTORS)],
        doctorlockedimg=rid(doc_img), doctorlockedimgbadge=rid(doc_badge),
        doctorlockedname=rid(doc_name), doctorlockeddepimg=rid(doc_dep),
        doctorlockedspecialization=rid(doc_specialty),
        TopDepImagesList=["Sprites/" + menu("dept_" + key) for key in KEYS],
        DoctorLockedBottomInfo=[d[4] for d in DOCTORS],
        LockedDepartmentList=[d[3] for d in DOCTORS],
        Next_BtnSprites=["Sprites/" + menu("btn_play"), "Sprites/" + menu("btn_play_locked")],
        btn_State=["Play", "Unlock"],
        Top_DepartmentName=rid(name), TopDepartmentImg=rid(icon),
        TotalLevels_Top=rid(levels), CompleteLevels_Top=rid(done),
        TotalLevelsCompleted_Top=rid(number.children[0]), StartCount=rid(stars),
        TotalStars=rid(stars_total), levelsUnlockedTxt=rid(open_count),
        filler=rid(fill), coinsTxt=rid(coins), playBtn=rid(play), DepartmentStrip=rid(strip),
        NextButton=rid(play), playtext=rid(play_words), M_Tutorials=rid(pointer))
    return s.root("Canvas_ModeSelection", "ModeSelection_Manager", [
        card, strip_back, bar, open_count, open_words, coin_chip, free, prev_btn, next_btn, strip,
        doctor, play, pointer_from, pointer_to, pointer, unlock])


def department_strip(s):
    """The strip of department chips under the door: dragged sideways it glides
    (`HorizontalUIScroller`), a tap on a chip browses to its department, and the chip in the
    centre zone grows and unfolds its name (`UIScaler_OnTrigger`). The screen centres the
    department it shows."""
    obj, label = s.obj, s.label
    chips = []
    for d, key in enumerate(KEYS):
        head = label("Name", NAMES[d], 28, (0, -84), (300, 40))
        head.scale = (1, 0, 1)
        chips.append(obj("Chip%d" % (d + 1), [
            rt((CHIP, CHIP), (CHIP_PITCH * d, 16)), image(menu("dept_" + key)),
            button(s.ctl, "BrowseTo", d), comp("BoxCollider2D"),
            comp("Mode_Button", buttonHead=rid(head))], [head], scale=(0.8, 0.8, 1)))
    content = obj("Chips", [rt((0, 0), (0, 0))], chips)
    positions = [CHIP_PITCH * d for d in range(len(KEYS))]
    zone = obj("CentreZone", [rt((CHIP, CHIP), (0, 16)), comp("BoxCollider2D", isTrigger=True),
                              comp("UIScaler_OnTrigger", Item_List=[rid(c) for c in chips],
                                   Mode_Button=[rid(c) for c in chips])])
    return obj("DepartmentStrip", [
        rt((1080, 190), (0, -430)), image(color="#ffffffd8"),
        comp("Mask", showMaskGraphic=True),
        comp("HorizontalUIScroller", Content=rid(content), itemPositions=positions,
             Direction=0, IsSnapTo=True, SnapToItem=1, DragSpeed=12, ScrollerInertia=8,
             MaxStepInterval=100, MinPos=0, MaxPos=positions[-1])], [zone, content])


def unlock_panel(s, hidden_while_open=()):
    """The panel a locked department's play button opens: the department, its doctor's
    words, and its two prices: coins and videos (the count so far over the count needed).
    While it is up the browse arrows and the strip step aside (`ActiveObject`)."""
    obj, label = s.obj, s.label
    dept = label("Department", "", 50, (0, 250), (760, 80))
    words = label("Words", "", 36, (0, 130), (720, 150), color="#4a6a85", bold=False)
    price = label("Price", "0", 48, (50, 4), (300, 100), color="#ffffff")
    coins = s.button("UnlockWithCoins", menu("btn_unlock_coins"), "UnlockWithCash", (0, -60),
                     (480, 180), [price])
    watched = label("Watched", "0", 48, (0, 4), (100, 100), color="#ffffff", align=ui.RIGHT)
    needed = label("Needed", "0", 48, (120, 4), (100, 100), color="#ffffff", align=ui.LEFT)
    video = s.button("UnlockWithVideo", menu("btn_unlock_video"), "UnlockWithVideo", (0, -280),
                     (480, 180), [watched, label("Slash", "/", 48, (60, 4), (40, 100),
                                                 color="#ffffff"), needed])
    close = s.button("Close", menu("btn_close"), "CloseUnlockPanel", (380, 500), (130, 130))
    panel = obj("Panel", [rt((900, 1200), (0, 0)), image(menu("panel_unlock"))], [
        label("Title", "Locked", 56, (0, 372), (620, 80), color="#ffffff"),
        dept, words, coins, video,
        label("Hint", "Unlock with coins or watch videos", 32, (0, -440), (760, 60),
              color="#4a6a85", bold=False),
        close])
    aside = [rid(o) for o in hidden_while_open]
    root = obj("UnlockPanel", [stretch(), comp("ActiveObject", StartObj=aside, EndObj=aside)],
               [s.S.backdrop("cc"), panel], active=False)
    return root, dict(unlockPanel=rid(root), coinsToUnlock_txt=rid(price),
                      videosToUnlock_txt=rid(watched), TotalVideoUnlock=rid(needed),
                      LockedDoctorBottomText=rid(words), LockedDepartmentName=rid(dept))


# --- the level screen -----------------------------------------------------------------
# The tiles stand in a list of two columns, taller than its window on the board: it is dragged
# up and down (`VerticalUIScroller`) and opens at the newest open level. Level 9 is alone on
# the last row, in the middle.
TILE = 240
LIST_W, LIST_H = 900, 800
LIST_Y = -110
COLUMNS_X = [-170, 170]
ROW_PITCH = 320
ROW0_Y = LIST_H // 2 - 160


def tile_place(i):
    row, col = divmod(i, 2)
    x = 0 if i == 8 else COLUMNS_X[col]
    return x, ROW0_Y - ROW_PITCH * row


# The list's range: from the first row at the top to the last row's caption at the bottom.
LIST_MIN = -(ROW_PITCH * 4 - (LIST_H - 2 * 160 - 40))
LIST_MAX = 0
# The tile pictures are 220 px: their star sockets and plate, scaled to the tile.
TILE_K = TILE / 220
TILE_STARS = [(60, 166), (110, 176), (160, 166)]


def on_tile(px, py):
    return (round((px - 110) * TILE_K), round((110 - py) * TILE_K))


def level_tile(s, i):
    obj, label = s.obj, s.label
    stars = [s.picture("Star%d" % (k + 1), menu("level_star_off"), on_tile(x, y), (60, 60))
             for k, (x, y) in enumerate(TILE_STARS)]
    unlocked = obj("UnlockedStars", [rt((TILE, TILE), (0, 0))], [
        label("Number", str(i + 1), 56, on_tile(110, 76), (120, 80))] + stars, active=False)
    locked = obj("LockedStars", [rt((TILE, TILE), (0, 0))], [
        s.picture("Star%d" % (k + 1), menu("level_star_off"), (x, -86), (36, 36))
        for k, x in enumerate((-40, 0, 40))])
    status = s.picture("Status", menu("level_status_locked"), (82, 82), (76, 76))
    caption = label("Label", "Locked", 34, (0, -(TILE // 2 + 31)), (260, 50))
    tile = s.button("Level%d" % (i + 1), menu("level_locked"), "LoadLevel", tile_place(i),
                    (TILE, TILE), [locked, unlocked, status, caption], arg=i)
    entry = dict(levelBtn=rid(tile), levelBtn_Img=rid(tile), levelStatus_Img=rid(status),
                 levelNo_Txt=rid(caption), stars=[rid(x) for x in stars],
                 LockedLevelStarParent=rid(locked), UnlockedLevelStarParent=rid(unlocked))
    return tile, entry


def star_guide(s):
    """The drop-down panel (900 x 520 picture): what each star count asks for. It waits
    under the top bar and drops over the board, covering its button there, so a tap on the
    guide itself pulls it up again."""
    obj, label = s.obj, s.label
    rows = []
    for k, (n, words) in enumerate(STAR_RULES):
        y = 260 - (138 + 112 * k)
        rows.append(obj("Rule%d" % n, [rt((780, 96), (0, y))], [
            s.picture("Star%d" % (j + 1), menu("level_star_on" if j < n else "level_star_off"),
                      (-330 + 62 * j, 0), (58, 58)) for j in range(3)] + [
            label("Words", words, 36, (100, 0), (500, 80), align=ui.LEFT)]))
    return obj("StarGuide", [rt((900, 520), (0, 1040)), image(menu("panel_dropdown")),
                             button(s.ctl, "TopDownPanleDown")], rows)


def level_selection():
    s = Screen()
    obj, label = s.obj, s.label

    def on_board(px, py):
        return (px - 500, 750 - py)

    icon = s.picture("DepartmentIcon", menu("dept_" + KEYS[0]), on_board(500, 96), (180, 180))
    title = label("Title", "", 50, on_board(470, 228), (640, 80), color="#ffffff")
    info = s.button("StarGuideButton", menu("btn_info"), "TopDownPanleDown",
                    on_board(880, 210), (110, 110))
    star_y = on_board(0, 380)[1]
    earned = label("Earned", "0", 44, (-240, star_y), (100, 70), align=ui.RIGHT)
    total = label("Total", "0", 44, (-130, star_y), (100, 70), align=ui.LEFT)
    bar, fill = s.bar("StarBar", (150, star_y), (440, 56))
    tiles, entries = zip(*(level_tile(s, i) for i in range(9)))
    pointer = s.picture("TutorialPointer", "UI/hint_hand.svg",
                        (tile_place(0)[0] + 100, tile_place(0)[1] - 130), (150, 150),
                        active=False)
    content = obj("Tiles", [rt((0, 0), (0, 0))], list(tiles) + [pointer])
    rows = [ROW0_Y - ROW_PITCH * r for r in range(5)]
    level_list = obj("LevelList", [
        rt((LIST_W, LIST_H), (0, LIST_Y)), image(color="#ffffff00"),
        comp("Mask", showMaskGraphic=False),
        comp("VerticalUIScroller", Content=rid(content),
             itemPositions=[max(LIST_MIN, min(LIST_MAX, y)) for y in reversed(rows)],
             Direction=0, IsSnapTo=False, SnapToItem=1, DragSpeed=12, ScrollerInertia=8,
             MaxStepInterval=100, MinPos=LIST_MIN, MaxPos=LIST_MAX)], [content])
    free = s.wide("FreeCoins", menu("btn_free_coins"), "WatchAdForReward", (0, -610),
                  "+500 Free", size=(420, 158))
    # The board pops up each time the screen opens (`UI_Anim_Replay` restarts its tween).
    pop = comp("TweenList", tweens=[{"kind": 3, "to": [1, 1, 1], "duration": 0.3,
                                     "ease": EASE_OUT_BACK}], playOnEnable=False)
    board = obj("Board", [rt((1000, 1500), (0, -5)), image(menu("panel_levels")), pop], [
        icon, title, info,
        s.picture("Star", menu("level_star_on"), (-330, star_y), (76, 76)), earned,
        label("Slash", "/", 44, (-185, star_y), (30, 70)), total, bar, level_list, free],
        scale=(0.92, 0.92, 1))
    board.components.append(comp("UI_Anim_Replay", animList=[rid(board)]))
    guide = star_guide(s)
    s.fields.update(
        levelsUIElements=list(entries),
        levelToPlay="Sprites/" + menu("level_status_play"),
        levelsPlayed="Sprites/" + menu("level_status_done"),
        levelsLocked="Sprites/" + menu("level_status_locked"),
        levelUnLock_bg="Sprites/" + menu("level_open"),
        levelLock_bg="Sprites/" + menu("level_locked"),
        LevelPlayedBtnSprite="Sprites/" + menu("level_done"),
        StarUnlockedSprite="Sprites/" + menu("level_star_off"),
        StarEarnedSprite="Sprites/" + menu("level_star_on"),
        Icons=["Sprites/" + menu("dept_" + key) for key in KEYS],
        DepartmentIconPlaceholder=rid(icon), CurrentLeveName=rid(title),
        EarnedStarTxt=rid(earned), TotalStarTxt=rid(total), Filler=rid(fill),
        L_Tutorials=rid(pointer), TopPanel=rid(guide), IsPanelActive=False,
        LevelList=rid(level_list))
    return s.root("Canvas_LevelSelction", "LevelSelection_Manager", [board, guide])


def generate(out):
    out.json("UI/Canvas_ModeSelection.json", mode_selection(), WRITER, indent=1)
    out.json("UI/Canvas_LevelSelction.json", level_selection(), WRITER, indent=1)
