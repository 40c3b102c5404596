// The gameplay and menu sound services as the scenes carry them (assets/Prefabs/Audio), the
// switches they share through the preference store, and the haptic wrappers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../state/temp_data_dir.h"
#include "gameplay/sound_manager.h"
#include "gameplay/sounds_gp.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/data/eventlog.h"
#include "platform/data/files.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/time/time.h"
#include "state/general_manager.h"
#include "state/pref_keys.h"
#include "state/vibration_generic.h"

namespace sw {
namespace {

// One scene's run: a fresh engine with the scene's sound service.
struct Scene {
    // The member initialiser builds the engine before the constructor body instantiates the
    // prefab. The pointers below are plain references into the scene and are for use only while
    // this Scene lives.
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    Sounds_GP* gameplay = nullptr;
    SoundManager* menu = nullptr;
    // One of the two service pointers is expected to be set, and the accessors choose by whether
    // gameplay is null. The constructor uses EXPECT and returns because the ASSERT macros cannot
    // be used in a constructor.
    explicit Scene(bool isMenu) {
        Object* o = Resources::Instantiate(isMenu ? "Prefabs/Audio/SoundManager"
                                                  : "Prefabs/Audio/Sounds_GP");
        EXPECT_TRUE(o);
        if (!o) return;
        gameplay = o->getComponent<Sounds_GP>();
        menu = o->getComponent<SoundManager>();
        // One frame runs here, so the tests see the service after its first step and not just as
        // instantiated.
        engine->step();
    }
    AudioSource* music() const { return gameplay ? gameplay->music_Source : menu->music_Source; }
    AudioSource* sfx() const { return gameplay ? gameplay->sfx_Source : menu->sfx_Source; }
    void pressMusic() { gameplay ? gameplay->MusicButtonPressed() : menu->MusicButtonPressed(); }
    void pressSfx() { gameplay ? gameplay->SfxButtonPressed() : menu->SfxButtonPressed(); }
    // What the effects channel has played.
    std::vector<std::string> played() const {
        std::vector<std::string> out;
        // The engine's log covers every source, so entries are kept only if they came from the
        // effects source's object. Their order is the order of playing.
        for (const auto& s : engine->system<AudioSystem>().played())
            if (s.source.get() == sfx()->object()) out.emplace_back(s.clip);
        return out;
    }
};

// The store as a new launch reads it.
void Relaunch() {
    // Save has to come before Reset. Reset drops the values held in memory so that the next read
    // goes to the file, and an unsaved switch would be lost.
    Prefs::Save();
    Prefs::Reset();
}

TEST(SoundSwitches, FirstLaunchHasMusicEffectsAndHapticsOn) {
    test::TempDataDir dir;
    for (bool isMenu : {true, false}) {
        // Both passes share one data directory, so without this the second scene would find the
        // keys the first one wrote and would not be a first launch.
        Prefs::DeleteAll();
        Scene scene(isMenu);
        EXPECT_FALSE(scene.music()->mute);
        EXPECT_FALSE(scene.sfx()->mute);
        EXPECT_TRUE(Prefs::HasKey(pref_keys::MusicMute));
        // The default of -1 tells a stored 0 from a missing key, so this shows that the service
        // writes its defaults and does not merely fall back on them.
        EXPECT_EQ(Prefs::GetInt(pref_keys::MusicMute, -1), 0);
        EXPECT_EQ(Prefs::GetInt(pref_keys::SfxMute, -1), 0);
        EXPECT_TRUE(VibrationGeneric::HapticsEnabled());
        EXPECT_TRUE(scene.music()->isPlaying());
    }
}

struct SwitchCase {
    const char* name;
    bool changedInMenu;
    bool music;  // else effects
    // Only the parity matters: one press leaves the channel muted, two bring it back.
    int presses;
};

class SwitchTable : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchTable, BothScenesAgreeThroughThePreferenceStore) {
    const SwitchCase& c = GetParam();
    test::TempDataDir dir;
    // Channels start on in an empty directory and each press flips one, so 1 % 2 gives muted and 2
    // % 2 gives on.
    const bool muted = c.presses % 2 == 1;
    {
        // The block destroys this scene and its engine before the store is reloaded, so the other
        // scene can learn of the change only through the saved preferences.
        Scene first(c.changedInMenu);
        for (int i = 0; i < c.presses; ++i) c.music ? first.pressMusic() : first.pressSfx();
        AudioSource* changed = c.music ? first.music() : first.sfx();
        EXPECT_EQ(changed->mute, muted);
        EXPECT_EQ(Prefs::GetInt(c.music ? pref_keys::MusicMute : pref_keys::SfxMute, -1),
                  muted ? 1 : 0);
    }
    Relaunch();
    Scene other(!c.changedInMenu);
    EXPECT_EQ((c.music ? other.music() : other.sfx())->mute, muted);
    // The channel that was not pressed must stay on, which catches a press that reaches both
    // channels or the wrong key.
    EXPECT_FALSE((c.music ? other.sfx() : other.music())->mute);
    if (other.gameplay) {
        // The pause screen has no marks in the shipped prefab; its state is the channel's.
        EXPECT_EQ(other.gameplay->sfx_Source->mute, !c.music && muted);
    }
    // Muted effects silence every cue.
    if (!c.music && muted) {
        other.gameplay ? other.gameplay->PlayButtonClickSound() : other.menu->PlayRewardSound();
        // A muted cue still enters the log, but with volume 0, so the test looks at the last entry
        // and does not expect an empty log.
        const auto& p = other.engine->system<AudioSystem>().played();
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p.back().volume, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sounds, SwitchTable,
                         ::testing::Values(SwitchCase{"MenuMutesEffects", true, false, 1},
                                           SwitchCase{"GameplayMutesEffects", false, false, 1},
                                           SwitchCase{"MenuMutesMusic", true, true, 1},
                                           SwitchCase{"GameplayMutesMusic", false, true, 1},
                                           SwitchCase{"MenuMutesAndUnmutesEffects", true, false, 2},
                                           SwitchCase{"GameplayMutesAndUnmutesMusic", false, true,
                                                      2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundCues, ToolSoundIsNotRestartedWhileItPlaysButCuesLayOverIt) {
    test::TempDataDir dir;
    Scene scene(false);
    Sounds_GP& s = *scene.gameplay;
    // Going by the expected clips, tool 2 is the scrub and tool 4 the spray. The spray is refused
    // because the scrub is still playing, while the click is laid over it.
    s.PlayToolSfx(2, 0, false);
    s.PlayToolSfx(4, 0, false);
    s.PlayButtonClickSound();
    EXPECT_EQ(scene.played(),
              (std::vector<std::string>{"Sounds/tool_scrub.wav", "Sounds/button.wav"}));
    // Once it has ended the next tool sound plays.
    const double len = AudioClip::Load("Sounds/tool_scrub.wav")->length;
    // Frames are 1/60 s and the cast drops the fraction, so two are added to get past the end. A
    // clip of 0.51 s would give 30 + 2 = 32 frames, or 0.533 s.
    scene.engine->stepFrames(static_cast<int>(len * 60) + 2);
    s.PlayToolSfx(4, 0, false);
    EXPECT_EQ(scene.played().back(), "Sounds/tool_spray.wav");
}

TEST(SoundCues, LoopingToolSoundEndsWithThePassRunningAtItsDuration) {
    test::TempDataDir dir;
    Scene scene(false);
    Sounds_GP& s = *scene.gameplay;
    const double len = AudioClip::Load("Sounds/tool_scrub.wav")->length;
    // The length divides the duration below, so it must be above zero.
    ASSERT_GT(len, 0);
    const double start = Time::timeD();
    // A looping request for 2 s. The loop below gives up after 10 s of game time, so a sound that
    // never ends fails the check and does not hang the test.
    s.PlayToolSfx(2, 2, true);
    while (s.sfx_Source->isPlaying() && Time::timeD() - start < 10) scene.engine->step();
    // The sound is not cut in mid-pass. With a clip of 0.75 s, 2 / 0.75 rounds up to 3 passes and
    // the sound ends at 2.25 s.
    const double passes = std::ceil(2 / len);
    EXPECT_NEAR(Time::timeD() - start, passes * len, 2.0 / 60);
}

TEST(SoundCues, TickSequencePlaysFiveTicksAQuarterSecondApart) {
    test::TempDataDir dir;
    Scene scene(false);
    const double start = Time::timeD();
    scene.gameplay->PlayTickSound();
    // 100 frames are about 1.67 s. The fifth tick is due at 1.25 s, and a sixth would come at 1.5
    // s, so one tick too many would also be counted.
    scene.engine->stepFrames(100);
    std::vector<double> at;
    for (const auto& p : scene.engine->system<AudioSystem>().played())
        if (p.clip == "Sounds/tick.wav") at.push_back(p.time - start);
    ASSERT_EQ(at.size(), 5u);
    // The first tick comes a quarter second after the call, not at once. The tolerance is one and
    // a half frames, since a tick can only start on a frame.
    for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], 0.25 * double(i + 1), 1.5 / 60);
}

TEST(SoundCues, PowerUpCueIsTheEighthStepClip) {
    test::TempDataDir dir;
    Scene scene(false);
    scene.gameplay->PlayerPowerupsUsedSound();
    scene.gameplay->PlayRandomLevelCompleteSound();
    ASSERT_EQ(scene.played().size(), 2u);
    EXPECT_EQ(scene.played()[0], "Sounds/step_complete_8.wav");
    // The level-complete clip is picked at random, so only the common part of its name is checked.
    EXPECT_NE(scene.played()[1].find("level_complete_"), std::string::npos);
}

class HapticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Object* o = Object::Create("General_Manager");
        gm_ = o->addComponent<General_Manager>();
        engine_.step();
    }
    std::vector<Json> HapticRecords() { return eventlog::ReadCalls("haptics"); }
    int Count(const std::string& call) {
        return static_cast<int>(eventlog::ReadCalls("haptics", call).size());
    }
    // Members are built in this order and destroyed in reverse, so the data directory exists
    // before the engine starts and outlasts it.
    test::TempDataDir dir_;
    Engine engine_;
    General_Manager* gm_ = nullptr;
};

TEST_F(HapticsTest, PulsesAskedEveryFrameComeAtMostOncePer50ms) {
    for (int i = 0; i < 60; ++i) {
        gm_->Vibrate();
        engine_.step();
    }
    // One second: a pulse, then one more each time the 0.05 s flag clears.
    EXPECT_GE(Count("vibrate"), 15);
    // 20 intervals of 0.05 s fit in the second, and with the first pulse that makes 21 at most.
    // The flag can clear only on a frame, and a wait of four frames instead of three gives 60 / 4
    // = 15, the lower bound.
    EXPECT_LE(Count("vibrate"), 21);
    const Json first = HapticRecords().front();
    EXPECT_EQ(first["timings"], Json::array({50}));
    EXPECT_EQ(first["amplitudes"], Json::array({85}));
}

TEST_F(HapticsTest, ContinuousPatternRunsUntilCancelled) {
    for (int i = 0; i < 30; ++i) {
        gm_->VibrateContinuously();
        engine_.step();
    }
    EXPECT_EQ(Count("vibrate"), 1);
    EXPECT_TRUE(gm_->isVibrating);
    // One pass of the pattern lasts 350 ms and the 30 frames took 500 ms, so still vibrating after
    // a single request means that the pattern repeats.
    EXPECT_TRUE(engine_.system<Haptics>().vibrating());
    const Json pattern = HapticRecords().back();
    // Timings and amplitudes pair up by index. Entries with amplitude 0 are the gaps, which leaves
    // three 50 ms pulses with 100 ms between them.
    EXPECT_EQ(pattern["timings"], Json::array({0, 50, 100, 50, 100, 50}));
    EXPECT_EQ(pattern["amplitudes"], Json::array({0, 10, 0, 10, 0, 10}));
    EXPECT_EQ(pattern["repeat"], 0);
    gm_->Vibrate();  // blocked while the pattern runs
    EXPECT_EQ(Count("vibrate"), 1);
    gm_->CancelHaptics();
    EXPECT_FALSE(gm_->isVibrating);
    EXPECT_FALSE(engine_.system<Haptics>().vibrating());
    EXPECT_EQ(Count("cancel"), 1);
    gm_->CancelHaptics();  // nothing running: nothing sent
    EXPECT_EQ(Count("cancel"), 1);
}

TEST_F(HapticsTest, FocusLossCancelsAndLetsLaterPulsesThrough) {
    gm_->VibrateContinuously();
    engine_.sendFocus(false);
    EXPECT_EQ(Count("cancel"), 1);
    EXPECT_FALSE(gm_->isVibrating);
    engine_.sendFocus(true);
    gm_->Vibrate();
    // One request is the pattern and the other the later pulse. Had the focus loss left
    // isVibrating set, the pulse would have been blocked and the count would stay at 1.
    EXPECT_EQ(Count("vibrate"), 2);
}

TEST_F(HapticsTest, SwitchOffStopsRequestsButNotCancelAndIsOnDiskAtOnce) {
    Object* o = Resources::Instantiate("Prefabs/Audio/Sounds_GP");
    ASSERT_TRUE(o);
    o->getComponent<Sounds_GP>()->Haptics_ButtonPressed();
    EXPECT_FALSE(VibrationGeneric::HapticsEnabled());
    std::string onDisk;
    // Nothing here calls Prefs::Save, so the file can exist only because the button press saved
    // the switch itself.
    ASSERT_TRUE(files::ReadWhole(dir_.file("prefs.json"), onDisk));
    Prefs::Reset();  // what the other scene (or the next launch) reads
    // The default is 1, so a 0 must have come from the file.
    EXPECT_EQ(Prefs::GetInt(pref_keys::Haptics, 1), 0);
    gm_->Vibrate();
    gm_->VibrateContinuously();
    EXPECT_EQ(Count("vibrate"), 0);
    // The static Cancel sends its call even with haptics off and nothing running, unlike the
    // manager's CancelHaptics, which first checks for a running pattern.
    VibrationGeneric::Cancel();
    EXPECT_EQ(Count("cancel"), 1);
    // This call flips the stored switch, so from off it goes back to on.
    VibrationGeneric::UpdateHapticsStatus();
    EXPECT_TRUE(VibrationGeneric::HapticsEnabled());
}

}  // namespace
}  // namespace sw
