"""The gameplay scene, assets/Scenes/Gameplay.json: the scene around a level (camera, level
holder, hint hand, effects, sounds, achievements) and its screens (description, gameplay,
pause, fail, complete with its reward page, department completed, loading, message, fade).

Each screen's method builds its canvas and names, in `ui_fields`, the objects of it the
`GP_UI_Manager` fields point at. UI is laid out on the 1080 x 1920 reference canvas;
positions are from the anchor, y up. The world camera shows 10.8 x 19.2 units, so one world
unit is 100 canvas units."""

from .. import ui
from ..level import VIEW_SIZE, ZOOM_MOVE
from ..tree import Obj, Tree, comp, embed
from ..ui import button, image, rt, stretch
from . import prefabs
from .gameplay_powerups import PowerupPieces

WRITER = "tools/kit/scenes/gameplay.py"
PATH = "Scenes/Gameplay.json"
# The description and complete pages have a row for each task of the longest level.
TASK_ROWS = 6
TASK_PITCH = 62

FADE_OUT = [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 0.7, "color": [1, 1, 1, 1]},
            {"time": 1, "color": [1, 1, 1, 0]}]
SHRINK = {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0.2}]}

# The reward page's star row sits on the sockets of the reward panel's picture, over a clear
# part of the screen, so the star bursts (drawn with the world, under the canvases) shine out
# around the stars. The panel (1000 x 1400) is centred 120 units below the screen centre.
REWARD_Y = -120
# The top banner's strip: the gameplay screen's top row sits below it.
BANNER_H = 170
# Screens that show the medium-rectangle ad keep their buttons above its box at the bottom.
MREC_SCREEN_LIFT = 150


def on_panel(px, py):
    """Canvas position of a point of the reward panel's picture (origin top left)."""
    return (px - 500, REWARD_Y + 700 - py)


STAR_ROW_Y = on_panel(500, 185)[1]
STAR_XS = [-190, 0, 190]
# The star row's middle star is bigger and sits higher than the two beside it; each pop-up
# star covers its own star of the row exactly.
STAR_YS = [STAR_ROW_Y, on_panel(500, 159)[1], STAR_ROW_Y]
STAR_SIZES = [150, 202, 150]

PATIENT_NAMES = ["Mr. Hobbs", "Ms. Patel", "Grandpa Joe", "Little Tom", "Mrs. Rivera",
                 "Coach Miller", "Aunt Rosa", "Mr. Chen"]
PRAISE = ["Great Job!", "Well Done!", "Excellent!", "Amazing!", "Perfect!"]
# Achievements: (count to reach, coins, category).
ACHIEVEMENTS = [(3, 100, 1), (6, 200, 1), (9, 400, 1), (3, 150, 3), (3, 200, 5), (3, 250, 7),
                (1, 100, 2), (1, 150, 4), (7, 300, 10)]


def rnd(lo, hi):
    return {"value": lo, "random": True, "valueMax": hi}


def rid(o):
    return o.id


class GameplayScene:
    def __init__(self):
        self.tree = Tree()
        self.S = ui.Screens(self.tree)
        self.ui_fields = {}
        # The controllers' own objects: other objects point at them, so their ids come first.
        self.GM = self.tree.new_id()
        self.UI = self.tree.new_id()
        self.power = PowerupPieces(self)

    # -- small builders --

    def obj(self, *a, **kw):
        return self.S.obj(*a, **kw)

    def label(self, *a, **kw):
        return self.S.label(*a, **kw)

    def ui_button(self, name, sprite, op, pos, size=(200, 200)):
        return self.S.icon_button(name, sprite, self.UI, op, pos, size)

    def captioned(self, name, sprite, op, pos, words):
        return self.S.captioned_button(name, sprite, self.UI, op, pos, words)

    def panel_title(self, words):
        """The title on a 900 x 1200 panel's header band, under its badge."""
        return self.label("Title", words, 56, (0, 372), (700, 80), bold=True)

    def wide_button(self, name, sprite, op, pos, words, size=(480, 180), children=()):
        """A wide button: its words beside the icon on its left."""
        k = size[1] / 180
        return self.obj(name, [rt(size, pos), image("UI/" + sprite), button(self.UI, op)],
                        [self.label("Caption", words, round(44 * k), (round(50 * k), 4),
                                    (round(320 * k), round(100 * k)), bold=True)] +
                        list(children))

    def video_button(self, name, sprite, op, pos, words):
        """A wide button that plays a video: its words beside the camera."""
        return self.wide_button(name, sprite, op, pos, words)

    def task_rows(self, top, marker, mark_name, color=None):
        """Room for the longest task list; each row carries its marker, so a row left empty
        by a shorter list hides with its marker."""
        rows = []
        for k in range(TASK_ROWS):
            row = self.label("Task%d" % (k + 1), "", 38, (60, top - TASK_PITCH * k), (640, 58),
                             color="#1c3b57", align=ui.LEFT)
            row.children.append(self.obj(mark_name, [rt((44, 44), (-360, 0)),
                                                     image(marker, raycast=False, color=color)]))
            rows.append(row)
        return rows

    # -- the world --

    def world(self):
        obj = self.obj
        self.camera = obj("Main Camera", [comp("Camera", orthographicSize=9.6,
                                               backgroundColor="#eaf6f4")],
                          pos=(0, 0, -10), tag="MainCamera")
        # Zooms onto the operating field last this long and come back to this view.
        self.camera.components.append(comp("Camera_Manager", cam=rid(self.camera),
                                           defaultPos=[0, 0, -10], defaultOrthoSize=VIEW_SIZE,
                                           time=ZOOM_MOVE))
        self.background = obj("Background", [comp(
            "SpriteRenderer", sprite="Sprites/UI/bg_clinic.svg", sortingLayer="Background",
            sortingOrder=0)])
        self.level_holder = obj("Level")
        self.hand = obj("HintHand", [comp("SpriteRenderer", sprite="Sprites/UI/hint_hand.svg",
                                          sortingLayer="Overlay", sortingOrder=10)],
                        active=False, scale=0.9)
        self.hand.components.append(comp("HelpingHand", AnimSpeed=4, delay=0.5,
                                         OperationObject=self.hand.id))

    def effects(self):
        obj = self.obj
        self.task_particles = obj("TaskCompleteEffect", [comp(
            "ParticleSystem", duration=1, looping=True, playOnAwake=False, emissionEnabled=False,
            startLifetime=rnd(0.6, 1.1), startSpeed=rnd(3, 6), startSize=rnd(0.3, 0.6),
            startRotation=rnd(0, 90), rotationSpeed=rnd(-180, 180), startColor="#ffe27a",
            gravityModifier=0.4, shapeAngle=180, shapeRadius=0.5, rateOverTime={"value": 30},
            bursts=[{"time": 0, "count": 30}], sizeOverLifetime=SHRINK,
            colorOverLifetime=FADE_OUT, sprite="Sprites/UI/particle_sparkle.svg",
            sortingLayer="Effects", sortingOrder=5)], pos=(0.5, 0))
        self.glow = obj("GlowEffect", [comp(
            "ParticleSystem", duration=1, looping=False, playOnAwake=False,
            startLifetime=rnd(0.5, 0.8), startSpeed=rnd(0.2, 0.6), startSize=rnd(1.2, 2.0),
            startColor="#fff4c2", shapeAngle=180, bursts=[{"time": 0, "count": 3}],
            sizeOverLifetime={"keys": [{"time": 0, "value": 0.6}, {"time": 1, "value": 1.2}]},
            colorOverLifetime=FADE_OUT, sprite="Sprites/UI/glow.svg", sortingLayer="Effects",
            sortingOrder=4)], active=False)
        self.star_bursts = [obj("StarBurst%d" % (i + 1), [comp(
            "ParticleSystem", duration=0.6, looping=False, playOnAwake=False,
            startLifetime=rnd(0.5, 0.9), startSpeed=rnd(2.5, 5), startSize=rnd(0.25, 0.5),
            startRotation=rnd(0, 90), rotationSpeed=rnd(-200, 200), startColor="#ffd54a",
            shapeAngle=180, shapeRadius=0.3, bursts=[{"time": 0, "count": 26}],
            sizeOverLifetime=SHRINK, colorOverLifetime=FADE_OUT,
            sprite="Sprites/UI/particle_sparkle.svg", sortingLayer="Effects", sortingOrder=6,
            seed=11 + i)], active=False, pos=(x / 100.0, STAR_YS[i] / 100.0))
            for i, x in enumerate(STAR_XS)]
        confetti = obj("Confetti", [], active=False, pos=(0, 10.4))
        for i in range(6):
            confetti.children.append(obj("Confetti%d" % (i + 1), [comp(
                "ParticleSystem", duration=2.5, looping=False, playOnAwake=True,
                startLifetime=rnd(3, 4.5), startSpeed=rnd(0.5, 2.5), startSize=rnd(0.3, 0.5),
                startRotation=rnd(0, 360), rotationSpeed=rnd(-270, 270), gravityModifier=0.25,
                shapeAngle=60, shapeRadius=5.4, rateOverTime={"value": 8},
                bursts=[{"time": 0, "count": 8}], colorOverLifetime=FADE_OUT,
                sprite="Sprites/UI/confetti_%d.svg" % (i + 1), sortingLayer="Overlay",
                sortingOrder=20, seed=31 + i)], pos=(0, 0), scale=1))
        # The confetti's own component plays the first child; the others start with their
        # object.
        confetti.components = [dict(confetti.children[0].components[0])]
        confetti.components[0]["fields"] = dict(confetti.components[0]["fields"],
                                                sprite="Sprites/UI/confetti_1.svg", seed=30)
        confetti.children = confetti.children[1:]
        self.confetti = confetti
        self.ui_fields.update(starsLC=[rid(b) for b in self.star_bursts],
                              CONFETTISwINNING=rid(confetti))

    def services(self):
        self.sounds = embed(self.tree, prefabs.sounds_gp())
        self.SOUNDS_COMP = self.tree.new_id()
        self.sounds["components"][0]["id"] = self.SOUNDS_COMP
        self.achievements = self.obj("Achievements", [comp("Achivement_Stats", Data=[
            {"Val_Complete": v, "Current": 0, "Claimed": False, "ready": False, "Coins": c,
             "Category": cat} for (v, c, cat) in ACHIEVEMENTS])])
        self.event_system = self.obj("EventSystem", [comp("EventSystem")])
        self.ui_fields["eventSystem"] = rid(self.event_system)

    # -- screens --

    def gameplay_screen(self):
        obj, label = self.obj, self.label
        # Two digits on each side of the colon, clear of the clock.
        mins = label("Minutes", "00", 64, (-30, 0), (110, 90), bold=True, align=ui.RIGHT)
        secs = label("Seconds", "00", 64, (115, 0), (110, 90), bold=True, align=ui.LEFT)
        clock = obj("Clock", [rt((84, 84), (-140, 0)), image("UI/icon_clock.svg", raycast=False)])
        timer = obj("Timer", [rt((390, 130), (-300, -100 - BANNER_H), anchor=(0.5, 1)),
                              image("UI/btn_blank.svg", color="#ffffffff")], [
            clock,
            mins,
            label("Colon", ":", 64, (42, 6), (30, 90), bold=True),
            secs,
        ])
        pause_btn = obj("PauseButton", [rt((150, 150), (-100, -100 - BANNER_H), anchor=(1, 1)),
                                        image("UI/btn_pause.svg"), button(self.UI, "Paused")])
        notice_txt = label("NoticeText", "", 40, (60, 4), (800, 130), color="#1c3b57",
                           bold=True)
        hidden_x = -1080
        notice = obj("NoticeBar", [rt((1000, 160), (0, -270 - BANNER_H), anchor=(0.5, 1)),
                                   image("UI/notice_bar.svg", raycast=False)], [notice_txt],
                     pos=(hidden_x, 0))
        # The step's bar sits low, between the body's bottom edge and the tool tray, so it
        # covers neither the operated part nor the portrait under the notice bar.
        filler = obj("Fill", [rt((540, 56), (50, 0)), image(
            "UI/progress_fill.svg", raycast=False, type=1, fillMethod=0, fillOrigin=0,
            fillAmount=0)])
        tool_image = obj("ToolIcon", [rt((110, 110), (-290, 0)),
                                      image(None, raycast=False, preserveAspect=True)])
        progress = obj("StepProgress", [rt((700, 120), (60, 430), anchor=(0.5, 0))], [
            obj("Back", [rt((540, 56), (50, 0)), image("UI/progress_bg.svg", raycast=False)]),
            filler, tool_image], active=False)
        self.powerups = obj("PowerUps", [rt((200, 600), (-120, 0), anchor=(1, 0.5))])
        power_timer, power_tutorial, power_fields = self.power.bar(timer.children[0])
        canvas = self.S.canvas("GamePlayCanvas", 1,
                               [timer, pause_btn, notice, progress, self.powerups, power_timer,
                                power_tutorial], active=False)
        self.ui_fields.update(power_fields, ClockImage=rid(clock))
        self.ui_fields.update(
            gamePlay_Canvas=rid(canvas), mins_txt=rid(mins), sec_txt=rid(secs),
            Notice_Txt=rid(notice_txt), NoticeBar=rid(notice), startPos_noticeBar=[hidden_x, 0],
            StepProgressObj=rid(progress), ToolImage=rid(tool_image), filler=rid(filler),
            PauseButton=rid(pause_btn))
        return canvas

    def description_screen(self):
        obj, label = self.obj, self.label
        # Not ticked yet: a plain bullet before each task of the level to come.
        self.desc_texts = self.task_rows(95, "Interface/ring.svg", "Bullet", color="#2a9d8fff")
        dept = label("Department", "", 44, (0, 378), (700, 60), color="#ffffff", bold=True)
        desc = label("Description", "", 36, (0, 215), (700, 150), color="#1c3b57")
        # Room for "Starting in 9".
        countdown = label("Countdown", "10", 56, (0, -315), (700, 90), color="#e0a21a",
                          bold=True)
        first_play = obj("FirstPlayHint", [rt((200, 200), (200, -560)),
                                           image("UI/hint_hand.svg", raycast=False)],
                         active=False)
        doctor = obj("Doctor", [rt((260, 260), (-300, 560)),
                                image(None, raycast=False, preserveAspect=True)], active=False)
        start = self.wide_button("StartButton", "btn_start.svg", "StartButton_Pressed",
                                 (0, -480), "Start")
        toggles, power_top = self.power.toggles()
        canvas = self.S.canvas("DescriptionCanvas", 2, [
            self.S.backdrop(),
            obj("Panel", [rt((900, 1200), (0, 20)), image("UI/panel_description.svg")],
                [dept, desc] + self.desc_texts + [countdown, start, first_play]),
            doctor, toggles, power_top,
        ])
        self.ui_fields.update(BottomBarStartButton=rid(start),
                              HandObjectONInstructionPanel=rid(first_play))
        self.ui_fields.update(
            description_Canvas=rid(canvas), description_txt=rid(desc),
            DepartmentNameInstructionText=rid(dept), G_Tutorial=rid(first_play),
            dt=rid(countdown), counter=10)
        return canvas

    def pause_screen(self):
        obj, label = self.obj, self.label
        ad_marker = obj("AdMarker", [rt((84, 84), (70, 70)),
                                     image("UI/icon_video.svg", raycast=False)], active=False)
        restart = self.captioned("Restart", "btn_restart.svg", "Restart", (-230, -40), "Restart")
        home = self.S.captioned_button("Home", "btn_home.svg", self.UI, "BackPause", (230, -40),
                                       "Home", children=[ad_marker])
        skip = self.video_button("Skip", "btn_skip.svg", "SkipLevel", (0, -360), "Skip level")

        def switch(name, words, op, on_id, x):
            # The word sits under the switch, off its outline.
            on = obj("On", [rt((70, 70), (0, 0)), image("Interface/check.svg", raycast=False)],
                     id=on_id)
            return obj(name, [rt((200, 120), (x, 220)), image("UI/btn_blank.svg"),
                              button(self.SOUNDS_COMP, op)],
                       [on, label("Label", words, 34, (0, -90), (240, 50), color="#1c3b57",
                                  bold=True)])

        music_on, sfx_on, haptics_on = (self.tree.new_id() for _ in range(3))
        canvas = self.S.canvas("PauseCanvas", 3, [
            self.S.backdrop(),
            obj("Panel", [rt((900, 1200), (0, MREC_SCREEN_LIFT)), image("UI/panel_pause.svg")], [
                self.panel_title("Paused"),
                self.captioned("Resume", "btn_resume.svg", "Resume", (0, -40), "Resume"),
                restart, home, skip,
                switch("Music", "Music", "MusicButtonPressed", music_on, -250),
                switch("Sound", "Sound", "SfxButtonPressed", sfx_on, 0),
                switch("Vibration", "Vibration", "Haptics_ButtonPressed", haptics_on, 250),
            ]),
        ], active=False)
        self.sounds["components"][0]["fields"].update(musicOn=music_on, sfxOn=sfx_on,
                                                      hapticsOnImg=haptics_on)
        self.ui_fields.update(pasue_Canvas=rid(canvas), GamePauseRestartBtn=rid(restart),
                              ad_onPause=rid(ad_marker), SkipLevelButtonOnPause=rid(skip))
        return canvas

    def fail_screen(self):
        skip = self.video_button("Skip", "btn_skip.svg", "SkipLevel", (0, -360), "Skip level")
        canvas = self.S.canvas("FailCanvas", 3, [
            self.S.backdrop(),
            self.obj("Panel", [rt((900, 1200), (0, MREC_SCREEN_LIFT)),
                               image("UI/panel_fail.svg")], [
                self.panel_title("Time's up!"),
                self.label("Reason", "The patient still needs you.\nTry again!", 44, (0, 180),
                           (760, 140), color="#1c3b57"),
                self.captioned("Restart", "btn_restart.svg", "Restart", (-150, -40), "Restart"),
                self.captioned("Home", "btn_home.svg", "Home", (150, -40), "Home"),
                skip,
            ]),
        ], active=False)
        self.ui_fields.update(fail_Canvas=rid(canvas), SkipLevelButton=rid(skip))
        return canvas

    def complete_screen(self):
        obj, label = self.obj, self.label
        # First page: the patient and every task, ticked one by one once it shows.
        patient = label("PatientName", "", 44, (0, 378), (700, 60), color="#1c3b57", bold=True)
        dept = label("DepartmentName", "", 34, (0, 290), (700, 50), color="#4a6a85")
        praise = label("Praise", "", 60, (0, 200), (760, 100), color="#e0a21a", bold=True)
        tasks = self.task_rows(115, "Interface/check.svg", "Tick")
        okay = self.wide_button("OkayButton", "btn_okay.svg", "OkayButtonPressed", (0, -440),
                                "Continue")
        task_list = obj("TaskListPanel", [rt((900, 1200), (0, 0)),
                                          image("UI/panel_complete.svg")],
                        [patient, dept, praise] + tasks + [okay])

        # Second page: the stars and the rewards.
        star_row = obj("StarRow", [rt((556, 241), on_panel(500, 166)),
                                   image("UI/stars_0.svg", raycast=False)])
        shines = [obj("Shine%d" % (i + 1), [rt((STAR_SIZES[i] * 26 // 15,) * 2, (x, STAR_YS[i])),
                                            image("UI/sparkle.svg", raycast=False,
                                                  color="#ffffffb0")],
                      active=False) for i, x in enumerate(STAR_XS)]
        star_pops = [obj("Star%d" % (i + 1), [rt((STAR_SIZES[i],) * 2, (x, STAR_YS[i])),
                                              image("UI/icon_star_filled.svg", raycast=False)],
                         active=False) for i, x in enumerate(STAR_XS)]

        def reward_row(name, caption, py):
            value = label("Value", "00", 60, (210, 0), (240, 100), color="#1c3b57", bold=True,
                          align=ui.RIGHT)
            row = obj(name, [rt((800, 140), (0, on_panel(500, py)[1]))], [
                label("Caption", caption, 44, (-40, 0), (400, 100), color="#4a6a85",
                      align=ui.LEFT), value])
            return row, value

        row_level, level_val = reward_row("LevelReward", "Level", 550)
        row_perf, perf_val = reward_row("PerformanceReward", "Performance", 720)
        row_bonus, bonus_val = reward_row("BonusReward", "Bonus", 890)
        total = label("Total", "00", 84, (180, on_panel(500, 1080)[1]), (400, 130),
                      color="#c2561a", bold=True, align=ui.RIGHT)
        ribbon = label("Ribbon", "", 60, (0, on_panel(500, 345)[1]), (760, 120), bold=True)
        double_txt = label("Amount", "X0", 48, (60, 6), (240, 90), bold=True)
        double_btn = obj("DoubleButton", [rt((420, 158), (0, -865)), image("UI/btn_double.svg"),
                                          button(self.UI, "GiveDoubleReward")], [double_txt],
                         active=False)
        # The bonus levels, offered beside the video button after a department's last level.
        def bonus_button(name, op, picture, words, x):
            return obj(name, [rt((300, 150), (x, -865)), image("UI/btn_blank.svg"),
                              button(self.GM, op)], [
                obj("Picture", [rt((96, 96), (-92, 6)),
                                image(picture, raycast=False, preserveAspect=True)]),
                label("Caption", words, 34, (46, 6), (180, 110), bold=True)])
        bonus = obj("BonusLevels", [rt((0, 0), (0, 0))], [
            bonus_button("GermsBonus", "PlayGermsLevel", "Patient/germ_green.svg",
                         "Bonus\nGerms", -400),
            bonus_button("PuzzleBonus", "PlayPuzzleLevel", "Patient/heart_piece_1.svg",
                         "Bonus\nPuzzle", 400)], active=False)
        buttons_y = on_panel(500, 1255)[1]
        next_btn = self.ui_button("Next", "btn_next.svg", "Next", (220, buttons_y), (170, 170))
        home_btn = self.ui_button("Home", "btn_home.svg", "Home", (-220, buttons_y), (170, 170))
        restart_btn = self.ui_button("Restart", "btn_restart.svg", "Restart", (0, buttons_y),
                                     (170, 170))
        reward_page = obj("RewardPanel", [rt((1000, 1400), (0, REWARD_Y)),
                                          image("UI/panel_reward.svg", raycast=False)])
        # The reward page shares the screen with the medium-rectangle ad at the bottom: it is
        # drawn smaller and higher, its buttons clear of the ad's box.
        complete_page = obj("CompletePanel", [rt((0, 0), (0, 320), anchor=(0, 0),
                                                 anchor_max=(1, 1))],
                            [reward_page] + shines + [star_row] + star_pops +
                            [ribbon, row_level, row_perf, row_bonus, total, double_btn,
                             bonus, home_btn, restart_btn, next_btn], active=False,
                            scale=(0.8, 0.8, 1))

        mode_completed = obj("ModeCompleted", [stretch()], [
            self.S.backdrop("cc"),
            obj("Panel", [rt((900, 1200), (0, 0)), image("UI/panel_complete.svg")], [
                obj("Unlocked", [rt((220, 220), (0, 250)),
                                 image("UI/icon_star_filled.svg", raycast=False)]),
                label("Title", "New department unlocked", 56, (0, 20), (760, 160),
                      color="#1c3b57", bold=True),
                self.captioned("Menu", "btn_next.svg", "Close_MC", (0, -330), "Menu"),
            ]),
        ], active=False)

        canvas = self.S.canvas("CompleteCanvas", 3, [task_list, complete_page, mode_completed],
                               active=False)
        self.ui_fields.update(
            complete_Canvas=rid(canvas), ModeCompleted=rid(mode_completed),
            DepartmentNameCompleteText=rid(ribbon), taskListPanel=rid(task_list),
            completePanel=rid(complete_page), completeMsg_txt=rid(praise),
            patientName_txt=rid(patient), deptName_txt=rid(dept),
            task1_txt=rid(tasks[0]), task2_txt=rid(tasks[1]), task3_txt=rid(tasks[2]),
            task4_txt=rid(tasks[3]), extraTask_txts=[rid(t) for t in tasks[4:]],
            taskTicks=[rid(t.children[0]) for t in tasks],
            rewardCoin_txt=rid(total), LevelRewardTxt=rid(level_val),
            PerformanceRewardTxt=rid(perf_val), BonusRewardTxt=rid(bonus_val),
            _2XBonusTxt=rid(double_txt), _2XBonusBtn=rid(double_btn),
            BonusLevelButtons=rid(bonus),
            patientsName=PATIENT_NAMES, CompleteMsgs=PRAISE,
            stars=[rid(s) for s in star_pops], starShineLC=[rid(s) for s in shines],
            CompleteVariations=["Sprites/UI/stars_%d.svg" % n for n in (1, 2, 3)],
            CompletePanelIMAge=rid(star_row))
        return canvas

    def overlays(self):
        obj, label = self.obj, self.label
        # The screen dims a little through a screen change (the manager sets how far), no
        # white flash.
        fade = obj("Fade", [stretch(), image(color="#102030ff", raycast=False)], active=False)
        fade_canvas = self.S.canvas("FadeCanvas", 8, [fade])
        loading = self.S.canvas("LoadingCanvas", 9, [
            obj("Back", [stretch(), image(color="#1f6f8bff")]),
            label("Text", "LOADING\n<size=40>Please Wait</size>", 72, (0, 0), (900, 300),
                  bold=True),
        ], active=False)
        message = self.S.canvas("MessageCanvas", 10, [
            self.S.backdrop("cc"),
            obj("Panel", [rt((720, 960), (0, 0)), image("UI/panel_fail.svg")], [
                label("Top", "Oops!", 80, (0, 150), (600, 120), color="#1c3b57", bold=True),
                label("Middle", "Try Again Later", 52, (0, 20), (600, 100), color="#4a6a85"),
                self.wide_button("OkayButton", "btn_okay.svg", "CloseMessage", (0, -200), "Okay",
                                 size=(400, 150)),
            ]),
        ], active=False)
        self.ui_fields.update(Fade_Img=rid(fade), UI_fadeDelay=0.4, FadeTime=1.5,
                              PauseAdLimited=0, loading_Canvas=rid(loading),
                              message_Canvas=rid(message))
        return [fade_canvas, loading, message]

    # -- the whole scene --

    def build(self):
        self.world()
        self.effects()
        self.services()
        gameplay = self.gameplay_screen()
        description = self.description_screen()
        pause = self.pause_screen()
        fail = self.fail_screen()
        complete = self.complete_screen()
        fade, loading, message = self.overlays()
        power_buy, power_info = self.power.panels()

        gp_ui = Obj(self.tree, "GP_UI", id=self.UI)
        gp_ui.components = [comp("GP_UI_Manager", **self.ui_fields)]
        gp_ui.children = [description, gameplay, pause, fail, complete, power_buy, power_info, fade,
                          loading, message]
        gm = Obj(self.tree, "GameManager", id=self.GM)
        gm.components = [comp(
            "GameManager", ui_manager=self.UI, sound_manager=self.SOUNDS_COMP,
            camera_main=rid(self.camera),
            Hand=rid(self.hand),
            # The description screen waits up to 10 s before play starts.
            TotalTime=15, TaskCompleteParticles=rid(self.task_particles),
            GlowParticles=rid(self.glow), isTestMode=False, interval=1,
            PowerUpsButtons=rid(self.powerups),
            descriptiontexts=[rid(t) for t in self.desc_texts],
            LevelHolder=rid(self.level_holder), **self.power.gm_fields)]

        objects = ([self.camera, self.background, gm, self.level_holder, self.hand,
                    self.task_particles, self.glow] + self.star_bursts +
                   [self.confetti, self.sounds, self.achievements, self.event_system, gp_ui])
        return {"objects": [o if isinstance(o, dict) else o.to_json() for o in objects]}


def build():
    return GameplayScene().build()


def generate(out):
    out.json(PATH, build(), WRITER)
