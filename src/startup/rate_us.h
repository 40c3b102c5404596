// The rate-us pop-up: five stars, a thank-you note, a close button. On the level-complete
// flow it is shown instead of the complete screen, which follows once the pop-up closes.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"

namespace sw {

class RateUS : public Behaviour {
    SW_COMPONENT(RateUS)

  public:
    static void Describe(ClassBuilder<RateUS>& c);

    std::vector<Ref<Object>> FillStar;
    Ref<Object> ThankYou;

    void RatePanel();
    // A star button: Click is the star's number, 1 to 5.
    void Thanks(int Click);
    void CloseRateUs();

    void OnEnable() override;

  private:
    Routine FillStars(int n);
    void BackToGame();
    bool filling_ = false;
};

}  // namespace sw
