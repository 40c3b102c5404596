// A sub-step that makes one picture appear or disappear by its opacity (dirt wiped off while
// the player rubs, ointment spread, a bandage showing up): by itself, after a tap, while the
// player rubs with the tool, or in bursts after taps.
#pragma once

#include <vector>

#include "platform/draw/render.h"
#include "procedure/sub_step.h"

namespace sw {

enum class Fade { In = 0, InInstant = 1, Out = 2, OutInstant = 3 };

class SpriteFade : public SubStep {
    SW_COMPONENT(SpriteFade)

  public:
    static void Describe(ClassBuilder<SpriteFade>& c);

    Ref<SpriteRenderer> OperationObject;
    float fadeSpeed = 5;  // opacity changes by fadeSpeed / 10 a second
    Fade fade = Fade::In;
    Color Alpha{};  // the picture's colour at start; a is the running opacity
    bool isCompleted = false;
    bool isActivevateobjOnClick = false;
    std::vector<Ref<Object>> activeObjetOnClick;
    bool showProgressBar = false;

    void PerformCoreOperation() override;
    bool ShowsOwnProgress() const override { return showProgressBar; }
    float Progress() const override;
    // Opacity left (or still missing) at which a rubbed fade finishes by itself: below it a
    // patch is nearly invisible and players stop rubbing.
    static constexpr float kNearlyDone = 0.15f;
    // Seconds the finishing fade takes.
    static constexpr float kFinishTime = 0.25f;
    void SubStepCompleted() override;
    void PlaySfx();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  protected:
    void ClickFrame() override;
    void ShowTapObjects(bool shown) override;

  private:
    void StartAfterDelay();
    void CheckHH_Status();
    void FinishFrame();
    bool finishing_ = false;
    float finishRate_ = 0;
};

}  // namespace sw
