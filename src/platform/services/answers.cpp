#include "platform/services/answers.h"

#include <algorithm>
#include <cmath>

namespace sw {

ServiceAnswers& ServiceAnswers::instance() {
    return Engine::current().system<ServiceAnswers>();
}

void ServiceAnswers::NoteCall() {
    if (Engine* e = Engine::currentOrNull()) ++e->system<ServiceAnswers>().calls_;
}

uint64_t ServiceAnswers::After(double seconds, std::function<void()> answer) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    const uint64_t id = nextId_++;
    queue_.push_back({id, engine_.clock().unscaledTime + seconds, std::move(answer)});
    return id;
}

void ServiceAnswers::Cancel(uint64_t id) {
    queue_.erase(
        std::remove_if(queue_.begin(), queue_.end(), [id](const Answer& a) { return a.id == id; }),
        queue_.end());
}

void ServiceAnswers::EndOfFrame() {
    // Same tolerance as the engine's waits, so a latency of k frames lands on frame k.
    const double now = engine_.clock().unscaledTime + 1e-6;
    // Answers given while these run wait for a later frame; one taken back meanwhile is gone.
    const uint64_t givenBefore = nextId_;
    for (;;) {
        auto next = queue_.end();
        for (auto it = queue_.begin(); it != queue_.end(); ++it)
            if (it->id < givenBefore && it->due <= now &&
                (next == queue_.end() || it->due < next->due))
                next = it;
        if (next == queue_.end()) return;
        std::function<void()> run = std::move(next->run);
        queue_.erase(next);
        ++given_;
        if (run) run();
    }
}

}  // namespace sw
