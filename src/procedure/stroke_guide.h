// Shows the player how to go on with a step worked by rubbing: an arrow over the spot still
// to do pointing the way the tool works (only strokes that way count), the hint hand
// stroking that way over it once the player has stopped for a while, and, for a step of
// several such spots whose sub-steps do not drive the step bar, the step's progress in it.
// A step adds it to itself when it has sub-steps worked with a tool.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/draw/render.h"

namespace sw {

class Step;
class SubStep;

class StrokeGuide : public Behaviour {
    SW_COMPONENT(StrokeGuide)

  public:
    static void Describe(ClassBuilder<StrokeGuide>& c);

    // Seconds without a stroke before the hint hand shows how.
    static constexpr float kIdleBeforeHand = 3;
    static constexpr const char* kArrow = "Sprites/UI/arrow_stroke.svg";
    // Where the hint hand picture's fingertip sits from the hand's position: a hand pointing
    // at p is placed at p - kFingerTip.
    static constexpr Vec2 kFingerTip{-0.40f, 0.61f};

    Ref<Step> step;
    // Guides `s`, with room for all its sub-steps.
    void Follow(Step* s);

    static bool Wanted(const Step& s);
    // The spot the guide points at now, null when none is left.
    SubStep* current() const;
    Object* arrow() const { return arrow_.get(); }
    bool handShown() const { return handShown_; }

    void Update() override;
    void OnDisable() override;

  private:
    // The step's sub-steps worked by rubbing, in a list kept between frames.
    const std::vector<SubStep*>& Guided() const;
    Vec3 Spot(const SubStep& s) const;
    void ShowArrow(Vec3 at, Vec2 dir);
    void HideHand();
    void DriveBar(const std::vector<SubStep*>& guided);
    Ref<Object> arrow_;
    Ref<SpriteRenderer> arrowPicture_;
    Ref<SubStep> handFor_;
    float sinceStroke_ = 0;
    float clock_ = 0;
    bool handShown_ = false;
    mutable std::vector<SubStep*> guided_;
};

}  // namespace sw
