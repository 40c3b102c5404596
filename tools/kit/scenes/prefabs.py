"""Prefabs: the sound services of the menu and of the gameplay scene, and the game
services. The gameplay scene embeds Sounds_GP with its ids moved."""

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
    return {"name": "Services", "components": [
        {"type": "General_Manager"},
        {"type": "AnalyicsManager"},
        {"type": "Ads_Manager", "fields": {"mediation_ct": 1}},
        {"type": "MediationAds_Controller", "id": 1},
        {"type": "AttributionManager"},
    ]}


def generate(out):
    out.json("Prefabs/Audio/SoundManager.json", sound_manager(), WRITER, indent=2)
    out.json("Prefabs/Audio/Sounds_GP.json", sounds_gp(), WRITER, indent=2)
    out.json("Prefabs/Services/Services.json", services(), WRITER, indent=2)
