// Stand-ins answer the game later, never by blocking a frame: an answer falls due after a
// latency in real (unscaled) seconds, so ads still load while the game's clock is stopped,
// and runs on the main thread at the end of the frame in which it falls due, earliest due
// first (ties in the order given). An answer may give or take back others. Answers die with
// their engine.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/engine.h"

namespace sw {

class ServiceAnswers : public EngineSystem {
  public:
    explicit ServiceAnswers(Engine& e) : engine_(e) {}
    static ServiceAnswers& instance();

    // Returns an id to cancel it by.
    uint64_t After(double seconds, std::function<void()> answer);
    void Cancel(uint64_t id);
    size_t pending() const { return queue_.size(); }
    // An ad network's stand-in was called (a banner shown or hidden, an ad asked for).
    static void NoteCall();
    // Calls, answers asked for and answers given, since the engine started: a frame in which
    // this moves talked to an outside service.
    uint64_t exchanges() const { return calls_ + (nextId_ - 1) + given_; }

    void EndOfFrame() override;

  private:
    struct Answer {
        uint64_t id;
        double due;  // unscaled seconds
        std::function<void()> run;
    };
    Engine& engine_;
    std::vector<Answer> queue_;
    uint64_t nextId_ = 1;
    uint64_t given_ = 0;
    uint64_t calls_ = 0;
};

}  // namespace sw
