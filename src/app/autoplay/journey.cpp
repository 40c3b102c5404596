/*
 * Drives the game from its first scene through the menus and department levels until each level
 * has a star. Run alternates Frame, which pushes input, with an engine step until done_ is set.
 * Frame sends any release due, notices scene changes and hands over to InGameplay or InMenu by the
 * active scene's name. InMenu works out the next level from the save data on each look and makes
 * at most one tap towards it, while InGameplay lets an Autoplayer play and then leaves the level.
 * RunJourney wraps this with a data directory, captures and printed results.
 */
#include "app/autoplay/journey.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/app_services.h"
#include "app/app_state_dump.h"
#include "app/autoplay/ad_on_screen.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/data/files.h"
#include "platform/data/prefs.h"
#include "platform/headless/capture.h"
#include "platform/headless/script.h"
#include "state/game_data.h"
#include "state/general_manager.h"

namespace sw {

namespace {

// Lets a tap's screen open and its camera move end before the next look.
constexpr double kSettle = 0.6;
// After choosing a level, the loading screen stands until the gameplay scene replaces it.
constexpr double kLoading = 10;
// A scene that is not left in this long (unscaled seconds) is stuck; unlocking a department
// by videos, one 15 s video after another, fits well inside.
constexpr double kScreenLimit = 15 * 60;
constexpr double kLevelLimit = 20 * 60;
// 43200 unscaled seconds for the whole run, checked in Frame whatever the scene.
constexpr double kJourneyLimit = 12 * 3600;

}  // namespace

double Journey::Now() const {
    return engine_.clock().unscaledTime;
}

// Ends the journey through done_, whatever the caller returns: after a `return true` the engine
// steps once more and the next Frame stops.
void Journey::Fail(const std::string& why) {
    log::Error("journey: " + why);
    ++summary_.failures;
    done_ = true;
}

// Looks without pressing. InMenu and InGameplay use it to tell which screen is up before choosing
// a tap.
bool Journey::Available(const std::string& operation, std::optional<int> argument) {
    TapTarget t;
    return FindTapOpTarget(engine_, operation, argument, t);
}

bool Journey::TapOp(const std::string& operation, std::optional<int> argument) {
    TapTarget t;
    return FindTapOpTarget(engine_, operation, argument, t) && Tap(t);
}

bool Journey::TapNamed(const std::string& name) {
    TapTarget t;
    return FindTapTarget(engine_, name, t) && Tap(t);
}

// The press goes out now and the release on the next Frame. The settle time keeps the menus from
// being read again while the tap's result is still opening.
bool Journey::Tap(const TapTarget& t) {
    engine_.input().push(InputSystem::EventKind::Press, t.screen);
    releaseDue_ = true;
    releaseAt_ = t.screen;
    settleUntil_ = Now() + kSettle;
    return true;
}

// Picks from the first department with a level lacking a star; a level beyond the end of the stars
// list counts as unfinished. With four levels open and levels 1 and 3 pending, counted from 0, it
// picks 3, the newest; with 1 and 2 pending it picks 1, the first.
bool Journey::NextLevel(AutoplayLevel& out) const {
    const General_Manager* g = General_Manager::Instance;
    if (!g) return false;
    const auto& record = g->SaveData.gameMode_Data;
    for (int d = 0; d < static_cast<int>(record.size()); ++d) {
        const GameModeData& D = record[static_cast<size_t>(d)];
        auto finished = [&](int n) {
            return n < static_cast<int>(D.stars.size()) && D.stars[static_cast<size_t>(n)] > 0;
        };
        std::vector<int> pending;
        for (const AutoplayLevel& l : levels_)
            if (l.mode == d && !finished(l.level)) pending.push_back(l.level);
        if (pending.empty()) continue;
        // A locked department is unlocked on its screen first; then its first level is the
        // newest open one.
        int pick = pending.front();
        if (D.isUnlocked) {
            // levelsUnlocked is a count and levels are numbered from 0, hence the minus one.
            const int newest = D.levelsUnlocked - 1;
            for (int n : pending)
                if (n == newest) pick = n;
        }
        out = {d, pick};
        return true;
    }
    return false;
}

// Recognises the screen by the buttons that can be reached, testing those that lie on top first,
// since a screen beneath may still have its own buttons. Each call makes one tap at most, then
// waits for the screen to settle.
bool Journey::InMenu() {
    AutoplayLevel next;
    if (!NextLevel(next)) {
        summary_.finished = true;
        done_ = true;
        return false;
    }
    // The instance is known to exist here, because NextLevel returns true only with one.
    const General_Manager& g = *General_Manager::Instance;
    const int shown = static_cast<int>(g.selectedMode);
    // A first visit opens on the doctor's story; a tap anywhere on it goes on.
    if (TapNamed("StoryPanel")) return true;
    // The shared popup covers everything: close it first.
    if (TapOp("CloseNotificationPanal")) return true;
    if (Available("UnlockWithCash")) {
        const Modes_Data& price =
            GameData::Shared().departments[static_cast<size_t>(next.mode)].definition;
        // Coins exactly equal to the price are enough; one coin less goes by video. While the
        // panel stays up, each later look chooses again.
        const bool cash = g.SaveData.totalCoins >= price.price_Coins;
        if (!TapOp(cash ? "UnlockWithCash" : "UnlockWithVideo"))
            Fail("the unlock panel has no button to unlock " +
                 GameModesName(static_cast<GameModes>(next.mode)));
        return true;
    }
    if (Available("LoadLevel")) {
        // The list of another department is open, so it goes back to the department screen, where
        // the arrows can be used.
        if (shown != next.mode) {
            if (!TapOp("BackBtnPressed")) Fail("level selection has no back button");
            return true;
        }
        const GameModeData& D = g.SaveData.gameMode_Data[static_cast<size_t>(next.mode)];
        // With three levels open, indices 0 to 2 can be started; index 3 stops the journey and is
        // reported as level 4.
        if (next.level >= D.levelsUnlocked) {
            Fail(GameModesName(static_cast<GameModes>(next.mode)) + " level " +
                 std::to_string(next.level + 1) + " exists but cannot be opened: " +
                 std::to_string(D.levelsUnlocked) + " levels are open");
            return false;
        }
        if (!TapOp("LoadLevel", next.level)) {
            Fail("level selection has no open button for " +
                 GameModesName(static_cast<GameModes>(next.mode)) + " level " +
                 std::to_string(next.level + 1));
            return false;
        }
        // Replaces the shorter wait that Tap has just set. It does not delay play, because Frame
        // enters the gameplay scene before it looks at settleUntil_.
        settleUntil_ = Now() + kLoading;
        return true;
    }
    if (Available("OpenLevelSelection")) {
        // Moves one department per tap: from 1 to 3 takes two looks with NextDepartment, and the
        // third opens the level list.
        const char* move = shown < next.mode   ? "NextDepartment"
                           : shown > next.mode ? "PrevDepartment"
                                               : "OpenLevelSelection";
        if (!TapOp(move)) Fail(std::string("the department screen has no button for ") + move);
        return true;
    }
    // The result is ignored: with no such button up yet, the next look simply tries again, and
    // kScreenLimit ends a wait that leads nowhere.
    TapOp("Goto_ModeSelection");
    return true;
}

bool Journey::InGameplay() {
    General_Manager* g = General_Manager::Instance;
    // Frame drops the player at each scene change, so this block runs once per gameplay scene and
    // takes the starting marks for its frame count and times.
    if (!player_) {
        player_ = std::make_unique<Autoplayer>(engine_);
        playing_ = {g ? static_cast<int>(g->selectedMode) : -1, g ? g->currentLevelNo : -1};
        levelStarted_ = Now();
        levelFirstFrame_ = engine_.clock().frameCount;
        levelWallStart_ = std::chrono::steady_clock::now();
        reported_ = false;
    }
    if (!player_->finished()) {
        if (Now() - levelStarted_ > kLevelLimit) {
            Fail("level " + std::to_string(playing_.level + 1) + " of " +
                 GameModesName(static_cast<GameModes>(playing_.mode)) +
                 " neither completed nor failed");
            return false;
        }
        player_->BeforeFrame();
        return true;
    }
    AutoplayResult r = player_->result();
    // The level stays finished for many frames while its end screens are worked through, but it is
    // counted and reported once.
    if (!reported_) {
        reported_ = true;
        // The level's own share of the run: from its scene's first frame to its end.
        r.frames = engine_.clock().frameCount - levelFirstFrame_;
        r.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             levelWallStart_)
                       .count();
        ++summary_.levels;
        // A level that ended without completing adds a failure but does not stop the run; the
        // journey goes on and is reported as failed at the end.
        if (r.completed)
            ++summary_.completed;
        else
            ++summary_.failures;
        if (onLevel_) onLevel_(playing_, r);
        // From here on the mark times the end screens instead of the level.
        levelStarted_ = Now();
    }
    if (Now() - levelStarted_ > kScreenLimit) {
        Fail("the gameplay scene was never left after level " + std::to_string(playing_.level + 1));
        return false;
    }
    if (AdOnScreen(engine_)) return true;
    // Home after most levels; Next after a department's last, which opens the next one.
    const bool last = g && g->currentLevelNo >= g->totalLevels - 1;
    // With ten levels, index 9 is the last. A last level that failed still leaves by Home.
    const char* exit = r.completed && last ? "Next" : "Home";
    // Popups are closed before the exit is tried, and OkayButtonPressed, which opens the reward
    // page, is used only while no exit can be reached. The first one found takes the frame, even
    // if the tap interval delays its press.
    for (const char* op : {"CloseRateUs", "Close_MC", exit, "OkayButtonPressed"}) {
        if (!Available(op)) continue;
        player_->TapButtonAfterLevel(op);
        return true;
    }
    // A release still due, or nothing to press yet (the fail screen comes after 4 s).
    player_->TapButtonAfterLevel("");
    return true;
}

bool Journey::Frame() {
    if (done_) return false;
    // Comes before the scene checks, so a tap is always completed, even when its press has already
    // changed the scene.
    if (releaseDue_) {
        engine_.input().push(InputSystem::EventKind::Release, releaseAt_);
        releaseDue_ = false;
        return true;
    }
    if (Now() > kJourneyLimit) {
        Fail("the journey took over " + std::to_string(static_cast<int>(kJourneyLimit)) + " s");
        return false;
    }
    // Compares the length of the history instead of scene names, so a second gameplay scene
    // straight after the first can be noticed and given a new player.
    const size_t scenes = engine_.scenes().history().size();
    if (scenes != scenesSeen_) {
        scenesSeen_ = scenes;
        ++summary_.sceneChanges;
        sceneSince_ = Now();
        settleUntil_ = Now() + kSettle;
        player_.reset();
    }
    const std::string scene = SceneManager::ActiveSceneName();
    // Ahead of the stuck and settle checks, because InGameplay keeps its own limits and the player
    // has to act on every frame.
    if (scene == "Gameplay") return InGameplay();
    if (Now() - sceneSince_ > kScreenLimit) {
        Fail("stuck on the scene '" + scene + "'");
        return false;
    }
    if (Now() < settleUntil_ || AdOnScreen(engine_)) return true;
    if (scene == "Menu") return InMenu();
    // The tutorial's stand-in leads on to the menu; the splash goes on by itself.
    if (scene == "Tutorial") TapOp("LoadAnyScene");
    return true;
}

// A failed start sets done_, so the loop ends at once and the summary is still filled in.
JourneySummary Journey::Run(
    const std::function<void()>& afterFrame,
    const std::function<void(AutoplayLevel, const AutoplayResult&)>& onLevel) {
    const auto started = std::chrono::steady_clock::now();
    onLevel_ = onLevel;
    levels_ = DepartmentLevels();
    if (levels_.empty()) {
        Fail("no department levels found");
    } else if (!StartServices(engine_) || !engine_.scenes().loadNow(0)) {
        Fail("the splash did not start");
    }
    // Taken after the first load, so the splash is not counted as a scene change.
    scenesSeen_ = engine_.scenes().history().size();
    sceneSince_ = Now();
    while (Frame()) {
        engine_.step();
        if (afterFrame) afterFrame();
    }
    summary_.frames = engine_.clock().frameCount;
    summary_.gameSeconds = Now();
    summary_.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    return summary_;
}

// Returns 0 only when every level was finished without a failure and any state dump asked for was
// written.
int RunJourney(const AppOptions& o) {
    // The journey earns and unlocks everything: never on the player's own record unless a
    // data directory is given.
    std::filesystem::path scratch;
    if (o.dataDir.empty()) {
        std::error_code ec;
        scratch = std::filesystem::temp_directory_path(ec) / "surgery-ward-journey";
        // What an earlier run left behind would count as finished levels, so the directory starts
        // empty.
        std::filesystem::remove_all(scratch, ec);
        std::filesystem::create_directories(scratch, ec);
        files::SetDataDir(scratch.string());
    }
    Prefs::Reset();
    Engine engine;
    engine.renderEnabled = false;
    std::unique_ptr<FrameCapture> capture;
    if (!o.captureDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.captureDir, ec);
        capture = std::make_unique<FrameCapture>(engine);
    }
    auto afterFrame = [&] {
        const int64_t f = engine.clock().frameCount;
        // With captureEvery at 30, frames 30, 60 and so on are saved. The test for zero or less
        // comes first because the remainder by zero is undefined.
        if (!capture || o.captureEvery <= 0 || f % o.captureEvery != 0) return;
        char name[48];
        std::snprintf(name, sizeof name, "/journey_%06lld.png", static_cast<long long>(f));
        capture->draw();
        capture->savePng(o.captureDir + name, FrameCapture::kWidth, FrameCapture::kHeight);
    };
    Journey journey(engine);
    const JourneySummary s =
        journey.Run(afterFrame, [](AutoplayLevel which, const AutoplayResult& r) {
            std::printf("%s\n", ResultLine(which, r).c_str());
            // Flushed per level, so results can be followed while a long journey is still running.
            std::fflush(stdout);
        });
    // 60 game seconds played in 1500 ms give 60 * 1000 / 1500 = 40 times real time.
    const double speed = s.wallMs > 0 ? s.gameSeconds * 1000 / s.wallMs : 0;
    std::printf(
        "{\"journey\": \"%s\", \"levels\": %d, \"completed\": %d, \"sceneChanges\": %d, "
        "\"failures\": %d, \"frames\": %lld, \"gameSeconds\": %.1f, \"wallMs\": %.1f, "
        "\"timesRealTime\": %.0f}\n",
        s.finished && s.failures == 0 ? "finished" : "failed", s.levels, s.completed,
        s.sceneChanges, s.failures, static_cast<long long>(s.frames), s.gameSeconds, s.wallMs,
        speed);
    std::fflush(stdout);
    engine.sendQuit();
    Prefs::Save();
    bool ok = s.finished && s.failures == 0;
    // The dump comes first in the condition, so it is written for a failed journey too.
    if (!o.dumpStateFile.empty()) ok = WriteStateDump(engine, o.dumpStateFile) && ok;
    // Only the scratch directory is deleted, after the preferences and the dump are written; a
    // directory given in the options keeps its record.
    if (!scratch.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
        files::SetDataDir("");
    }
    return ok ? 0 : 1;
}

}  // namespace sw
