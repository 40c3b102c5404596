"""The gameplay scene, assets/Scenes/Gameplay.json: the scene around a level (camera, level
holder, hint hand, effects, sounds, achievements) and its screens (description, gameplay,
pause, fail, complete with its reward page, department completed, loading, message, fade).

UI is laid out on the 1080 x 1920 reference canvas; positions are from the anchor, y up.
The world camera shows 10.8 x 19.2 units, so one world unit is 100 canvas units."""

from .. import ui
from ..tree import Obj, Tree, comp, embed
from ..ui import button, image, rt, stretch
from . import prefabs

WRITER = "tools/kit/scenes/gameplay.py"
PATH = "Scenes/Gameplay.json"
# The description and complete pages have a row for each task of the longest level.
TASK_ROWS = 6
TASK_PITCH = 62


def rnd(lo, hi):
    return {"value": lo, "random": True, "valueMax": hi}


def build():
    tree = Tree()
    S = ui.Screens(tree)
    new_id = tree.new_id
    obj, label, canvas, backdrop = S.obj, S.label, S.canvas, S.backdrop

    def icon_button(name, sprite, op, pos, size=(200, 200), active=True, ui=None):
        return S.icon_button(name, sprite, ui, op, pos, size, active=active)

    def panel_title(words):
        """The title on a 900 x 1200 panel's header band, under its badge."""
        return label("Title", words, 56, (0, 372), (700, 80), bold=True)

    def video_button(name, sprite, op, pos, words):
        """A wide button that plays a video: its words beside the camera on its left."""
        return obj(name, [rt((480, 180), pos), image("UI/" + sprite), button(UI, op)],
                   [label("Caption", words, 44, (50, 4), (320, 100), bold=True)])

    # --- the controllers' own objects (ids are needed up front) ---

    GM = new_id()  # GameManager object
    UI = new_id()  # GP_UI_Manager object

    # --- world ---

    camera = obj("Main Camera", [comp("Camera", orthographicSize=9.6, backgroundColor="#eaf6f4")],
                 pos=(0, 0, -10), tag="MainCamera")
    background = obj("Background", [comp("SpriteRenderer", sprite="Sprites/UI/bg_clinic.svg",
                                         sortingLayer="Background", sortingOrder=0)])
    level_holder = obj("Level")

    hand = obj("HintHand", [comp("SpriteRenderer", sprite="Sprites/UI/hint_hand.svg",
                                 sortingLayer="Overlay", sortingOrder=10)],
               active=False, scale=0.9)
    hand.components.append(comp("HelpingHand", AnimSpeed=4, delay=0.5, OperationObject=hand.id))

    FADE_OUT = [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 0.7, "color": [1, 1, 1, 1]},
                {"time": 1, "color": [1, 1, 1, 0]}]
    SHRINK = {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0.2}]}

    task_particles = obj("TaskCompleteEffect", [comp(
        "ParticleSystem", duration=1, looping=True, playOnAwake=False, emissionEnabled=False,
        startLifetime=rnd(0.6, 1.1), startSpeed=rnd(3, 6), startSize=rnd(0.3, 0.6),
        startRotation=rnd(0, 90), rotationSpeed=rnd(-180, 180), startColor="#ffe27a",
        gravityModifier=0.4, shapeAngle=180, shapeRadius=0.5, rateOverTime={"value": 30},
        bursts=[{"time": 0, "count": 30}], sizeOverLifetime=SHRINK, colorOverLifetime=FADE_OUT,
        sprite="Sprites/UI/particle_sparkle.svg", sortingLayer="Effects", sortingOrder=5)],
        pos=(0.5, 0))
    glow = obj("GlowEffect", [comp(
        "ParticleSystem", duration=1, looping=False, playOnAwake=False, startLifetime=rnd(0.5, 0.8),
        startSpeed=rnd(0.2, 0.6), startSize=rnd(1.2, 2.0), startColor="#fff4c2", shapeAngle=180,
        bursts=[{"time": 0, "count": 3}], sizeOverLifetime={"keys": [{"time": 0, "value": 0.6},
                                                                     {"time": 1, "value": 1.2}]},
        colorOverLifetime=FADE_OUT, sprite="Sprites/UI/glow.svg", sortingLayer="Effects",
        sortingOrder=4)], active=False)

    # The reward page's star row sits on the sockets of the reward panel's picture, over a clear
    # part of the screen, so the star bursts (drawn with the world, under the canvases) shine out
    # around the stars. The panel (1000 x 1400) is centred 120 units below the screen centre.
    REWARD_Y = -120

    def on_panel(px, py):
        """Canvas position of a point of the reward panel's picture (origin top left)."""
        return (px - 500, REWARD_Y + 700 - py)

    STAR_ROW_Y = on_panel(500, 185)[1]
    STAR_XS = [-190, 0, 190]
    # The star row's middle star is bigger and sits higher than the two beside it; each pop-up
    # star covers its own star of the row exactly.
    STAR_YS = [STAR_ROW_Y, on_panel(500, 159)[1], STAR_ROW_Y]
    STAR_SIZES = [150, 202, 150]
    star_bursts = []
    for i, x in enumerate(STAR_XS):
        star_bursts.append(obj("StarBurst%d" % (i + 1), [comp(
            "ParticleSystem", duration=0.6, looping=False, playOnAwake=False,
            startLifetime=rnd(0.5, 0.9), startSpeed=rnd(2.5, 5), startSize=rnd(0.25, 0.5),
            startRotation=rnd(0, 90), rotationSpeed=rnd(-200, 200), startColor="#ffd54a",
            shapeAngle=180, shapeRadius=0.3, bursts=[{"time": 0, "count": 26}],
            sizeOverLifetime=SHRINK, colorOverLifetime=FADE_OUT,
            sprite="Sprites/UI/particle_sparkle.svg", sortingLayer="Effects", sortingOrder=6,
            seed=11 + i)], active=False, pos=(x / 100.0, STAR_YS[i] / 100.0)))

    confetti = obj("Confetti", [], active=False, pos=(0, 10.4))
    for i in range(6):
        confetti.children.append(obj("Confetti%d" % (i + 1), [comp(
            "ParticleSystem", duration=2.5, looping=False, playOnAwake=True,
            startLifetime=rnd(3, 4.5), startSpeed=rnd(0.5, 2.5), startSize=rnd(0.3, 0.5),
            startRotation=rnd(0, 360), rotationSpeed=rnd(-270, 270), gravityModifier=0.25,
            shapeAngle=60, shapeRadius=5.4, rateOverTime={"value": 8},
            bursts=[{"time": 0, "count": 8}],
            colorOverLifetime=FADE_OUT, sprite="Sprites/UI/confetti_%d.svg" % (i + 1),
            sortingLayer="Overlay", sortingOrder=20, seed=31 + i)], pos=(0, 0), scale=1))
    # The confetti's own component plays the first child; the others start with their object.
    confetti.components = [dict(confetti.children[0].components[0])]
    confetti.components[0]["fields"] = dict(confetti.components[0]["fields"],
                                            sprite="Sprites/UI/confetti_1.svg", seed=30)
    confetti.children = confetti.children[1:]

    sounds = embed(tree, prefabs.sounds_gp())
    SOUNDS_COMP = new_id()
    sounds["components"][0]["id"] = SOUNDS_COMP

    achievements = obj("Achievements", [comp("Achivement_Stats", Data=[
        {"Val_Complete": v, "Current": 0, "Claimed": False, "ready": False, "Coins": c,
         "Category": cat} for (v, c, cat) in [
            (3, 100, 1), (6, 200, 1), (9, 400, 1), (3, 150, 3), (3, 200, 5), (3, 250, 7),
            (1, 100, 2), (1, 150, 4), (7, 300, 10)]])])
    event_system = obj("EventSystem", [comp("EventSystem")])

    # --- gameplay screen ---

    # Two digits on each side of the colon, clear of the clock.
    mins = label("Minutes", "00", 64, (-30, 0), (110, 90), bold=True, align=5)
    secs = label("Seconds", "00", 64, (115, 0), (110, 90), bold=True, align=3)
    timer = obj("Timer", [rt((390, 130), (-300, -100), anchor=(0.5, 1)),
                          image("UI/btn_blank.svg", color="#ffffffff")], [
        obj("Clock", [rt((84, 84), (-140, 0)), image("UI/icon_clock.svg", raycast=False)]),
        mins,
        label("Colon", ":", 64, (42, 6), (30, 90), bold=True),
        secs,
    ])
    pause_btn = obj("PauseButton", [rt((150, 150), (-100, -100), anchor=(1, 1)),
                                    image("UI/btn_pause.svg"), button(UI, "Paused")])
    notice_txt = label("NoticeText", "", 40, (60, 4), (800, 130), color="#1c3b57", bold=True)
    NOTICE_HIDDEN_X = -1080
    notice = obj("NoticeBar", [rt((1000, 160), (0, -270), anchor=(0.5, 1)),
                               image("UI/notice_bar.svg", raycast=False)], [notice_txt],
                 pos=(NOTICE_HIDDEN_X, 0))
    # The step's bar sits under the notice bar, right of the patient's portrait and above
    # the body's top edge, so it covers neither.
    filler = obj("Fill", [rt((540, 56), (50, 0)), image(
        "UI/progress_fill.svg", raycast=False, type=1, fillMethod=0, fillOrigin=0, fillAmount=0)])
    tool_image = obj("ToolIcon", [rt((110, 110), (-290, 0)), image(None, raycast=False,
                                                                    preserveAspect=True)])
    progress = obj("StepProgress", [rt((700, 120), (165, -430), anchor=(0.5, 1))], [
        obj("Back", [rt((540, 56), (50, 0)), image("UI/progress_bg.svg", raycast=False)]),
        filler, tool_image], active=False)
    powerups = obj("PowerUps", [rt((200, 600), (-120, 0), anchor=(1, 0.5))])
    gameplay_canvas = canvas("GamePlayCanvas", 1,
                             [timer, pause_btn, notice, progress, powerups], active=False)

    # --- description screen ---

    def task_rows(top, marker, mark_name, color=None):
        """Room for the longest task list; each row carries its marker, so a row left empty
        by a shorter list hides with its marker."""
        rows = []
        for k in range(TASK_ROWS):
            row = label("Task%d" % (k + 1), "", 38, (60, top - TASK_PITCH * k), (640, 58),
                        color="#1c3b57", align=ui.LEFT)
            row.children.append(obj(mark_name, [rt((44, 44), (-360, 0)),
                                             image(marker, raycast=False, color=color)]))
            rows.append(row)
        return rows

    # Not ticked yet: a plain bullet before each task of the level to come.
    desc_texts = task_rows(95, "Interface/ring.svg", "Bullet", color="#2a9d8fff")
    dept_instr = label("Department", "", 44, (0, 378), (700, 60), color="#ffffff", bold=True)
    desc_txt = label("Description", "", 36, (0, 215), (700, 150), color="#1c3b57")
    # Room for "Starting in 9".
    countdown = label("Countdown", "10", 56, (0, -315), (700, 90), color="#e0a21a", bold=True)
    g_tutorial = obj("FirstPlayHint", [rt((200, 200), (200, -560)),
                                       image("UI/hint_hand.svg", raycast=False)],
                     active=False)
    doctor = obj("Doctor", [rt((260, 260), (-300, 560)), image(None, raycast=False,
                                                                 preserveAspect=True)],
                 active=False)
    start_btn = obj("StartButton", [rt((480, 180), (0, -480)), image("UI/btn_start.svg"),
                                    button(UI, "StartButton_Pressed")])
    description_canvas = canvas("DescriptionCanvas", 2, [
        backdrop(),
        obj("Panel", [rt((900, 1200), (0, 20)), image("UI/panel_description.svg")],
            [dept_instr, desc_txt] + desc_texts + [countdown, start_btn, g_tutorial]),
        doctor,
    ])

    # --- pause screen ---

    ad_marker = obj("AdMarker", [rt((84, 84), (70, 70)), image("UI/icon_video.svg", raycast=False)],
                    active=False)
    restart_pause = S.captioned_button("Restart", "btn_restart.svg", UI, "Restart", (-230, -40),
                                       "Restart")
    home_pause = S.captioned_button("Home", "btn_home.svg", UI, "BackPause", (230, -40), "Home",
                                    children=[ad_marker])
    skip_pause = video_button("Skip", "btn_skip.svg", "SkipLevel", (0, -360), "Skip level")

    def switch(name, label_text, op, on_id, x):
        on = obj("On", [rt((70, 70), (0, 0)), image("Interface/check.svg", raycast=False)],
                 id=on_id)
        return obj(name, [rt((200, 120), (x, 220)), image("UI/btn_blank.svg"),
                          button(SOUNDS_COMP, op)],
                   [on, label("Label", label_text, 34, (0, -90), (240, 50), color="#1c3b57",
                              bold=True)])

    MUSIC_ON, SFX_ON, HAPTICS_ON = new_id(), new_id(), new_id()
    pause_canvas = canvas("PauseCanvas", 3, [
        backdrop(),
        obj("Panel", [rt((900, 1200), (0, 0)), image("UI/panel_pause.svg")], [
            panel_title("Paused"),
            S.captioned_button("Resume", "btn_resume.svg", UI, "Resume", (0, -40), "Resume"),
            restart_pause, home_pause, skip_pause,
            switch("Music", "Music", "MusicButtonPressed", MUSIC_ON, -250),
            switch("Sound", "Sound", "SfxButtonPressed", SFX_ON, 0),
            switch("Vibration", "Vibration", "Haptics_ButtonPressed", HAPTICS_ON, 250),
        ]),
    ], active=False)
    sounds["components"][0]["fields"].update(musicOn=MUSIC_ON, sfxOn=SFX_ON,
                                             hapticsOnImg=HAPTICS_ON)

    # --- fail screen ---

    skip_fail = video_button("Skip", "btn_skip.svg", "SkipLevel", (0, -360), "Skip level")
    fail_canvas = canvas("FailCanvas", 3, [
        backdrop(),
        obj("Panel", [rt((900, 1200), (0, 0)), image("UI/panel_fail.svg")], [
            panel_title("Time's up!"),
            label("Reason", "The patient still needs you.\nTry again!", 44, (0, 180), (760, 140),
                  color="#1c3b57"),
            S.captioned_button("Restart", "btn_restart.svg", UI, "Restart", (-150, -40),
                               "Restart"),
            S.captioned_button("Home", "btn_home.svg", UI, "Home", (150, -40), "Home"),
            skip_fail,
        ]),
    ], active=False)

    # --- complete screen ---

    patient_name = label("PatientName", "", 44, (0, 378), (700, 60), color="#1c3b57", bold=True)
    dept_name = label("DepartmentName", "", 34, (0, 290), (700, 50), color="#4a6a85")
    complete_msg = label("Praise", "", 60, (0, 200), (760, 100), color="#e0a21a", bold=True)
    # The ticks show one by one once the page is on screen.
    tasks = task_rows(115, "Interface/check.svg", "Tick")
    okay_btn = obj("OkayButton", [rt((480, 180), (0, -440)), image("UI/btn_okay.svg"),
                                  button(UI, "OkayButtonPressed")])
    task_list = obj("TaskListPanel", [rt((900, 1200), (0, 0)), image("UI/panel_complete.svg")],
                    [patient_name, dept_name, complete_msg] + tasks + [okay_btn])

    star_row = obj("StarRow", [rt((556, 241), on_panel(500, 166)),
                               image("UI/stars_0.svg", raycast=False)])
    shines = [obj("Shine%d" % (i + 1), [rt((STAR_SIZES[i] * 26 // 15,) * 2, (x, STAR_YS[i])),
                                        image("UI/sparkle.svg", raycast=False, color="#ffffffb0")],
                  active=False) for i, x in enumerate(STAR_XS)]
    star_pops = [obj("Star%d" % (i + 1), [rt((STAR_SIZES[i],) * 2, (x, STAR_YS[i])),
                                          image("UI/icon_star_filled.svg", raycast=False)],
                     active=False) for i, x in enumerate(STAR_XS)]

    def reward_row(name, caption, py):
        value = label("Value", "00", 60, (210, 0), (240, 100), color="#1c3b57", bold=True, align=5)
        row = obj(name, [rt((800, 140), (0, on_panel(500, py)[1]))], [
            label("Caption", caption, 44, (-40, 0), (400, 100), color="#4a6a85", align=3), value])
        return row, value

    row_level, level_val = reward_row("LevelReward", "Level", 550)
    row_perf, perf_val = reward_row("PerformanceReward", "Performance", 720)
    row_bonus, bonus_val = reward_row("BonusReward", "Bonus", 890)
    total_val = label("Total", "00", 84, (180, on_panel(500, 1080)[1]), (400, 130),
                      color="#c2561a", bold=True, align=5)
    ribbon = label("Ribbon", "", 60, (0, on_panel(500, 345)[1]), (760, 120), bold=True)
    double_txt = label("Amount", "X0", 48, (60, 6), (240, 90), bold=True)
    double_btn = obj("DoubleButton", [rt((420, 158), (0, -865)), image("UI/btn_double.svg"),
                                      button(UI, "GiveDoubleReward")], [double_txt], active=False)
    BUTTONS_Y = on_panel(500, 1255)[1]
    next_btn = icon_button("Next", "btn_next.svg", "Next", (220, BUTTONS_Y), (170, 170), ui=UI)
    home_btn = icon_button("Home", "btn_home.svg", "Home", (-220, BUTTONS_Y), (170, 170), ui=UI)
    restart_btn = icon_button("Restart", "btn_restart.svg", "Restart", (0, BUTTONS_Y), (170, 170),
                              ui=UI)
    reward_page = obj("RewardPanel", [rt((1000, 1400), (0, REWARD_Y)),
                                      image("UI/panel_reward.svg", raycast=False)])
    complete_page = obj("CompletePanel", [stretch()],
                        [reward_page] + shines + [star_row] + star_pops +
                        [ribbon, row_level, row_perf, row_bonus, total_val, double_btn, home_btn,
                         restart_btn, next_btn], active=False)

    mode_completed = obj("ModeCompleted", [stretch()], [
        backdrop("cc"),
        obj("Panel", [rt((900, 1200), (0, 0)), image("UI/panel_complete.svg")], [
            obj("Unlocked", [rt((220, 220), (0, 250)), image("UI/icon_star_filled.svg",
                                                               raycast=False)]),
            label("Title", "New department unlocked", 56, (0, 20), (760, 160), color="#1c3b57",
                  bold=True),
            icon_button("Menu", "btn_next.svg", "Close_MC", (0, -330), ui=UI),
        ]),
    ], active=False)

    complete_canvas = canvas("CompleteCanvas", 3, [task_list, complete_page, mode_completed],
                             active=False)

    # --- overlays ---

    # The screen dims a little through a screen change (the manager sets how far), no
    # white flash.
    fade_img = obj("Fade", [stretch(), image(color="#102030ff", raycast=False)], active=False)
    fade_canvas = canvas("FadeCanvas", 8, [fade_img])
    loading_canvas = canvas("LoadingCanvas", 9, [
        obj("Back", [stretch(), image(color="#1f6f8bff")]),
        label("Text", "LOADING\n<size=40>Please Wait</size>", 72, (0, 0), (900, 300), bold=True),
    ], active=False)
    message_canvas = canvas("MessageCanvas", 10, [
        backdrop("cc"),
        obj("Panel", [rt((720, 960), (0, 0)), image("UI/panel_fail.svg")], [
            label("Top", "Oops!", 80, (0, 150), (600, 120), color="#1c3b57", bold=True),
            label("Middle", "Try Again Later", 52, (0, 20), (600, 100), color="#4a6a85"),
            obj("OkayButton", [rt((400, 150), (0, -200)), image("UI/btn_okay.svg"),
                               button(UI, "CloseMessage")]),
        ]),
    ], active=False)

    def rid(o):
        return o.id

    ui_fields = {
        "description_Canvas": rid(description_canvas),
        "gamePlay_Canvas": rid(gameplay_canvas),
        "pasue_Canvas": rid(pause_canvas),
        "complete_Canvas": rid(complete_canvas),
        "ModeCompleted": rid(mode_completed),
        "fail_Canvas": rid(fail_canvas),
        "loading_Canvas": rid(loading_canvas),
        "eventSystem": rid(event_system),
        "mins_txt": rid(mins),
        "sec_txt": rid(secs),
        "Fade_Img": rid(fade_img),
        "description_txt": rid(desc_txt),
        "Notice_Txt": rid(notice_txt),
        "NoticeBar": rid(notice),
        "startPos_noticeBar": [NOTICE_HIDDEN_X, 0],
        "DepartmentNameInstructionText": rid(dept_instr),
        "DepartmentNameCompleteText": rid(ribbon),
        "StepProgressObj": rid(progress),
        "ToolImage": rid(tool_image),
        "filler": rid(filler),
        "UI_fadeDelay": 0.4,
        "FadeTime": 1.5,
        "PauseAdLimited": 0,
        "GamePauseRestartBtn": rid(restart_pause),
        "PauseButton": rid(pause_btn),
        "G_Tutorial": rid(g_tutorial),
        "dt": rid(countdown),
        "counter": 10,
        "ad_onPause": rid(ad_marker),
        "taskListPanel": rid(task_list),
        "completePanel": rid(complete_page),
        "completeMsg_txt": rid(complete_msg),
        "patientName_txt": rid(patient_name),
        "deptName_txt": rid(dept_name),
        "task1_txt": rid(tasks[0]),
        "task2_txt": rid(tasks[1]),
        "task3_txt": rid(tasks[2]),
        "task4_txt": rid(tasks[3]),
        "extraTask_txts": [rid(t) for t in tasks[4:]],
        "taskTicks": [rid(t.children[0]) for t in tasks],
        "rewardCoin_txt": rid(total_val),
        "LevelRewardTxt": rid(level_val),
        "PerformanceRewardTxt": rid(perf_val),
        "BonusRewardTxt": rid(bonus_val),
        "_2XBonusTxt": rid(double_txt),
        "_2XBonusBtn": rid(double_btn),
        "patientsName": ["Mr. Hobbs", "Ms. Patel", "Grandpa Joe", "Little Tom", "Mrs. Rivera",
                         "Coach Miller", "Aunt Rosa", "Mr. Chen"],
        "CompleteMsgs": ["Great Job!", "Well Done!", "Excellent!", "Amazing!", "Perfect!"],
        "starsLC": [rid(b) for b in star_bursts],
        "stars": [rid(s) for s in star_pops],
        "starShineLC": [rid(s) for s in shines],
        "CompleteVariations": ["Sprites/UI/stars_1.svg", "Sprites/UI/stars_2.svg",
                               "Sprites/UI/stars_3.svg"],
        "CompletePanelIMAge": rid(star_row),
        "CONFETTISwINNING": rid(confetti),
        "SkipLevelButton": rid(skip_fail),
        "SkipLevelButtonOnPause": rid(skip_pause),
        "message_Canvas": rid(message_canvas),
    }
    gp_ui = Obj(tree, "GP_UI", id=UI)
    gp_ui.components = [comp("GP_UI_Manager", **ui_fields)]
    gp_ui.children = [description_canvas, gameplay_canvas, pause_canvas, fail_canvas,
                      complete_canvas, fade_canvas, loading_canvas, message_canvas]

    gm = Obj(tree, "GameManager", id=GM)
    gm.components = [comp(
        "GameManager", ui_manager=UI, sound_manager=SOUNDS_COMP, Hand=rid(hand),
        # The description screen waits up to 10 s before play starts.
        TotalTime=15, TaskCompleteParticles=rid(task_particles), GlowParticles=rid(glow),
        isTestMode=False, interval=1, PowerUpsButtons=rid(powerups),
        descriptiontexts=[rid(t) for t in desc_texts], LevelHolder=rid(level_holder))]

    objects = [camera, background, gm, level_holder, hand, task_particles, glow] + star_bursts + \
        [confetti, sounds, achievements, event_system, gp_ui]
    return {"objects": [o if isinstance(o, dict) else o.to_json() for o in objects]}


def generate(out):
    out.json(PATH, build(), WRITER)
