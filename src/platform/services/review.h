// The in-app review flow: ask the store for a review sheet, then show it. Both steps answer
// later; the outcome of the review itself is never told, as the real service never tells it.
//
// Steering ("review" section of the services file):
//   "fail"           true: the request answers with an error and no sheet is shown (false)
//   "latency"        seconds until the request answers (0.3)
//   "launch_latency" seconds the sheet stays up before the flow answers (1.0)
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "platform/core/engine.h"

namespace sw {

struct ReviewInfo {
    uint64_t token = 0;  // 0: none
};

class InAppReview : public EngineSystem {
  public:
    explicit InAppReview(Engine&) {}
    static InAppReview& instance();

    // `done(ok, info, error)`: on success the info to launch the flow with.
    using RequestDone = std::function<void(bool, ReviewInfo, const std::string&)>;
    void RequestReviewFlow(RequestDone done);
    // An info is good for one launch; a stale or made-up one shows nothing and answers at once
    // on the next frame. `done` may be empty.
    void LaunchReviewFlow(ReviewInfo info, std::function<void()> done);

  private:
    std::set<uint64_t> issued_;
    uint64_t next_ = 1;
};

}  // namespace sw
