#include "platform/services/review.h"

#include <nlohmann/json.hpp>

#include "platform/data/eventlog.h"
#include "platform/services/answers.h"
#include "platform/services/steering.h"

namespace sw {

namespace {
constexpr const char* kService = "review";
}

InAppReview& InAppReview::instance() {
    return Engine::current().system<InAppReview>();
}

void InAppReview::RequestReviewFlow(RequestDone done) {
    eventlog::Record(kService, "RequestReviewFlow", Json::object());
    const bool fail = services::Flag(kService, "fail", false);
    const double latency = services::Number(kService, "latency", 0.3, 0, 60);
    ServiceAnswers::instance().After(latency, [this, fail, done] {
        ReviewInfo info;
        std::string error;
        if (fail)
            error = "review service unavailable";
        else
            issued_.insert(info.token = next_++);
        eventlog::Record(kService, "RequestAnswered",
                         {{"ok", !fail}, {"token", info.token}, {"error", error}});
        if (done) done(!fail, info, error);
    });
}

void InAppReview::LaunchReviewFlow(ReviewInfo info, std::function<void()> done) {
    const bool known = issued_.erase(info.token) > 0;
    eventlog::Record(kService, "LaunchReviewFlow", {{"token", info.token}, {"shown", known}});
    const double latency = known ? services::Number(kService, "launch_latency", 1.0, 0, 600) : 0;
    ServiceAnswers::instance().After(latency, [done, info] {
        eventlog::Record(kService, "LaunchAnswered", {{"token", info.token}});
        if (done) done();
    });
}

}  // namespace sw
