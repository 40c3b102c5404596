/*
 * Plays the store's part in a two-step review flow. A successful request hands out a numbered
 * token, and launching with that token spends it and puts up a sheet until the answer arrives.
 * Both answers are delayed through ServiceAnswers, and each step is written to the event log.
 */
#include "platform/services/review.h"

#include <nlohmann/json.hpp>

#include "platform/core/object.h"
#include "platform/data/eventlog.h"
#include "platform/services/answers.h"
#include "platform/services/steering.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_text.h"

namespace sw {

namespace {
constexpr const char* kService = "review";
// Above the game's screens, below full-screen ads.
constexpr int kSheetOrder = 900;

// What the store's review sheet looks like while it is up: a card at the bottom of the
// screen, so a run's captures show when the player was asked.
Ref<Object> ShowSheet() {
    Object* root = Object::Create("ReviewSheet");
    root->dontDestroyOnLoad();
    root->addComponent<Canvas>()->sortingOrder = kSheetOrder;
    root->addComponent<CanvasScaler>();
    // The card is a child of the root, so destroying the returned root removes the whole sheet.
    Object* card = Object::Create("ReviewCard", root);
    auto* rt = card->addComponent<RectTransform>();
    // Anchors and pivot share the bottom centre, so the card's lower edge sits 40 units above the
    // screen's.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0};
    rt->sizeDelta = {1000, 420};
    rt->anchoredPosition = {0, 40};
    card->addComponent<Image>()->color = {0.97f, 0.97f, 0.95f, 1};
    const char* lines[] = {"Rate this game", "Tap a star to rate it in the store"};
    for (int i = 0; i < 2; ++i) {
        Object* o = Object::Create(i == 0 ? "ReviewTitle" : "ReviewLine", card);
        auto* l = o->addComponent<RectTransform>();
        l->sizeDelta = {900, 120};
        // The lines sit 140 apart and are 120 high, which leaves a gap of 20.
        l->anchoredPosition = {0, i == 0 ? 80.0f : -60.0f};
        auto* t = o->addComponent<Text>();
        t->text = lines[i];
        t->fontSize = i == 0 ? 64 : 44;
        t->fontStyle = i == 0 ? FontStyle::Bold : FontStyle::Normal;
        t->color = {0.15f, 0.17f, 0.22f, 1};
    }
    return Ref<Object>(root);
}
}  // namespace

InAppReview& InAppReview::instance() {
    return Engine::current().system<InAppReview>();
}

void InAppReview::RequestReviewFlow(RequestDone done) {
    eventlog::Record(kService, "RequestReviewFlow", Json::object());
    const bool fail = services::Flag(kService, "fail", false);
    const double latency = services::Number(kService, "latency", 0.3, 0, 60);
    // The failure setting was read at the call, so changing it during the latency does not alter
    // this answer.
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
    // Erasing at launch, not at the answer, makes a second launch with the same token show nothing
    // even while the first sheet is up.
    const bool known = issued_.erase(info.token) > 0;
    eventlog::Record(kService, "LaunchReviewFlow", {{"token", info.token}, {"shown", known}});
    const double latency = known ? services::Number(kService, "launch_latency", 1.0, 0, 600) : 0;
    Ref<Object> sheet = known ? ShowSheet() : Ref<Object>();
    ServiceAnswers::instance().After(latency, [done, info, sheet] {
        if (Object* o = sheet.get()) Object::Destroy(o);
        eventlog::Record(kService, "LaunchAnswered", {{"token", info.token}});
        if (done) done();
    });
}

}  // namespace sw
