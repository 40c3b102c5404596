/*
 * Drives the game with random or autoplayed input and watches for broken rules. For each frame,
 * feed queues input before the engine steps and check examines the result afterwards: service
 * faults and ads first, then the saved record, the running level, and whether the screen still
 * responds. The function autoplay decides which input source owns the frame. The random choices
 * made here draw on one generator, rng_, so adding or reordering a draw changes the later choices
 * of a seeded run. Broken rules are collected as text and counted in the summary.
 */
#include "app/app_monkey.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string_view>

#include "gameplay/game_manager.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/data/eventlog.h"
#include "platform/draw/render.h"
#include "platform/physics/physics2d.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/steering.h"
#include "procedure/level_manager.h"
#include "procedure/step.h"
#include "services/ads_manager.h"
#include "state/general_manager.h"

namespace sw {

namespace {
// How long the game may show nothing that takes input before that counts as stuck.
constexpr double kStuckSeconds = 60;
// The screen is sampled on a grid of this many columns (and twice as many rows).
constexpr int kGrid = 12;
// How long a screen may wait for an ad's answer with no ad on screen.
constexpr double kAdAnswerSeconds = 10;

// One fault at a time, or none; each a setting of the services file.
const char* const kFaults[] = {
    nullptr,
    R"({"os": {"offline": true}})",
    R"({"ads": {"fill": 0}})",
    R"({"ads": {"interstitial_display_failure": true}})",
    R"({"ads": {"rewarded_display_failure": true}})",
    R"({"ads": {"rewarded_early_close": true}})",
    R"({"ads": {"rewarded_reward_twice": true}})",
    R"({"ads": {"load_failure": true}})",
    R"({"app_open": {"fill": 0}})",
    R"({"app_open": {"display_failure": true}})",
};
}  // namespace

// Returns true when random input must stay out of this frame. The frame that begins a new stretch
// sends only the releases left over from the old one.
bool Monkey::autoplay(Engine& e) {
    // stretchLeft_ starts at 0, so the very first call already draws a stretch. It counts frames:
    // 120 to 1200 of them are 2 to 20 s at 60 frames a second.
    if (--stretchLeft_ <= 0) {
        // Half the stretches each way, two to twenty seconds long.
        autoplaying_ = rng_.Value() < 0.5f;
        stretchLeft_ = rng_.Range(120, 1200);
        // A random press still down is let go where it last was, so the next stretch does not
        // begin with the pointer held.
        if (holding_) {
            e.input().push(InputSystem::EventKind::Release, {x_, y_});
            holding_ = false;
        }
        if (player_) {
            // Let go of whatever it held; a fresh one takes the next stretch.
            e.input().push(InputSystem::EventKind::Release, e.input().position);
            player_.reset();
        }
        return autoplaying_;
    }
    GameManager* gm = GameManager::Instance;
    // With no active GameManager there is no level to play, so even an autoplay stretch leaves the
    // frame to random input.
    if (!autoplaying_ || !gm || !gm->object() || !gm->object()->activeInHierarchy()) return false;
    // A player belongs to the GameManager it was made under, so a different one gets a new player.
    if (!player_ || playerFor_ != gm) {
        player_ = std::make_unique<Autoplayer>(e);
        playerFor_ = gm;
    }
    ++autoplayFrames_;
    if (player_->finished())
        player_->TapButtonAfterLevel("Next");
    else
        player_->BeforeFrame();
    return true;
}

// At most one random gesture is under way: while a press is held, no new action is rolled.
void Monkey::feed(Engine& e) {
    InputSystem& in = e.input();
    const Vec2 size = in.screenSize;
    if (autoplay(e)) return;
    // focusBackIn_ is -1 while the game has focus and counts frames after a loss. It must go back
    // to -1 and not stay at 0, because the roll below allows another loss only when it is
    // negative.
    if (focusBackIn_ > 0 && --focusBackIn_ == 0) {
        e.sendFocus(true);
        focusBackIn_ = -1;
    }
    // Each frame covers a fifth of the way that is left: from 0 towards 100 the pointer goes to
    // 20, 36, then 48.8, before the shake of up to 4 either way.
    if (holding_) {
        // Drag towards the target with a little shake, then let go.
        x_ += (tx_ - x_) * 0.2f + rng_.Range(-4.0f, 4.0f);
        y_ += (ty_ - y_) * 0.2f + rng_.Range(-4.0f, 4.0f);
        in.push(InputSystem::EventKind::Move, {x_, y_});
        // A hold of 1 presses in one frame, then moves and releases in the next, so a press and
        // its release are queued in different frames.
        if (--holdLeft_ <= 0) {
            in.push(InputSystem::EventKind::Release, {x_, y_});
            holding_ = false;
        }
        return;
    }
    float roll = rng_.Value();
    // One roll picks the action by adjoining ranges. Of 10000 idle frames about 1000 start a
    // press, 15 send Back and 5 lose the focus; the rest do nothing.
    if (roll < 0.10f) {
        x_ = rng_.Range(0.0f, size.x);
        y_ = rng_.Range(0.0f, size.y);
        tx_ = rng_.Range(0.0f, size.x);
        ty_ = rng_.Range(0.0f, size.y);
        // Mostly taps, sometimes long drags.
        holdLeft_ = rng_.Value() < 0.6f ? rng_.Range(1, 4) : rng_.Range(5, 120);
        holding_ = true;
        in.push(InputSystem::EventKind::Press, {x_, y_});
    } else if (roll < 0.1015f) {
        in.push(InputSystem::EventKind::Back);
    } else if (roll < 0.1020f && focusBackIn_ < 0) {
        e.sendFocus(false);
        focusBackIn_ = rng_.Range(1, 30);
    }
}

bool Monkey::somethingTakesInput(Engine& e) {
    // A step that proceeds on any press takes input everywhere.
    if (GameManager* gm = GameManager::Instance)
        if (Step* s = gm->currentStep.get())
            if (s->isActiveAndEnabled() && s->_input == InputType::Click) return true;
    // Probes the centres of a 12 by 24 grid and stops at the first hit. On a screen 1200 wide the
    // columns are sampled at x = 50, 150 and so on to 1150, so a target smaller than a cell can
    // fall between the points.
    InputSystem& in = e.input();
    const Vec2 size = in.screenSize;
    Camera* cam = Camera::main();
    for (int gx = 0; gx < kGrid; ++gx)
        for (int gy = 0; gy < kGrid * 2; ++gy) {
            Vec2 p{(gx + 0.5f) * size.x / kGrid, (gy + 0.5f) * size.y / (kGrid * 2)};
            if (in.uiHitTest && in.uiHitTest(p)) return true;
            // World colliders can be probed only through a camera; without one, the UI alone
            // counts.
            if (cam) {
                Vec3 w = cam->ScreenToWorldPoint(p);
                if (Physics2D::OverlapPoint({w.x, w.y})) return true;
            }
        }
    return false;
}

// A broken rule does not stop the run, so one run can report several.
void Monkey::violate(Engine& e, const std::string& what) {
    std::string line = "frame " + std::to_string(e.clock().frameCount) + ": " + what;
    log::Error("monkey: " + line);
    violations_.push_back(line);
}

// Runs every frame but acts only when the services file asks for faults, and then at random
// intervals of 2 to 20 s.
void Monkey::breakServices(Engine& e) {
    // The settings are copied once, before the first change, so each fault is laid over the run's
    // own settings and not over the fault before it.
    if (!faultsRead_) {
        faultsRead_ = true;
        faults_ = services::Flag("monkey", "service_faults", false);
        baseSteering_ = Json::object();
        for (const char* s : {"ads", "app_open", "analytics", "remote", "attribution",
                              "notifications", "review", "os", "monkey"})
            if (!services::Steering(s).empty()) baseSteering_[s] = services::Steering(s);
    }
    if (!faults_) return;
    // backgroundFor_ counts the frames left in the background, with -1 for a game in front. This
    // stands before the nextFault_ test so that the return does not wait for the next fault.
    if (backgroundFor_ > 0 && --backgroundFor_ == 0) {
        e.sendPause(false);
        backgroundFor_ = -1;
    }
    // Unscaled time goes on while game time stands still, so a paused game meets faults too.
    const double now = e.clock().unscaledTime;
    if (now < nextFault_) return;
    nextFault_ = now + rng_.Range(2.0f, 20.0f);
    const char* fault = kFaults[rng_.Range(0, static_cast<int>(std::size(kFaults)) - 1)];
    Json steering = baseSteering_;
    // merge_patch replaces only the keys that the fault names, so setting fill under ads keeps the
    // other ads settings. The null entry adds no fault, which gives the services a spell on their
    // base settings; it still counts in faultChanges_.
    if (fault) steering.merge_patch(Json::parse(fault));
    services::SetSteering(steering);
    ++faultChanges_;
    // Screens seldom get to their ads under random taps: ask for one as a screen would, with a
    // callback to wait for, when no break is under way.
    Ads_Manager* ads = Ads_Manager::instance;
    if (ads && !ads->awaitingAnswer() && rng_.Value() < 0.6f)
        ads->ShowAdBreak(
            rng_.Range(0, 6), [] {}, nullptr);
    // Three times in ten the change comes with a trip to the background of 1 to 20 frames, unless
    // one is already under way.
    if (backgroundFor_ < 0 && rng_.Value() < 0.3f) {
        e.sendPause(true);
        backgroundFor_ = rng_.Range(1, 20);
    }
}

// Reads only the bytes added since the last call, which keeps it cheap enough to run every frame.
void Monkey::countWatchedVideos() {
    // The ad service's own word, from the event log as it grows: a rewarded video that closed
    // after reaching its end.
    const std::string path = eventlog::Path();
    if (path.empty()) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < logRead_) logRead_ = 0, logLine_.clear();  // a new log
    if (size == logRead_) return;
    in.seekg(logRead_);
    std::string chunk(static_cast<size_t>(size - logRead_), '\0');
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    logRead_ = size;
    logLine_ += chunk;
    size_t start = 0;
    for (size_t nl; (nl = logLine_.find('\n', start)) != std::string::npos; start = nl + 1) {
        const std::string_view line(logLine_.data() + start, nl - start);
        // A plain text search comes first, so only lines that mention the word are parsed as JSON.
        if (line.find("\"hidden\"") == std::string_view::npos) continue;
        // With exceptions turned off, a malformed line gives a discarded value, which the
        // is_object test turns away.
        const Json j = Json::parse(line, nullptr, false);
        if (j.is_object() && j.value("service", "") == "ads" && j.value("call", "") == "hidden" &&
            j.value("format", "") == "rewarded" && j.value("watched", false))
            ++videosWatched_;
    }
    // Finished lines are dropped and an unfinished one waits for its newline in a later read:
    // after "ab", a newline and "cd", start is 3 and "cd" stays.
    logLine_.erase(0, start);
}

void Monkey::checkAds(Engine& e) {
    // The log is read first so that the count of videos is up to date when the rewards are
    // compared with it.
    countWatchedVideos();
    bool adOnScreen = false;
    for (Object* r : e.roots()) {
        if (!r->activeSelf()) continue;
        const AdOverlay* ad = r->getComponent<AdOverlay>();
        if (ad && ad->fullScreen()) adOnScreen = true;
    }
    Ads_Manager* ads = Ads_Manager::instance;
    if (!ads) return;
    // Each excess is reported once: 2 rewards for 1 video are reported, then nothing more until
    // rewardsPaid goes above 2.
    if (ads->rewardsPaid() > videosWatched_ && ads->rewardsPaid() > rewardsReported_) {
        rewardsReported_ = ads->rewardsPaid();
        violate(e, std::to_string(ads->rewardsPaid()) + " rewards paid for " +
                       std::to_string(videosWatched_) + " videos watched to their end");
    }
    // Only time without an ad on screen counts. An ad appearing or the answer arriving sets the
    // count back to zero, and waitReported_ keeps one long wait from being reported every frame.
    if (ads->awaitingAnswer() && !adOnScreen) {
        waitingFor_ += e.clock().deltaTime;
        if (waitingFor_ > kAdAnswerSeconds && !waitReported_) {
            waitReported_ = true;
            violate(e, "a screen waited " + std::to_string(static_cast<int>(waitingFor_)) +
                           " s of game time for an ad's answer");
        }
    } else {
        waitingFor_ = 0;
        waitReported_ = false;
    }
}

void Monkey::check(Engine& e) {
    breakServices(e);
    checkAds(e);
    scenes_.insert(SceneManager::ActiveSceneIndex());
    // The record is checked in every scene. A bad value is reported again in each frame it lasts,
    // so the number of violations can far exceed the number of causes.
    if (General_Manager* g = General_Manager::Instance) {
        if (g->SaveData.totalCoins < 0)
            violate(e, "coins negative: " + std::to_string(g->SaveData.totalCoins));
        for (size_t m = 0; m < g->SaveData.gameMode_Data.size(); ++m)
            for (int s : g->SaveData.gameMode_Data[m].stars)
                if (s < 0 || s > 3)
                    violate(e, "department " + std::to_string(m) + " has a level with " +
                                   std::to_string(s) + " stars");
    }
    int running = 0;
    for (Object* r : e.roots())
        for (Level_Manager* l : r->getComponentsInChildren<Level_Manager>()) {
            (void)l;
            ++running;
        }
    if (running > 1) violate(e, std::to_string(running) + " levels running at once");

    GameManager* gm = GameManager::Instance;
    if (gm && gm->object() && gm->object()->activeInHierarchy()) {
        const void* level = gm->current_Level.get();
        // A new manager or a new level restarts the watch: the time to compare with, the two
        // result flags, and the earnings that checkCompletion later subtracts.
        if (timedManager_.get() != gm || level != lastLevel_) {
            timedManager_.reset(gm);
            lastLevel_ = level;
            lastTimeLeft_ = gm->TotalTime;
            levelDone_ = levelFailed_ = false;
            if (General_Manager* g = General_Manager::Instance)
                earnedAtStart_ = g->SaveData.TotalEarningInGame;
        }
        // Play starting sets the level's own time (and the frame counts on from it); only a
        // power-up may add to it after that.
        bool started =
            gm->current_Level && std::fabs(gm->TotalTime - gm->current_Level->timeToComplete) <=
                                     2 * e.clock().deltaTime + 1e-4f;
        // A time within two frames of the level's full time is taken for the start of play. With
        // frames of 0.02 s and a level of 90 s that is about 89.96 to 90.04; the extra 1e-4
        // absorbs float rounding.
        if (gm->TotalTime > lastTimeLeft_ + 1e-4f && !started && !gm->AmplePowerUpUsedInGameplay)
            violate(e, "time left grew from " + std::to_string(lastTimeLeft_) + " to " +
                           std::to_string(gm->TotalTime));
        // Updated after a report as well, so one jump in the time is reported once.
        lastTimeLeft_ = gm->TotalTime;
        if (gm->isComplete && gm->isFail) violate(e, "a level both completed and failed");
        // levelDone_ makes a level count once, however many frames isComplete stays set.
        if (gm->isComplete && !levelDone_) {
            ++completed_;
            levelDone_ = true;
            checkCompletion(e, *gm);
        }
        if (gm->isFail && !levelFailed_) ++failed_, levelFailed_ = true;
    } else {
        // Forgetting the manager makes the next active one count as new, even if the same one
        // comes back.
        timedManager_.reset();
    }

    // Checked twice a second of game time: sampling the screen is not free.
    double now = e.clock().time;
    // The second condition samples at once when the limit has passed, so a report rests on a fresh
    // look at the screen.
    if (e.clock().frameCount - inputCheckFrame_ >= 30 || now - lastInputTime_ > kStuckSeconds) {
        inputCheckFrame_ = e.clock().frameCount;
        if (somethingTakesInput(e)) {
            lastInputTime_ = now;
        } else if (now - lastInputTime_ > kStuckSeconds) {
            violate(e, "nothing on screen took input for " +
                           std::to_string(static_cast<int>(now - lastInputTime_)) + " s");
            // Starting the wait afresh after a report makes a dead screen show up about once a
            // minute instead of at every sample.
            lastInputTime_ = now;
        }
    }
}

void Monkey::checkCompletion(Engine& e, GameManager& gm) {
    General_Manager* g = General_Manager::Instance;
    const Level_Manager* level = gm.current_Level.get();
    if (!g || !level) return;
    // What the complete screen shows must already be in the record.
    const int earned = g->SaveData.TotalEarningInGame - earnedAtStart_;
    // Compares lifetime earnings with those at the level's start: 500 then and 540 now make 40,
    // which is too little for a level with a reward of 50.
    if (earned < level->coinsReward)
        violate(e, "a completed level credited " + std::to_string(earned) + " coins, under its " +
                       std::to_string(level->coinsReward));
    else
        ++rewardsCredited_;
    const size_t mode = static_cast<size_t>(g->selectedMode);
    const size_t n = static_cast<size_t>(g->currentLevelNo);
    // Bonus levels are exempt. The size tests must come before the indexing; they also turn a
    // missing entry into a violation.
    if (!g->IsPlayedBonusLevel && (mode >= g->SaveData.gameMode_Data.size() ||
                                   n >= g->SaveData.gameMode_Data[mode].stars.size() ||
                                   g->SaveData.gameMode_Data[mode].stars[n] < 1))
        violate(e, "a completed level holds no star in the record");
}

// scenes_ is an ordered set, so visits to scenes 2, 0 and 2 are listed as 0,2.
std::string Monkey::summary(int64_t frames) const {
    std::string scenes;
    for (int s : scenes_) scenes += (scenes.empty() ? "" : ",") + std::to_string(s);
    char buf[384];
    std::snprintf(buf, sizeof buf,
                  "{\"monkey\":true,\"frames\":%lld,\"autoplayFrames\":%lld,\"scenes\":[%s],"
                  "\"levelsCompleted\":%d,\"rewardsCredited\":%d,\"levelsFailed\":%d,"
                  "\"serviceFaults\":%d,\"videosWatched\":%d,\"violations\":%d}",
                  static_cast<long long>(frames), static_cast<long long>(autoplayFrames_),
                  scenes.c_str(), completed_, rewardsCredited_, failed_, faultChanges_,
                  videosWatched_, static_cast<int>(violations_.size()));
    return buf;
}

}  // namespace sw
