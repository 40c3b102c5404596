"""The gameplay scene's power-up pieces: the bar on the gameplay screen with its opener and
15-s timer bar, the toggles under the description panel, the buy and info panels and the
first-time tutorial callout.

Indices: 0 C Speed, 1 Ample Ticks, 2 Deep Pockets (toggles, buy and info entries); the timer
bar's pictures are 0 Ample Ticks, 1 C Speed."""

from .. import ui
from ..ui import button, image, rt

ICONS = ["UI/powerup_c_speed.svg", "UI/powerup_ample_ticks.svg", "UI/powerup_deep_pockets.svg"]
NAMES = ["C Speed", "Ample Ticks", "Deep Pockets"]
# The shop's prices (reward_screens.POWER_UPS): a power-up costs the same wherever it is bought
# (tests/tools/balance_test.py holds the two together).
PRICES = [300, 200, 100]
BUY_TEXTS = ["Stops the clock for 15 seconds.", "Adds 15 seconds to the clock.",
             "Doubles the bonus of a three-star level."]
INFO_TEXTS = ["Tap it on the bar during a level: the clock stands still for 15 seconds.",
              "Tap it on the bar during a level: 15 more seconds on the clock.",
              "Set before the level starts: finish with three stars and the bonus is doubled."]
# How far the bar and the tutorial callout slide in from the right edge.
SLIDE = 247
DEEP_TINT = [1, 0.86, 0.35, 1]
INK = "#1c3b57"


def rid(o):
    return o.id


class PowerupPieces:
    def __init__(self, scene):
        self.s = scene
        self.S = scene.S
        self.GM = scene.GM
        self.UI = scene.UI
        self.gm_fields = {}

    def obj(self, *a, **kw):
        return self.S.obj(*a, **kw)

    def label(self, *a, **kw):
        return self.S.label(*a, **kw)

    # -- the gameplay screen --

    def bar(self, clock):
        """The bar, hidden past the right edge until its opener slides it in; the timer bar
        that shows while Ample Ticks or C Speed runs; the animated clock beside the still
        one."""
        obj, label = self.obj, self.label
        counts = []
        buttons = []
        for k, (name, op, arg, icon) in enumerate([
                ("C_Speed", "StopTimerGame", 0, ICONS[0]), ("AmpleTicks", "AddPowerUpsTimer", 0, ICONS[1]),
                ("DeepPockets", "PowerupinfoScenario", 2, ICONS[2])]):
            count = label("Count", "0", 36, (55, -55), (80, 56), color=INK, bold=True)
            counts.append(count)
            b = obj(name + "Button", [rt((170, 170), (0, 190 - 190 * k)), image(icon),
                                      button(self.GM, op, arg)],
                    [obj("CountBack", [rt((80, 60), (55, -55)), image("UI/btn_blank.svg", raycast=False)]),
                     count])
            buttons.append(b)
        bg = obj("PowerupsBar", [rt((210, 600), (SLIDE, 0)), image("UI/notice_bar.svg", raycast=False)],
                 buttons)
        # Points left, into the screen, while the bar is away.
        arrow = obj("Arrow", [rt((70, 70), (0, 0)), image("UI/btn_next.svg", raycast=False)])
        arrow.rot = [0, 0, 180]
        opener = obj("Opener", [rt((110, 110), (45, -380)), image("UI/btn_blank.svg"),
                                button(self.UI, "SlidePowerups")], [arrow])
        self.s.powerups.children += [bg, opener]
        self.bar_buttons = buttons
        self.gm_fields.update(C_SpeedCountPowerUpsUnlocked=rid(counts[0]),
                              AmpleCountPowerUpsUnlocked=rid(counts[1]),
                              DeepCountPowerUpsUnlocked=rid(counts[2]))
        # The timer bar rests small beside the opener and grows into place under the clock.
        pics = [obj("Ample", [rt((110, 110), (-230, 0)), image(ICONS[1], raycast=False)], active=False),
                obj("C_Speed", [rt((110, 110), (-230, 0)), image(ICONS[0], raycast=False)], active=False)]
        fill = obj("Fill", [rt((380, 44), (20, 0), pivot=(0, 0.5)),
                            image("UI/progress_fill.svg", raycast=False)], pos=(-170, 0))
        seconds = label("Seconds", "15", 44, (250, 0), (90, 70), color=INK, bold=True)
        rest = (440, -640)
        slider = obj("PowerupTimerBar", [rt((620, 130), (0, 0)), image("UI/btn_blank.svg", raycast=False)],
                     [obj("Back", [rt((380, 44), (20, 0)), image("UI/progress_bg.svg", raycast=False)]),
                      fill, seconds] + pics, active=False, pos=(rest[0], rest[1]), scale=0.1)
        # Under the notice bar, beside the patient's portrait.
        holder = obj("PowerupTimer", [rt((620, 130), (110, -500 - self.s_banner()), anchor=(0.5, 1))],
                     [slider])
        spinning = obj("ClockRunning", [rt((96, 96), (-140, 0)),
                                        image("UI/icon_clock.svg", raycast=False, color="#9fe0ffff")],
                       active=False)
        clock.children.append(spinning)
        tutorial = self.tutorial()
        return holder, tutorial, dict(
            C_SpeedBarButton=rid(buttons[0]), AmpleTicksBarButton=rid(buttons[1]),
            DeepPocketsBarButton=rid(buttons[2]), GameplayPowerupsBg=rid(bg), IsPanelActive=False,
            IconPowerupSlideButton=rid(opener), Arrow=rid(arrow), PowerupSliderBar=rid(slider),
            powerupcounting=rid(seconds), countdownpowerup=15, sliderimage=rid(fill),
            powerupImages=[rid(p) for p in pics], ClockAnimationImage=rid(spinning), PowerupSlide=SLIDE)

    def s_banner(self):
        from .gameplay import BANNER_H
        return BANNER_H

    def tutorial(self):
        obj, label = self.obj, self.label
        hand = obj("Hand", [rt((150, 150), (300, -120)), image("UI/hint_hand.svg", raycast=False)])
        second_hand = obj("SecondHand", [rt((150, 150), (300, 60)), image("UI/hint_hand.svg", raycast=False)],
                          active=False)
        callout = obj("Callout", [rt((560, 300), (-480 + SLIDE, 460), anchor=(1, 0.5)),
                                  image("UI/notice_bar.svg", raycast=False)], [
            label("Title", "Power-ups!", 48, (0, 80), (480, 70), color=INK, bold=True),
            label("Text", "Tap Ample Ticks for 15 more seconds on the clock.", 34, (0, -30),
                  (480, 150), color=INK),
            obj("Continue", [rt((300, 90), (0, -190)), image("UI/btn_okay.svg"),
                             button(self.GM, "StartGameAfterTutorialsPowerups")],
                [label("Caption", "Got it", 36, (30, 2), (200, 60), bold=True)]),
        ])
        panel = obj("PowerupTutorial", [rt((1080, 1920), (0, 0))], [callout, hand, second_hand],
                    active=False)
        self.s.ui_fields.update(GamePlayTutorialForPowerup=rid(panel),
                                GameplayTutorialsPowerupsChildPanel=rid(callout),
                                SecondPowerupUsageHand=rid(second_hand))
        return panel

    # -- the description screen --

    def toggles(self):
        """A toggle per power-up under the description panel: its icon, the count left, a tick
        when reserved, a buy button and an info button."""
        obj, label = self.obj, self.label
        row = []
        f = {"counts": [], "ticks": [], "buys": [], "toggles": []}
        ops = ["OnClick_C_Speed", "OnClick_Ample_Tick", "OnClick_Deep_Pocket"]
        for k in range(3):
            count = label("Count", "00", 34, (60, -62), (90, 50), color=INK, bold=True)
            # On its own badge: the check alone is lost on the toggle's picture.
            tick = obj("Tick", [rt((84, 84), (-62, 62)), image("UI/btn_blank.svg", raycast=False)],
                       [obj("Check", [rt((60, 60), (0, 0)), image("Interface/check.svg", raycast=False,
                                                                  color="#ffffffff")])],
                       active=False)
            buy = obj("Buy", [rt((76, 76), (66, 66)), image("UI/btn_blank.svg"),
                              button(self.GM, "PowerupsButtonPressed", k)],
                      [label("Plus", "+", 48, (0, 4), (60, 60), color=INK, bold=True)],
                      active=False)
            info = obj("Info", [rt((60, 60), (-66, -66)), image("UI/btn_blank.svg"),
                                button(self.GM, "PowerupinfoScenario", k)],
                       [label("I", "i", 36, (0, 2), (40, 50), color=INK, bold=True)])
            toggle = obj(["C_Speed", "AmpleTicks", "DeepPockets"][k] + "Toggle",
                         [rt((170, 170), (-260 + 260 * k, 0)), image(ICONS[k]), button(self.UI, ops[k])],
                         [obj("CountBack", [rt((90, 56), (60, -62)), image("UI/btn_blank.svg", raycast=False)]),
                          count, tick, buy, info,
                          label("Name", NAMES[k], 30, (0, -122), (250, 44), color="#ffffff", bold=True)])
            row.append(toggle)
            f["counts"].append(count)
            f["ticks"].append(tick)
            f["buys"].append(buy)
            f["toggles"].append(toggle)
        group = obj("PowerupToggles", [rt((800, 260), (0, -720))], row)
        top = obj("PowerupsTutorialTop", [rt((800, 120), (0, 700)), image("UI/notice_bar.svg", raycast=False)],
                  [label("Text", "Power-ups help you beat the clock!", 38, (0, 4), (720, 80), color=INK,
                         bold=True)], active=False)
        self.s.ui_fields.update(
            C_SpeedCount=rid(f["counts"][0]), AmpleCount=rid(f["counts"][1]),
            DeepPocketTextCount=rid(f["counts"][2]),
            C_Speed_TickImage=rid(f["ticks"][0]), Ample_TickImage=rid(f["ticks"][1]),
            DeepPocket_TickImage=rid(f["ticks"][2]),
            C_SpeedPurchaseBtn=rid(f["buys"][0]),
            AmpleTickPurchaseBtn=rid(f["buys"][1]),
            DeepPocketPurchaseBtn=rid(f["buys"][2]),
            InstructionsScreenPowerupsButtons=[rid(t) for t in f["toggles"]],
            DeepPocketImage=rid(f["toggles"][2]),
            DeepPockettickImageColor=DEEP_TINT, DeepPocketDefaultColor=[1, 1, 1, 1],
            TopImageForPowerupsTutorials=rid(top), InstructionsPanelPowerups=rid(group))
        return group, top

    # -- the buy and info panels --

    def panels(self):
        obj, label = self.obj, self.label
        picture = obj("Picture", [rt((220, 220), (0, 180)), image(ICONS[0], raycast=False)])
        title = label("Name", NAMES[0], 56, (0, 372), (700, 80), bold=True)
        price = label("Price", str(PRICES[0]), 48, (110, 20), (200, 70), color=INK, bold=True,
                      align=ui.LEFT)
        about = label("About", BUY_TEXTS[0], 38, (0, -80), (720, 120), color=INK)
        not_enough = obj("NotEnoughCoins", [rt((720, 300), (0, -60)), image("UI/notice_bar.svg")], [
            label("Text", "Not enough coins!", 44, (0, 50), (640, 70), color=INK, bold=True),
            obj("Okay", [rt((260, 90), (0, -70)), image("UI/btn_okay.svg"),
                         button(self.GM, "CloseNotEnoughCoins")],
                [label("Caption", "Okay", 36, (30, 2), (160, 60), bold=True)]),
        ], active=False)
        done = obj("Purchased", [rt((520, 120), (0, -420)), image("UI/notice_bar.svg", raycast=False)],
                   [label("Text", "Purchased!", 48, (0, 4), (460, 80), color="#2a9d8f", bold=True)],
                   active=False)
        buy = self.s.wide_button("BuyButton", "btn_claim.svg", "BuyItem", (-220, -260), "Buy",
                                 size=(400, 150))
        buy.components[2] = button(self.GM, "BuyItem")
        video = self.s.wide_button("VideoButton", "btn_double.svg", "onVideoBtnClick", (220, -260), "Free",
                                   size=(400, 150))
        video.components[2] = button(self.GM, "onVideoBtnClick")
        close = self.S.icon_button("Close", "btn_home.svg", self.GM, "ClosePurchasePanel", (380, 520),
                                   size=(130, 130))
        buy_canvas = self.S.canvas("PowerupBuyCanvas", 6, [
            self.S.backdrop(),
            obj("Panel", [rt((900, 1200), (0, 60)), image("UI/panel_description.svg")], [
                title, picture,
                obj("Coin", [rt((70, 70), (-60, 20)), image("UI/icon_coin.svg", raycast=False)]),
                price, about, buy, video, close, not_enough, done]),
        ], active=False)
        info_icon = obj("Picture", [rt((220, 220), (0, 120)), image(ICONS[0], raycast=False)])
        info_title = label("Name", NAMES[0], 56, (0, 372), (700, 80), bold=True)
        info_text = label("About", INFO_TEXTS[0], 38, (0, -140), (720, 200), color=INK)
        info_panel = obj("Panel", [rt((900, 1000), (0, 60)), image("UI/panel_pause.svg")], [
            info_title, info_icon, info_text,
            self.s.wide_button("Okay", "btn_okay.svg", "CloseInfoPanel", (0, -360), "Okay",
                               size=(400, 150))])
        info_panel.children[-1].components[2] = button(self.GM, "CloseInfoPanel")
        info_root = obj("PowerupInfo", [ui.stretch()], [self.S.backdrop(), info_panel], active=False)
        info_canvas = self.S.canvas("PowerupInfoCanvas", 6, [info_root])
        self.s.ui_fields.update(SuccesfullyPurchasePowerUps=rid(done))
        self.gm_fields.update(
            powerupsPurchase=[{"TopPowerupImage": "Sprites/" + ICONS[k], "PowerupsAmount": PRICES[k],
                               "PowerupsDescription": BUY_TEXTS[k], "PowerupName": NAMES[k]} for k in range(3)],
            PowerupImageTOp=rid(picture), PowerupTitle=rid(title),
            PowerupamountRequired=rid(price), PowerupDescription=rid(about),
            PurchasePanelPowerUps=rid(buy_canvas), NotENoughCoinsPanel=rid(not_enough),
            powerupinfoScenario=[{"PopwerupInfoIcon": "Sprites/" + ICONS[k], "PowerupInfoTitle": NAMES[k],
                                  "PowerupInfoDescription": INFO_TEXTS[k]} for k in range(3)],
            powerupinfoimage=rid(info_icon), powerupinfoname=rid(info_title),
            powerupinfodewscription=rid(info_text), powerupinfoPanel=rid(info_root))
        return buy_canvas, info_canvas
