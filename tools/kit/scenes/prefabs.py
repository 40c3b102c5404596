"""Prefabs: the sound services of the menu and of the gameplay scene, and the game
services. The gameplay scene embeds Sounds_GP with its ids moved."""

from .. import ui
from ..tree import Obj, Tree, comp
from ..ui import image, rt, stretch

WRITER = "tools/kit/scenes/prefabs.py"

TOOL_CLIPS = ["tool_click", "tool_whoosh", "tool_scrub", "tool_pop", "tool_spray", "tool_snip",
              "tool_drop", "tool_water", "tool_squeeze", "tool_inject"]


def clip(name):
    return "Sounds/%s.wav" % name


def _sources(music):
    """The Music source (ids 1, 2) and the Sfx source (ids 3, 4) of a sound service."""
    return [
        {"name": "Music", "id": 1, "components": [
            {"type": "AudioSource", "id": 2,
             "fields": {"clip": clip(music), "loop": True, "volume": 0.6}}]},
        {"name": "Sfx", "id": 3, "components": [
            {"type": "AudioSource", "id": 4, "fields": {"playOnAwake": False}}]},
    ]


def sound_manager():
    return {"name": "SoundManager", "components": [{"type": "SoundManager", "fields": {
        "music_Source": 2, "sfx_Source": 4, "ButtonClick_clip": clip("button"),
        "docUnlock_Clip": clip("unlock"), "reward_Clip": clip("reward"),
        "alert_Clip": clip("alert")}}], "children": _sources("music_menu")}


def sounds_gp():
    return {"name": "Sounds_GP", "components": [{"type": "Sounds_GP", "fields": {
        "music_Source": 2, "sfx_Source": 4, "ButtonClick_clip": clip("button"),
        "complete_clip": clip("complete"), "fail_clip": clip("fail"),
        "tool_clips": [clip(c) for c in TOOL_CLIPS], "tick_clip": clip("tick"),
        "StepComplete_Clips": [clip("step_complete_%d" % i) for i in range(1, 9)],
        "LevelComplete_Clips": [clip("level_complete_%d" % i) for i in (1, 2)]}}],
        "children": _sources("music_gameplay")}


def services():
    """The game services with the ad break's panel and the ad backdrops, each on its own
    canvas above every screen of the game and below the ads the ad services draw."""
    tree = Tree()
    S = ui.Screens(tree)
    root = Obj(tree, "Services")
    ct = tree.new_id()
    counter = S.obj("Counter", [rt((300, 220), (0, -60))])
    counter_txt = counter.add("Text", text="1", fontSize=160, color="#1c3b57", fontStyle=1,
                              alignment=ui.CENTRE)
    ad_break = S.canvas("AdBreakCanvas", 30000, [
        S.backdrop("dd"),
        S.obj("Card", [rt((760, 560)), image(color="#f7f7f2")], [
            S.label("Title", "Ad Break", 72, (0, 170), (700, 100), color="#1c3b57", bold=True),
            counter,
            S.label("Caption", "An ad is coming up", 40, (0, -200), (700, 70),
                    color="#5a6472")])], active=False)
    # The cover only hides the game while an interstitial is up; the ad takes the taps, and
    # the game takes them again as soon as the ad has closed.
    cover = S.canvas("TransparencyCover", 30010, [S.obj("Cover", [
        stretch(), image(color="#000000", raycast=False)])], active=False)
    strips = S.canvas("BannerBackdrops", 30005, [])
    top = S.obj("BannerBG_Top", [rt((0, 170), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)),
                                  image(color="#000000", raycast=False)], active=False)
    bottom = S.obj("BannerBG_Bottom", [rt((0, 170), anchor=(0, 0), anchor_max=(1, 0),
                                          pivot=(0.5, 0)),
                                       image(color="#000000", raycast=False)], active=False)
    strips.children += [top, bottom]
    root.components = [
        comp("General_Manager"),
        comp("AnalyicsManager"),
        comp("Ads_Manager", mediation_ct=ct, ad_Break=ad_break.id, counter_Txt=counter_txt,
             Canvas_TransparencyRemoval=cover.id, bannerBG_Top=top.id,
             bannerBG_Bottom=bottom.id),
        {"type": "MediationAds_Controller", "id": ct, "fields": {}},
        comp("AttributionManager"),
        comp("AnalyticsEventData"),
        comp("NotificationsManager"),
    ]
    root.children = [ad_break, cover, strips]
    return root.to_json()


def generate(out):
    out.json("Prefabs/Audio/SoundManager.json", sound_manager(), WRITER, indent=2)
    out.json("Prefabs/Audio/Sounds_GP.json", sounds_gp(), WRITER, indent=2)
    out.json("Prefabs/Services/Services.json", services(), WRITER, indent=2)
