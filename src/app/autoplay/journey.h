// `--autoplay-journey`: the whole game as a player goes through it, in one run. From the
// splash into the menu, to the department screen, browsing to the first department with a
// level still to finish (unlocking it with coins, or videos when the coins do not reach),
// into its newest level, which the level autoplayer plays; from the complete page back to
// the menu (Next on a department's last level, which opens the next department), until
// every level that has an asset is finished.
//
// Menu moves go through the pointer at buttons found by the operation they are bound to,
// as a script's `tap-op` finds them, so the journey follows the screens' wiring, not their
// layout; the doctor's story of a first visit is tapped by name, as `tap` finds it. It
// waits while an ad or the ad break's panel is up, and lets each tap settle.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/autoplay/autoplay_session.h"
#include "app/autoplay/autoplayer.h"
#include "platform/core/engine.h"
#include "platform/headless/script.h"

namespace sw {

struct JourneySummary {
    int levels = 0;     // levels played
    int completed = 0;  // of them, completed
    int sceneChanges = 0;
    int failures = 0;  // levels not completed, screens that did not come, taps that found nothing
    int64_t frames = 0;
    double gameSeconds = 0;
    double wallMs = 0;
    bool finished = false;  // every level that exists is finished
};

class Journey {
  public:
    explicit Journey(Engine& engine) : engine_(engine) {}

    // Plays until every level is finished or something fails. `afterFrame`, when given,
    // runs after every frame; `onLevel` gets each level's result as it ends.
    JourneySummary Run(
        const std::function<void()>& afterFrame = {},
        const std::function<void(AutoplayLevel, const AutoplayResult&)>& onLevel = {});

  private:
    bool Frame();  // this frame's input; false once the journey is over
    bool InMenu();
    bool InGameplay();
    // The department and level to play next; false when none is left.
    bool NextLevel(AutoplayLevel& out) const;
    bool TapOp(const std::string& operation, std::optional<int> argument = std::nullopt);
    bool TapNamed(const std::string& name);  // the object of that name, as `tap NAME` finds it
    bool Tap(const TapTarget& t);
    bool Available(const std::string& operation, std::optional<int> argument = std::nullopt);
    void Fail(const std::string& why);
    double Now() const;

    Engine& engine_;
    std::vector<AutoplayLevel> levels_;
    JourneySummary summary_;
    std::function<void(AutoplayLevel, const AutoplayResult&)> onLevel_;
    std::unique_ptr<Autoplayer> player_;
    AutoplayLevel playing_{};
    bool reported_ = false;
    bool done_ = false;
    bool releaseDue_ = false;
    Vec2 releaseAt_{};
    double settleUntil_ = 0;
    size_t scenesSeen_ = 0;
    double sceneSince_ = 0;
    double levelStarted_ = 0;
    int64_t levelFirstFrame_ = 0;
    std::chrono::steady_clock::time_point levelWallStart_{};
};

// Runs the journey headless, printing one JSON line per level and a summary line; non-zero
// when a level or a screen change fails, or a level that exists is never reached.
int RunJourney(const AppOptions& o);

}  // namespace sw
