/*
 * Drives the rating pop-up from opening to hand-back. A star press or the review button starts one
 * coroutine that lights the stars, shows the thank-you note and closes the panel; closing by hand
 * ends in the same BackToGame. The filling_ flag is shared by these entry points and keeps two
 * endings from running, and OnEnable clears it for the next showing.
 */
#include "startup/rate_us.h"

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "state/general_manager.h"

namespace sw {

void RateUS::Describe(ClassBuilder<RateUS>& c) {
    c.base<Behaviour>();
    c.field<&RateUS::FillStar>("FillStar");
    c.field<&RateUS::ThankYou>("ThankYou");
    c.op<&RateUS::RatePanel>("RatePanel");
    c.op<&RateUS::Thanks>("Thanks");
    c.op<&RateUS::CallApi>("CallApi");
    c.op<&RateUS::CloseRateUs>("CloseRateUs");
}

void RateUS::OnEnable() {
    filling_ = false;
    for (const auto& s : FillStar)
        if (s) s->setActive(false);
    if (ThankYou) ThankYou->setActive(false);
}

void RateUS::RatePanel() {
    object()->setActive(true);
}

void RateUS::Thanks(int Click) {
    // A second star press while the stars fill would hand back to the game twice.
    if (filling_) return;
    filling_ = true;
    StartRoutine(FillStars(Click));
}

void RateUS::CallApi() {
    // Written before the guard, so a press while the stars are filling still turns later prompts
    // off.
    if (General_Manager* g = General_Manager::Instance) g->SaveData.isshowRateUs = false;
    if (filling_) return;
    filling_ = true;
    StartRoutine(FillStars(5));
    RequestReview();
}

void RateUS::RequestReview() {
    // The answers come later; the panel may be gone by then, the review flow goes on alone.
    InAppReview::instance().RequestReviewFlow(
        [self = Ref<RateUS>(this)](bool ok, ReviewInfo info, const std::string& error) {
            if (!ok) {
                log::Info("rate us: no review sheet (" + error + ")");
                return;
            }
            if (RateUS* r = self.get()) r->reviewInfo_ = info;
            InAppReview::instance().LaunchReviewFlow(info, [self] {
                if (RateUS* r = self.get()) r->reviewInfo_ = {};
            });
        });
}

// With n = 3 the stars light at 0, 0.2 and 0.4 s, the note comes at 0.6 s and the panel closes at
// 1.6 s.
Routine RateUS::FillStars(int n) {
    for (size_t i = 0; i < FillStar.size(); ++i) {
        if (static_cast<int>(i) >= n) continue;
        if (FillStar[i]) FillStar[i]->setActive(true);
        co_await Wait{0.2f};
    }
    if (ThankYou) ThankYou->setActive(true);
    co_await Wait{1.0f};
    BackToGame();
}

void RateUS::CloseRateUs() {
    if (filling_) return;
    BackToGame();
}

void RateUS::BackToGame() {
    // Hidden first, so onClosed runs with the pop-up already inactive. After a fill, filling_
    // stays set until the next OnEnable.
    object()->setActive(false);
    if (onClosed) onClosed();
}

SW_REGISTER(RateUS)

}  // namespace sw
