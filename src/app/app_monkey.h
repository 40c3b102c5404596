// Monkey input for headless runs: seeded random presses, drags, releases, back-key presses
// and focus losses in whatever scene is current, with the game's invariants checked every
// frame. One summary line at the end says what happened.
//
// Random input alone seldom finishes a level, so stretches of it (a few seconds each) take
// turns with stretches where the autoplayer plays the running level as a player would and
// presses Next after it; a completion then meets random input on its screens and rewards.
// Every completed level must hold a star and have credited at least the level's coins.
//
// With "monkey": {"service_faults": true} in the services file it also breaks the outside
// services at random moments (offline, no fill, display failures, videos closed early,
// rewards sent twice, trips to the background), asks for ad breaks of every kind as screens
// do, and checks that no reward is paid without a
// video watched to its end and that no screen waits more than 10 s of game time for an ad's
// answer with no ad on screen.
#pragma once

#include <cstdint>
#include <ios>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/autoplayer.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/data/json.h"

namespace sw {

class GameManager;

class Monkey {
  public:
    explicit Monkey(uint64_t seed) : rng_(seed) {}
    // Queues this frame's input; call before the engine steps.
    void feed(Engine& e);
    // Checks the invariants; call after the engine stepped.
    void check(Engine& e);
    std::string summary(int64_t frames) const;
    int violations() const { return static_cast<int>(violations_.size()); }
    const std::vector<std::string>& violationTexts() const { return violations_; }

  private:
    // This frame's input from the autoplayer, while its stretch lasts; false in a random one.
    bool autoplay(Engine& e);
    void checkCompletion(Engine& e, GameManager& gm);
    void violate(Engine& e, const std::string& what);
    bool somethingTakesInput(Engine& e);
    void breakServices(Engine& e);
    void checkAds(Engine& e);
    void countWatchedVideos();

    Rng rng_;
    // Pointer state.
    bool holding_ = false;
    int holdLeft_ = 0;
    float x_ = 0, y_ = 0, tx_ = 0, ty_ = 0;
    int focusBackIn_ = -1;
    // Autoplayer stretches.
    std::unique_ptr<Autoplayer> player_;
    const void* playerFor_ = nullptr;  // the GameManager it plays under
    int stretchLeft_ = 0;
    bool autoplaying_ = false;
    int64_t autoplayFrames_ = 0;
    // Invariant state.
    std::vector<std::string> violations_;
    std::set<int> scenes_;
    Ref<GameManager> timedManager_;  // weak: a reloaded scene may reuse the address
    float lastTimeLeft_ = 0;
    const void* lastLevel_ = nullptr;
    bool levelDone_ = false, levelFailed_ = false;
    int completed_ = 0, failed_ = 0;
    int earnedAtStart_ = 0;  // the record's lifetime earnings when the level began
    int rewardsCredited_ = 0;
    double lastInputTime_ = 0;
    int64_t inputCheckFrame_ = 0;
    // Service faults.
    bool faultsRead_ = false, faults_ = false;
    Json baseSteering_;
    double nextFault_ = 0;
    int faultChanges_ = 0;
    int backgroundFor_ = -1;
    std::streamoff logRead_ = 0;  // bytes of the event log read so far
    std::string logLine_;         // a line not yet ended
    int videosWatched_ = 0;
    int rewardsReported_ = 0;
    double waitingFor_ = 0;
    bool waitReported_ = false;
};

}  // namespace sw
