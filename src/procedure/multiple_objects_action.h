// A counting sub-step made of several small targets (splinters, glass bits, spots): each hit
// plays its target's effect (appear, move into place, fade); when every effect has finished
// the sub-step completes. Hits come from relay targets and tool triggers, drops from the
// scissor drop (DragInput). A target counts once however often it is hit, and once when it
// both moves and fades; a counter with no targets has nothing to wait for and completes.
#pragma once

#include <vector>

#include "platform/draw/render.h"
#include "procedure/sub_step.h"

namespace sw {

enum class ActionType { Movement = 0, SpriteChange = 1 };

class MultipleObjectsAction : public SubStep {
    SW_COMPONENT(MultipleObjectsAction)

  public:
    static void Describe(ClassBuilder<MultipleObjectsAction>& c);

    ActionType actionType = ActionType::Movement;  // stored only
    Vec2 teagetpos{};
    std::vector<Ref<SpriteRenderer>> operation_Objects;
    bool isPointer = false;
    bool IsActive = false;
    std::vector<Ref<Object>> pointer_Objects;
    int taskCompleted = 0;
    int completeCount = 0;
    bool isTransform = false;
    bool isFade = false;
    float targetFadeValue = 0;
    float timeToFinishAnim = 0.5f;

    // A hit on target `id`.
    void CheckCompletion(int id);
    // One target's effect has finished.
    void Task_Count();
    void SubStepCompleted() override;

    void OnEnable() override;
    void Start() override;

  private:
    void DelayComplete();
    void Track();
    // One of a hit target's effects has ended; it counts when the last one has.
    void EffectEnded(size_t target);
    bool completed_ = false;
    std::vector<bool> hit_;            // per target: already hit
    std::vector<int> effectsRunning_;  // per target: effects still playing
};

}  // namespace sw
