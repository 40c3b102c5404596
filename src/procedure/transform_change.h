// A sub-step that moves, turns or scales one object through a list of target poses (a
// bandage unrolling, a splinter sliding out): by itself for a fixed time, while the player
// rubs with the tool, or in bursts after taps.
#pragma once

#include <vector>

#include "procedure/sub_step.h"

namespace sw {

enum class AnimType { Once = 0, Yoyo = 1, Repeat = 2 };

struct MyTransform {
    Vec2 position{};
    Vec3 rotation{};  // Euler degrees
    Vec2 scale{1, 1};
    static void Describe(RecordBuilder<MyTransform>& r);
};

class TransformChange : public SubStep {
    SW_COMPONENT(TransformChange)

  public:
    static void Describe(ClassBuilder<TransformChange>& c);

    Ref<Object> OperationObject;
    AnimType _anim = AnimType::Once;
    float Speed = 1;  // share of the remaining difference covered per second
    std::vector<MyTransform> Transforms;
    bool isPositionChange = false;
    bool isRotationChange = false;
    bool isScaleChange = false;
    int index = 0;
    bool isAnimForward = false;
    float timer = 0;
    bool isCompleted = false;
    Ref<Object> activeObjetOnClick;
    bool showProgressBar = false;
    bool oneshot = false;
    bool pos = false, rot = false, scal = false;
    float total = 0;
    float posDiff = 0, rotDiff = 0, scaleDiff = 0;
    float startMaxVal = 0;
    int indexNo = 0;

    void PerformCoreOperation() override;
    bool ShowsOwnProgress() const override { return showProgressBar; }
    float Progress() const override { return substepCompleted ? 1.0f : progress_; }
    // Share of the walk at which a walk the player drives finishes by itself: the approach
    // slows as it nears the target, so the last stretch would take many more strokes.
    static constexpr float kNearlyDone = 0.85f;
    void SubStepCompleted() override;
    void PlaySfx();
    // Authoring: the object's current pose into Transforms[indexNo].
    void NoteEachTransForm();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  protected:
    void AutoFrame() override;
    void RubFrame() override;
    void TapAccepted() override;
    void ShowTapObjects(bool shown) override;

  private:
    void StartAfterDelay();
    void CheckHH_Status();
    void ChannelReached();
    void NextTarget();
    void UpdateProgressBar();
    // The difference still to cover: to the current target and, for a walk that ends, on
    // through the targets after it; the largest over the enabled channels.
    float WalkLeft() const;
    void Finish();
    bool warnedEmpty_ = false;
    float progress_ = 0;  // only ever grows
};

}  // namespace sw
