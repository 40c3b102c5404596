#include "app/autoplay/autoplay_session.h"

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/app_gameplay.h"
#include "app/app_state_dump.h"
#include "app/autoplay/ad_on_screen.h"
#include "app/autoplay/step_shots.h"
#include "gameplay/game_manager.h"
#include "gameplay/gp_ui_manager.h"
#include "platform/core/log.h"
#include "platform/data/files.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/headless/capture.h"
#include "platform/headless/script.h"
#include "platform/os/os.h"
#include "procedure/level_manager.h"
#include "state/game_data.h"

namespace sw {

namespace {

// A level that neither completes nor fails in this much game time is stuck.
constexpr double kMaxGameSeconds = 20 * 60;
// The reward page and its buttons come within seconds of a completion.
constexpr double kBonusButtonWait = 30;

// `shot` names a frame taken for what it shows ("_step2-done" after the frame number).
std::string FramePath(const std::string& dir, const AutoplayLevel& which, int64_t frame,
                      const std::string& shot = {}) {
    char name[96];
    if (which.bonus)
        std::snprintf(name, sizeof name, "/autoplay_%s_%06lld", which.bonus,
                      static_cast<long long>(frame));
    else
        std::snprintf(name, sizeof name, "/autoplay_%d%d_%06lld", which.mode, which.level,
                      static_cast<long long>(frame));
    return dir + name + (shot.empty() ? "" : "_" + shot) + ".png";
}

// A player looks over the complete screen's ticked task list before pressing Okay.
constexpr double kTaskListRead = 2.2;

bool TaskListShown() {
    GameManager* gm = GameManager::Instance;
    GP_UI_Manager* ui = gm ? gm->ui_manager.get() : nullptr;
    return ui && ui->complete_Canvas && ui->complete_Canvas->activeInHierarchy();
}

bool RatePanelShown() {
    GameManager* gm = GameManager::Instance;
    GP_UI_Manager* ui = gm ? gm->ui_manager.get() : nullptr;
    return ui && ui->IsUserRateUs;
}

// As a player reaches a bonus level: the department's last level played to its end, then
// the bonus level's button on the reward page pressed through the pointer.
bool ReachBonusLevel(Engine& engine, const char* entry, std::string& error,
                     const std::function<void()>& afterFrame, bool unhurried) {
    Autoplayer first(engine, unhurried);
    while (!first.finished() && engine.clock().time < kMaxGameSeconds) {
        first.BeforeFrame();
        engine.step();
        if (afterFrame) afterFrame();
    }
    if (!first.result().completed) {
        error = std::string("the level before the bonus level of ") + entry + " did not complete";
        return false;
    }
    GameManager* gm = GameManager::Instance;
    const double until = engine.clock().unscaledTime + kBonusButtonWait;
    while (gm && gm->isComplete && engine.clock().unscaledTime < until) {
        // The bonus level's button is on the reward page: Continue opens it when it has not
        // come by itself yet.
        TapTarget button;
        first.TapButtonAfterLevel(FindTapOpTarget(engine, entry, button) ? entry
                                                                         : "OkayButtonPressed");
        engine.step();
        if (afterFrame) afterFrame();
        gm = GameManager::Instance;
    }
    if (!gm || gm->isComplete || !gm->current_Level ||
        !gm->current_Level->object()->activeInHierarchy()) {
        error = std::string("the bonus level of ") + entry +
                " did not start from the reward page's button";
        return false;
    }
    return true;
}

}  // namespace

std::vector<AutoplayLevel> DepartmentLevels(int onlyMode) {
    std::vector<AutoplayLevel> out;
    for (int m = 0; m < static_cast<int>(GameData::Shared().departments.size()); ++m)
        if (onlyMode < 0 || m == onlyMode)
            for (int n = 0; n < GameData::kMaxLevelsPerDepartment; ++n)
                if (Resources::Exists(GameManager::LevelPath(m, n) + ".json"))
                    out.push_back({m, n});
    return out;
}

std::vector<AutoplayLevel> BonusLevels() {
    std::vector<AutoplayLevel> out;
    const auto& departments = GameData::Shared().departments;
    if (departments.size() < 2) return out;
    const int last = departments[1].definition.totalLevels - 1;
    if (Resources::Exists(GameManager::kGermsLevel + std::string(".json")))
        out.push_back({1, last, "PlayGermsLevel"});
    if (Resources::Exists(GameManager::kPuzzleLevel + std::string(".json")))
        out.push_back({1, last, "PlayPuzzleLevel"});
    return out;
}

bool PlayLevel(Engine& engine, AutoplayLevel which, AutoplayResult& out, std::string& error,
               const std::function<void()>& afterFrame, double linger, bool unhurried) {
    // The hand-over the menu's level screen makes, then the gameplay scene.
    if (!StartGameplay(engine, which.mode, which.level)) {
        error = "the gameplay scene did not start on department " + std::to_string(which.mode) +
                ", level " + std::to_string(which.level);
        return false;
    }
    if (which.bonus && !ReachBonusLevel(engine, which.bonus, error, afterFrame, unhurried))
        return false;
    Autoplayer player(engine, unhurried);
    const auto started = std::chrono::steady_clock::now();
    while (!player.finished() && engine.clock().time < kMaxGameSeconds) {
        player.BeforeFrame();
        engine.step();
        if (afterFrame) afterFrame();
    }
    out = player.result();
    out.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    if (out.completed && linger > 0) {
        const double until = engine.clock().unscaledTime + linger;
        bool opened = false;
        double listShown = 0;
        while (engine.clock().unscaledTime < until) {
            // The rate panel that some completions open first is closed, as most players do.
            if (!opened && RatePanelShown()) player.TapButtonAfterLevel("CloseRateUs");
            if (!opened && TaskListShown() && !AdOnScreen(engine)) {
                listShown += engine.config().fixedStep;
                if (listShown >= kTaskListRead)
                    opened = player.TapButtonAfterLevel("OkayButtonPressed");
            }
            engine.step();
            if (afterFrame) afterFrame();
        }
    }
    return true;
}

std::string ResultLine(AutoplayLevel which, const AutoplayResult& r) {
    char line[256];
    char bonus[48] = "";
    if (which.bonus) std::snprintf(bonus, sizeof bonus, ", \"bonus\": \"%s\"", which.bonus);
    std::snprintf(line, sizeof line,
                  "{\"mode\": %d, \"level\": %d%s, \"completed\": %s, \"stars\": %d, "
                  "\"timeLeft\": %.2f, \"frames\": %lld, \"wallMs\": %.1f}",
                  which.mode, which.level, bonus, r.completed ? "true" : "false", r.stars,
                  std::isfinite(r.timeLeft) ? r.timeLeft : 0.0f, static_cast<long long>(r.frames),
                  r.wallMs);
    return line;
}

int RunAutoplay(const AppOptions& o) {
    // The autoplayer earns stars and unlocks levels: never on the player's own record
    // unless a data directory is given.
    std::filesystem::path scratch;
    if (o.dataDir.empty()) {
        // A folder of its own: two runs at once must not play on, or delete, each other's.
        std::error_code ec;
        std::string tmpl =
            (std::filesystem::temp_directory_path(ec) / "surgery-ward-autoplay-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) {
            log::Error("autoplay: cannot make a scratch data folder in " + tmpl);
            return 1;
        }
        scratch = tmpl;
        files::SetDataDir(scratch.string());
    }
    std::vector<AutoplayLevel> levels;
    if (o.autoplayAll) {
        levels = DepartmentLevels(o.mode);
        if (levels.empty()) log::Error("autoplay: no department levels found");
        for (AutoplayLevel b : BonusLevels())
            if (o.mode < 0 || o.mode == b.mode) levels.push_back(b);
    } else {
        levels.push_back({o.mode < 0 ? 0 : o.mode, o.level < 0 ? 0 : o.level});
    }
    // A script plays across the whole run: its times count on from one level's engine to the
    // next (the focus losses of the kill harness land in every level).
    InputScript script;
    if (!o.inputFile.empty()) {
        std::string err;
        if (!script.load(o.inputFile, err)) {
            log::Error("input script: " + err);
            return 2;
        }
    }
    double scriptOffset = 0;
    int failures = levels.empty() ? 1 : 0;
    for (AutoplayLevel which : levels) {
        if (Application::quitRequested()) break;
        Prefs::Reset();
        Engine engine;
        engine.renderEnabled = false;
        std::unique_ptr<FrameCapture> capture;
        if (!o.captureDir.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(o.captureDir, ec);
            capture = std::make_unique<FrameCapture>(engine);
        }
        std::optional<StepShots> shots;
        if (capture && o.captureOnStep) shots.emplace(engine);
        auto afterFrame = [&] {
            script.feed(engine,
                        scriptOffset + engine.clock().unscaledTime + engine.config().fixedStep);
            const int64_t f = engine.clock().frameCount;
            const std::string shot = shots ? shots->Watch() : std::string();
            if (capture && (!shot.empty() || (o.captureEvery > 0 && f % o.captureEvery == 0))) {
                capture->draw();
                capture->savePng(FramePath(o.captureDir, which, f, shot), FrameCapture::kWidth,
                                 FrameCapture::kHeight);
            }
        };
        AutoplayResult r;
        std::string error;
        // With captures, the complete screen and the reward page are shown too.
        const double linger = capture ? 14.0 : 0.0;
        if (!PlayLevel(engine, which, r, error, afterFrame, linger, o.unhurried)) {
            log::Error("autoplay: " + error);
            ++failures;
            continue;
        }
        if (capture) {
            capture->draw();
            capture->savePng(FramePath(o.captureDir, which, engine.clock().frameCount,
                                       shots && r.completed ? "reward" : ""),
                             FrameCapture::kWidth, FrameCapture::kHeight);
        }
        std::printf("%s\n", ResultLine(which, r).c_str());
        std::fflush(stdout);
        if (!r.completed) ++failures;
        scriptOffset += engine.clock().unscaledTime;
        engine.sendQuit();
        // Each level's engine rewrites it: the last one's stands, over the record they share.
        if (!o.dumpStateFile.empty() && !WriteStateDump(engine, o.dumpStateFile)) ++failures;
    }
    if (!scratch.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
        files::SetDataDir("");
    }
    // A tap that found nothing fails the run, as in any scripted run.
    if (!script.failures().empty()) ++failures;
    return failures == 0 ? 0 : 1;
}

}  // namespace sw
