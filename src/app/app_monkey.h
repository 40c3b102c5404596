// Monkey input for headless runs: seeded random presses, drags, releases, back-key presses
// and focus losses in whatever scene is current, with the game's invariants checked every
// frame. One summary line at the end says what happened.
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
#include <set>
#include <string>
#include <vector>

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
    // Invariant state.
    std::vector<std::string> violations_;
    std::set<int> scenes_;
    Ref<GameManager> timedManager_;  // weak: a reloaded scene may reuse the address
    float lastTimeLeft_ = 0;
    const void* lastLevel_ = nullptr;
    bool levelDone_ = false, levelFailed_ = false;
    int completed_ = 0, failed_ = 0;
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
