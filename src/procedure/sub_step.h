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

    // Start-of-sub-step object lists; each kind calls it from its start or enable handler.
    virtual void ThingsDoneStart();
    // Base completion; it does not report to the step (each kind does).
    virtual void SubStepCompleted();

    void DisableEventSystem();
    void ShowParticleEff(Object* target);
    void HideVfx();

  protected:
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
