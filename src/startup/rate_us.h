// The rate-us pop-up: five stars, a thank-you note, a close button. On the level-complete
// flow it is shown instead of the complete screen, which follows once the pop-up closes:
// whoever opens it sets onClosed, so the pop-up never reaches up into the gameplay screens.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/services/review.h"

namespace sw {

class RateUS : public Behaviour {
    SW_COMPONENT(RateUS)

  public:
    static void Describe(ClassBuilder<RateUS>& c);

    std::vector<Ref<Object>> FillStar;
    Ref<Object> ThankYou;
    // Called each time the pop-up hands back (after the thank-you or on close).
    std::function<void()> onClosed;

    void RatePanel();
    // The review button: the player will not be asked again, the stars fill and the store's
    // review sheet is asked for.
    void CallApi();
    // A star button: Click is the star's number, 1 to 5.
    void Thanks(int Click);
    void CloseRateUs();

    void OnEnable() override;

  private:
    Routine FillStars(int n);
    void RequestReview();
    void BackToGame();
    bool filling_ = false;
    ReviewInfo reviewInfo_;
};

}  // namespace sw
