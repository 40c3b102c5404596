// The base of every sub-step kind. A kind runs its own interaction once its object is
// activated by the step, calls SubStepCompleted when done and reports to `_parent`.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/draw/particles.h"
#include "procedure/procedure_types.h"

namespace sw {

class Step;
class DragInput;
class InputThroCol;
class MultipleObjectsAction;
class LevelHost;

class SubStep : public Behaviour {
    SW_COMPONENT(SubStep)

  public:
    static void Describe(ClassBuilder<SubStep>& c);

    float Delay = 0;
    float DelayToActivateSubStep = 0;
    float TimeToComplete = 0;
    bool CanActivateObjectOnStart = false;
    std::vector<Ref<Object>> ObjectToActivate_OnStart;
    bool CanActivateObjectOnComplete = false;
    std::vector<Ref<Object>> ObjectToActivate;
    bool CanDisableObjectOnStart = false;
    std::vector<Ref<Object>> ObjectToDisable;
    bool CanDisableObjectOnComplete = false;
    std::vector<Ref<Object>> ObjectToDisable_onComplete;
    Ref<Step> _parent;
    bool isDelayComplete = false;
    bool isClicked = false;
    bool substepCompleted = false;
    bool stepStarted = false;
    bool IsHelpHand = false;
    bool changeScale = false;
    Vec3 FromPos{}, ToPos{};
    bool playSFX = false;
    bool loopSFX = false;
    int clipIndex = 0;
    float duration = 0;
    InputType inputType = InputType::Auto;
    Ref<DragInput> dragInput;
    Ref<InputThroCol> dragColInput;  // when set, its rubbing state is used instead
    float multipleClickTime = 0;
    bool isCount = true;
    bool LastTask = false;
    bool isVfxOnHit = false;
    Ref<ParticleSystem> vfxOnHit;
    Ref<MultipleObjectsAction> MultiObjAction;  // read from a step's first sub-step
    bool isNoticetask = false;
    std::string TaskNotice;
    bool LastStep = false;

    bool isMClickPressed = false;   // a tap burst is running
    float m_LastPressTime = -1e9f;  // unscaled seconds; no tap yet
    float m_PressDelay = 1;         // minimum time between accepted taps

    // Start-of-sub-step object lists; each kind calls it from its start or enable handler.
    virtual void ThingsDoneStart();
    // Base completion; it does not report to the step (each kind does).
    virtual void SubStepCompleted();

    // One frame of the kind's own work (a fade, a move); driven by RunInputFrame.
    virtual void PerformCoreOperation() {}
    // How far the work has got, 0 to 1 (for the step's own progress bar).
    virtual float Progress() const { return substepCompleted ? 1.0f : 0.0f; }
    // The kind drives the step progress bar itself.
    virtual bool ShowsOwnProgress() const { return false; }
    // Where the player works on this sub-step, in world space: its relay target if it has
    // one, else `fallback`.
    Vec3 WorkPoint(Vec3 fallback) const;

    void DisableEventSystem();
    void ShowParticleEff(Object* target);
    void HideVfx();
    // Ends a tap burst.
    void ClickPressed();

  protected:
    // One frame of the input rule every interactive kind shares, by `inputType`: Auto works
    // every frame, Click waits for its tap and then works as Auto, Drag works on rubbing
    // frames, MClick works for `multipleClickTime` after each tap at least `m_PressDelay`
    // apart. The kind calls it once its delay has passed and while it has not completed;
    // the hooks below are where the kinds differ.
    void RunInputFrame();
    virtual void AutoFrame() { PerformCoreOperation(); }
    // Click input: the default needs no tap.
    virtual void ClickFrame() { inputType = InputType::Auto; }
    virtual void RubFrame() { PerformCoreOperation(); }
    virtual void TapAccepted() {}
    // The objects shown during a tap burst.
    virtual void ShowTapObjects(bool /*shown*/) {}
    // The tool whose rubbing drives the kind: the relay's tool when a relay is set.
    DragInput* tool() const;
    bool rubbing() const;

    // What the interactive kinds share.
    static LevelHost* Screens();
    static void SetHintHandShown(bool shown);
    // The current step's tool picture in the step progress bar.
    static void ShowStepToolIcon(LevelHost* ui);
    // This report is the one that makes the parent step's count equal its sub-step count.
    bool IsFinalReport() const;
    // Once the start delay has passed: the hint hand, re-checked every 4 s through the kind's
    // own "CheckHH_Status" operation.
    void ShowHintHandAfterDelay();
    // The re-check: the hand comes back if the player let go before the work was done.
    void RecheckHintHand(bool completed);
};

}  // namespace sw
