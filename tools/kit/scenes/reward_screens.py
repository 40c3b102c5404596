"""The reward screens the menu makes from resources on first opening: the daily reward
(assets/UI/Canvas_DailyReward.json, `DailyReward_New`), the coin shop (Canvas_Shop,
`Shop_Manager`), the free gift (Canvas_FreeGift, `FreeGift`) and the achievements
(Canvas_Achievement, `Achivement`). Each keeps the menu screens' frame, title and back
button (`MenuScreenRelay` takes back through the menu's stack) and lays its content in the
frame's pale field.

UI is laid out on the 1080 x 1920 reference canvas; positions are from the anchor, y up."""

from .. import ui
from ..tree import comp
from ..ui import button, image, rt, stretch
from .gameplay import ACHIEVEMENTS
from .select_screens import DARK, Screen, rid

WRITER = "tools/kit/scenes/reward_screens.py"
TITLE_Y = 475

# Coins of the seven days, and the hours between claims.
DAILY_REWARDS = [50, 75, 100, 150, 200, 300, 500]
DAILY_HOURS = 24
# The free gifts, one rewarded video each.
GIFTS = [50, 100, 150, 250]
# (name, description, price), in shop-number order; the prices are the direct buys' too.
POWER_UPS = [("Deep Pockets", "Double the coins of your next level.", 100, "deep_pockets"),
             ("Ample Ticks", "More time on the clock for a tricky patient.", 200, "ample_ticks"),
             ("C Speed", "Stop the clock for a while.", 300, "c_speed")]
# What a goal of each type asks, with its target.
GOALS = {1: "Open %d FOOT levels", 3: "Open %d SKIN levels", 5: "Open %d BRAIN levels",
         7: "Open %d KNEE levels", 9: "Open %d CANCER levels", 2: "Try for the SKIN ward %d time",
         4: "Try for the BRAIN ward %d time", 10: "Claim %d daily rewards", 0: "Visit the FOOT ward",
         6: "Visit the KNEE ward", 8: "Visit the CANCER ward"}
ROW_STEP = 215


def rew(name):
    return "Rewards/%s.svg" % name


def frame(s, title, children, relay):
    S = s.S
    back = S.obj("BackButton", [rt((120, 120), (-330, TITLE_Y)), image("Menu/btn_back.svg"),
                                button(relay, "BackBtnPressed")])
    return S.obj("Frame", [rt((900, 1200), (0, 100)), image("Menu/panel_screen.svg")], [
        S.label("Title", title, 60, (20, TITLE_Y + 4), (500, 100), bold=True)] + children +
        [back])


def finish(s, name, component, frame_obj, overlays=(), top_bar=False):
    relay = s.tree.new_id()
    content = s.obj("Content", [stretch()], [s.S.backdrop(), frame_obj] + list(overlays))
    j = s.root("Canvas_" + name, component, [content])
    j["components"].append({"type": "MenuScreenRelay", "id": relay,
                            "fields": {"showTopBar": top_bar}})
    return j, relay


def relayed(j, relay):
    """Points every back button of the tree at the relay."""
    def walk(o):
        for c in o.get("components", []):
            for call in c.get("fields", {}).get("onClick", []):
                if call["operation"] == "BackBtnPressed":
                    call["target"] = relay
        for ch in o.get("children", []):
            walk(ch)
    walk(j)
    return j


def overlay(s, name, card_children, card_sprite="Menu/panel_unlock.svg", size=(800, 1000)):
    """A hidden full-screen panel whose first child pops in."""
    card = s.obj("Card", [rt(size, (0, 60)), image(card_sprite)], card_children)
    return s.obj(name, [stretch(), image(color="#10243acc")], [card], active=False)


# --- daily reward ---------------------------------------------------------------------
def daily_reward():
    s = Screen()
    obj, label = s.obj, s.label
    big = s.picture("RewardImage", rew("day_1"), (0, 250), (220, 220), aspect=True)
    day = obj("Day", [rt((220, 70), (0, 120))], [
        label("Word", "DAY", 40, (-40, 0), (120, 60)), label("Number", "01", 44, (50, 0), (90, 60))])
    prev_btn = s.button("PrevReward", "Menu/arrow_prev.svg", "ViewPrevReward", (-230, 250), (110, 110))
    next_btn = s.button("NextReward", "Menu/arrow_next.svg", "ViewNextReward", (230, 250), (110, 110))
    fill = obj("Fill", [rt((760, 40), (-380, 0), pivot=(0, 0.5)), image(rew("ladder_fill"), raycast=False)],
               scale=(0, 1, 1))
    bar = obj("Ladder", [rt((760, 40), (0, 40)), image(rew("ladder_bg"), raycast=False)], [fill])
    cards, amounts, ticks, faces = [], [], [], []
    spots = [(-300, -110), (-100, -110), (100, -110), (300, -110), (-200, -350), (0, -350), (200, -350)]
    for i, (x, y) in enumerate(spots):
        amount = label("Amount", str(DAILY_REWARDS[i]), 32, (0, -67), (150, 40))
        # In the card's corner, clear of the day's name.
        tick = s.picture("Tick", rew("tick_on"), (84, 104), (52, 52), active=False)
        c = s.button("Day%d" % (i + 1), rew("day_card_last" if i == 6 else "day_card"), "ClaimReward",
                     (x, y), (180, 216), [
                         s.picture("Coins", rew("day_%d" % (i + 1)), (0, 14), (120, 120), aspect=True),
                         label("Name", "Day %d" % (i + 1), 28, (0, 80), (150, 40), color="#ffffff"),
                         amount, tick])
        cards.append(c)
        amounts.append(amount)
        ticks.append(tick)
        if i < 6:
            faces.append(c)
    timer = label("Timer", "00:00", 44, (40, -525), (240, 70))
    clock = s.picture("Clock", "UI/icon_clock.svg", (-110, -525), (70, 70))
    double = overlay(s, "DoubleRewardPanel", [
        label("Title", "Double it!", 56, (0, 392), (560, 90), color="#ffffff"),
        label("Words", "Watch a video and get twice today's coins on top.", 40, (0, 60), (620, 200)),
        s.wide("Watch", "Menu/btn_unlock_video.svg", "OnDoubleReward", (0, -150), "Double"),
        s.button("NoThanks", "Menu/btn_close.svg", "HideRewardPanels", (330, 420), (110, 110))])
    congrats = overlay(s, "CongratulationsReward", [
        label("Title", "Congratulations", 52, (0, 392), (600, 90), color="#ffffff"),
        label("Words", "Twice the coins are yours!", 44, (0, 60), (620, 160)),
        s.wide("Okay", "Menu/btn_unlock_coins.svg", "HideRewardPanels", (0, -150), "Okay")])
    s.fields.update(
        rewardList=DAILY_REWARDS, timerAmount=DAILY_HOURS,
        ClaimBtn=[rid(c) for c in cards], rewardTxt=[rid(a) for a in amounts],
        tickImgs=[rid(t) for t in ticks], buttonssprite=[rid(f) for f in faces],
        ActiveOrInActiveReward=["Sprites/" + rew("day_card"), "Sprites/" + rew("day_card_now")],
        rewardImg=rid(big), rewardSprites=["Sprites/" + rew("day_%d" % (i + 1)) for i in range(7)],
        dayText=rid(day.children[1]), filler_bar=rid(fill), timer_Txt=rid(timer),
        DoubleRewardPanel=rid(double), CongratulationsReward=rid(congrats))
    f = frame(s, "Daily Reward", [big, day, prev_btn, next_btn, bar] + cards + [clock, timer], None)
    j, relay = finish(s, "DailyReward", "DailyReward_New", f, [double, congrats])
    # Back closes through the screen itself (a click sound, then the menu's back).
    def walk(o):
        for c in o.get("components", []):
            for call in c.get("fields", {}).get("onClick", []):
                if call["operation"] == "BackBtnPressed":
                    call["operation"] = "ClosePanel"
                    call["target"] = s.ctl
        for ch in o.get("children", []):
            walk(ch)
    walk(j)
    return j


# --- coin shop ------------------------------------------------------------------------
def shop():
    s = Screen()
    obj, label = s.obj, s.label
    tiles, counts, direct = [], [], ["Buy_Deep_Pockets", "Buy_Ample_Ticks", "Buy_C_Speed"]
    for i, (name, _, price, key) in enumerate(POWER_UPS):
        count = label("Count", "0", 34, (88, 122), (70, 50))
        buy = s.button("QuickBuy", rew("gift_empty"), direct[i], (0, -143), (200, 56), [
            label("Price", str(price), 36, (16, 0), (150, 50))])
        t = s.button("Tile%d" % i, rew("tile_" + key), "PowerupsButtonPressed", (-290 + 290 * i, 130),
                     (260, 334), [label("Name", name, 28, (0, -50), (240, 50)), count, buy], arg=i)
        tiles.append(t)
        counts.append(count)
    line = label("Line", "Power-ups for your next patients.", 40, (0, 340), (760, 80), bold=False)
    free = s.wide("FreeCoins", "Menu/btn_unlock_video.svg", "WatchVideoFreeCoins", (0, -220),
                  "+100 Coins")
    pic = s.picture("Picture", None, (0, 170), (180, 180), aspect=True)
    words = label("Description", "", 38, (0, 20), (620, 120), bold=False)
    price = label("Price", "0", 48, (50, 4), (300, 100), color="#ffffff")
    buy_coins = s.button("BuyWithCoins", "Menu/btn_unlock_coins.svg", "BuyItem", (0, -110), (480, 180),
                         [price])
    buy_video = s.wide("BuyWithVideo", "Menu/btn_unlock_video.svg", "onVideoBtnClick", (0, -300),
                       "Free")
    close = s.button("Close", "Menu/btn_close.svg", "BackToPanel", (330, 420), (110, 110))
    panel = obj("BuyPanel", [stretch(), image(color="#10243acc")], [
        obj("Card", [rt((800, 1000), (0, 60)), image("Menu/panel_unlock.svg")],
            [pic, words, buy_coins, buy_video, close])], active=False)
    s.fields.update(
        Shop_UI=[{"TopPowerupImage": "Sprites/" + rew("power_" + key), "PowerupsAmount": price,
                  "PowerupsDescription": d, "PowerupName": name}
                 for name, d, price, key in POWER_UPS],
        BuyPanel=rid(panel), PowerupImageTOp=rid(pic), PowerupamountRequired=rid(price),
        PowerupDescription=rid(words), DeepCount=rid(counts[0]), AmpleCount=rid(counts[1]),
        C_SpeedCount=rid(counts[2]), DeepPocketBtn=rid(tiles[0]), AmpleTickBtn=rid(tiles[1]),
        C_SpeedBtn=rid(tiles[2]))
    f = frame(s, "Coin Shop", [line] + tiles + [free], None)
    j, relay = finish(s, "Shop", "Shop_Manager", f, [panel])
    return relayed(j, relay)


# --- free gift ------------------------------------------------------------------------
def free_gift():
    s = Screen()
    obj, label = s.obj, s.label
    coins = obj("Coins", [rt((300, 90), (0, 330)), image("Menu/chip_coins.svg")], [
        label("Value", "0", 44, (40, 0), (200, 70), color="#ffffff")])
    gifts, fields = [], []
    xs = [-330 + 220 * i for i in range(len(GIFTS))]
    for i, amount in enumerate(GIFTS):
        mark = s.picture("Claimed", rew("tick_on"), (70, 110), (70, 70), active=False)
        fill = s.picture("Fill", rew("gift_empty"), (xs[i], -170), (120, 40))
        # Placed by local position: the screen moves its highlight card to a gift's local x.
        card = obj("Gift%d" % (i + 1), [rt((200, 256)), image(rew("gift_card"))], pos=(xs[i], 0), children=[
            label("Amount", str(amount), 38, (0, -100), (170, 48)), mark])
        gifts += [card, fill]
        fields.append({"coins_parent": rid(card), "rewardClaimedImg": rid(mark),
                       "filler_img": rid(fill), "rewardAmount": amount})
    reward = label("Amount", str(GIFTS[0]), 40, (0, -100), (170, 48))
    highlight = obj("Card", [rt((210, 268)), image(rew("gift_card_now"))], [reward], pos=(xs[0], 0))
    row = obj("Row", [rt((900, 300), (0, 80))], gifts + [highlight])
    watch = s.wide("Watch", "Menu/btn_unlock_video.svg", "WatchAdForReward", (0, -260), "Watch")
    to_shop = s.wide("ToShop", "Menu/btn_unlock_coins.svg", "Shop", (0, -450), "Shop")
    s.fields.update(GiftList=fields, card_parent=rid(highlight), reward_text=rid(reward),
                    coinsAmount=rid(coins.children[0]), filled_sprite="Sprites/" + rew("gift_full"),
                    empty_sprite="Sprites/" + rew("gift_empty"), content=rid(row),
                    contentpos=[[0, 80, 0] for _ in GIFTS])
    f = frame(s, "Free Gift", [coins, row, watch, to_shop], None)
    j, relay = finish(s, "FreeGift", "FreeGift", f)
    return relayed(j, relay)


# --- play-time reward (on the main menu) ------------------------------------------------
# The four play-time rewards of the menu; entry 3 is the one the bar pays (its popup says 500).
PLAY_TIME_REWARDS = [100, 200, 300, 500]


def play_time(tree, pos):
    """The main menu's play-time bar: a clock, the bar, and its claim button with the words."""
    S = ui.Screens(tree)
    handler = tree.new_id()
    words = S.label("Words", "0%", 34, (40, 0), (200, 60), color=DARK, bold=True)
    fill = S.obj("Fill", [rt((210, 30), (-105, 0), pivot=(0, 0.5)),
                          image("UI/progress_fill.svg", raycast=False)], scale=(0, 1, 1))
    bar = S.obj("Bar", [rt((210, 30), (40, -40)), image("UI/progress_bg.svg", raycast=False)], [fill])
    claim = S.obj("PlayTimeClaim", [rt((340, 124)), image("UI/btn_blank.svg"),
                                    comp("Button", interactable=False,
                                         onClick=[{"target": handler, "operation": "ClaimReward",
                                                   "argument": 0}])], [
        S.obj("Icon", [rt((90, 90), (-112, 6)), image("UI/icon_clock.svg", raycast=False)]),
        words, bar])
    root = S.obj("PlayTime", [rt((340, 124), pos)], [claim])
    root.components.append({"type": "MenuScreen_Handler", "id": handler, "fields": {
        "filler_img": claim.children[2].children[0].id, "claimBtn_playTime": claim.id,
        "claim_txt": words.id, "rewardList": PLAY_TIME_REWARDS, "interval": 10.5}})
    return root


# --- achievements ---------------------------------------------------------------------
def achievements():
    s = Screen()
    obj, label = s.obj, s.label
    height = ROW_STEP * len(ACHIEVEMENTS)
    rows, fields = [], []
    for i, (target, coins, cat) in enumerate(ACHIEVEMENTS):
        words = GOALS[cat] % target if "%d" in GOALS[cat] else GOALS[cat]
        fill = obj("Fill", [rt((400, 36), (-200, 0), pivot=(0, 0.5)),
                            image("UI/progress_fill.svg", raycast=False)], scale=(0, 1, 1))
        percent = label("Percent", "0%", 28, (0, 0), (300, 36))
        bar = obj("Bar", [rt((400, 36), (20, -40)), image("UI/progress_bg.svg", raycast=False)],
                  [fill, percent])
        # Beside the button's coin, "Claimed" included.
        caption = label("Caption", "Claim", 30, (26, 4), (136, 60), color="#ffffff")
        go = s.button("Claim", "UI/btn_claim.svg", "Reward", (320, -6), (200, 90), [caption], arg=i)
        go.components[-1]["fields"]["interactable"] = False
        tick = s.picture("Tick", rew("tick_off"), (330, 60), (56, 56))
        row = obj("Row%d" % (i + 1), [rt((860, 200), (0, height / 2 - 100 - ROW_STEP * i)),
                                     image(rew("row_open"), raycast=False)], [
            label("Goal", words, 32, (20, 40), (420, 50)),
            label("Coins", "+%d" % coins, 30, (-330, -60), (120, 40)), bar, go, tick])
        rows.append(row)
        fields.append({"Go": rid(go), "BtnTxt": rid(caption), "Filler": rid(fill),
                       "PercentageTxt": rid(percent), "ClaimImg": rid(row), "TickIcon": rid(tick)})
    content = obj("Rows", [rt((860, height), (0, 0), anchor=(0.5, 1), pivot=(0.5, 1))], rows)
    handle = obj("Handle", [stretch(), image(color="#4aa8e0")])
    bar = obj("Scrollbar", [rt((20, 860), (445, -60)), image(color="#dfe3e8"),
                            comp("Scrollbar", handleRect=rid(handle), value=1, size=0.4)], [handle])
    view = obj("Viewport", [rt((860, 860), (0, -60)), image(color="#ffffff01"),
                            comp("Mask", showMaskGraphic=False),
                            comp("ScrollRect", content=rid(content), horizontal=False,
                                 movementType=2, verticalScrollbar=rid(bar))], [content])
    down = s.button("ScrollDown", "Menu/arrow_next.svg", "ScrolMove", (0, -540), (90, 90))
    s.fields.update(Obj=fields, Claim_Sp="Sprites/" + rew("row_done"),
                    UnClaim_Sp="Sprites/" + rew("row_open"), Claim_Sp_Tick="Sprites/" + rew("tick_on"),
                    ScrolVal=rid(bar))
    f = frame(s, "Achievements", [view, bar, down], None)
    j, relay = finish(s, "Achievement", "Achivement", f, top_bar=True)
    return relayed(j, relay)


def generate(out):
    for name, make in (("DailyReward", daily_reward), ("Shop", shop), ("FreeGift", free_gift),
                       ("Achievement", achievements)):
        out.json("UI/Canvas_%s.json" % name, make(), WRITER, indent=1)
